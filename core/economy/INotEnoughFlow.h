#pragma once

#include <cstdint>
#include <functional>

#include "platform/engine/Math.h"

namespace hw::core {

// What a hard-currency price the balance does not cover starts: a video refill for a small shortfall (a
// few times a day), else the shop. Published for callers the container does not build (answer buttons).
class INotEnoughFlow {
  public:
    virtual ~INotEnoughFlow() = default;

    // `position` is the canvas point of the tapped price, where a refill flies from; `onRefillSuccess`
    // runs after a refill (the caller's pay action, retried at once).
    virtual void CheckAndProcess(std::int32_t price, platform::Vector3 position,
                                 std::function<void()> onRefillSuccess = nullptr) = 0;

    static INotEnoughFlow* Instance() { return instance_; }

  protected:
    static void Publish(INotEnoughFlow* flow) { instance_ = flow; }
    static void Withdraw(INotEnoughFlow* flow) {
        if (instance_ == flow) instance_ = nullptr;
    }

  private:
    static inline INotEnoughFlow* instance_ = nullptr;
};

}  // namespace hw::core
