#pragma once

#include <functional>
#include <utility>

namespace hw::core {

// One of the stores that keep what an event did, saved when the event ends (never in a house the player
// only visits for its rent). The event controller saves its participants in registration order.
class IEventResultParticipant {
  public:
    virtual ~IEventResultParticipant() = default;
    // personId: the person the event played for.
    virtual void SaveEventResults(int personId) = 0;
};

// A participant made of a function, for the composition root to list the stores in their order.
class EventResultParticipant final : public IEventResultParticipant {
  public:
    explicit EventResultParticipant(std::function<void(int)> save) : save_(std::move(save)) {}
    void SaveEventResults(int personId) override {
        if (save_) save_(personId);
    }

  private:
    std::function<void(int)> save_;
};

}  // namespace hw::core
