#pragma once

#include <functional>
#include <vector>

#include "core/model/CustomActionType.h"

namespace hw::people {
class Person;
}

namespace hw::core {

// The house's staged scenes as the scripted events see them (the house scene publishes them): a node
// hands the people who take part and goes on with its graph when the scene calls back.
class ICustomActions {
  public:
    virtual ~ICustomActions() = default;
    // False, and no callback, when the house has no scene of that type.
    virtual bool Play(CustomActionType type, const std::vector<people::Person*>& people,
                      std::function<void()> onComplete) = 0;
    // The car scene: coming brings a new car to its stop, leaving drives the one there away.
    virtual bool PlayCar(bool isComing, std::function<void()> onComplete) = 0;

    static ICustomActions* Current() { return current_; }

  protected:
    static void Publish(ICustomActions* actions) { current_ = actions; }
    static void Withdraw(ICustomActions* actions) {
        if (current_ == actions) current_ = nullptr;
    }

  private:
    static inline ICustomActions* current_ = nullptr;
};

}  // namespace hw::core
