#pragma once

#include <string>

#include "platform/runtime/Disposable.h"

namespace hw::core {

// Plays an authored scripted event by its asset name, for the parts of the game below the events (the
// event of a finished room). The events implement it and publish it.
class IEventGraphPlayer {
  public:
    virtual ~IEventGraphPlayer() = default;
    // Loads and initialises the graph and plays it in the Danger category for the household member with
    // the lowest id, with no completion callback: the caller waits for IsGraphActive to turn false. The
    // handle releases the graph once the event is over; it is empty (IsDisposed) when nothing plays: no
    // such graph, no Danger category, nobody in the house, or another event playing.
    virtual platform::Disposable PlayForLowestPersonId(const std::string& graphName) = 0;

    // The published one; absent before the events exist (callers check).
    static IEventGraphPlayer* Current() { return current_; }

  protected:
    static void Publish(IEventGraphPlayer* player) { current_ = player; }
    static void Withdraw(IEventGraphPlayer* player) {
        if (current_ == player) current_ = nullptr;
    }

  private:
    static inline IEventGraphPlayer* current_ = nullptr;
};

}  // namespace hw::core
