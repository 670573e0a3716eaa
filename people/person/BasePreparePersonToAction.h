#pragma once

#include <functional>

#include "platform/engine/Component.h"

namespace hw::platform {
class Transform;
}

namespace hw::people {

class Person;

// Lets a swapped furniture model hand a preparation step's moving part to the new model.
class IPrepareSwappable {
  public:
    virtual ~IPrepareSwappable() = default;
    virtual bool TryCopyFrom(class BasePreparePersonToAction* other) = 0;
};

// Sets a person up before a furniture action (sits down, pulls the chair out) and after it; the callback
// runs when the person is ready, whatever went wrong on the way.
class BasePreparePersonToAction : public platform::Component, public IPrepareSwappable {
  public:
    virtual void PrepareToAction(Person* person, platform::Transform* assignPoint,
                                 std::function<void()> callback) = 0;
    virtual void PrepareAfterAction(Person* person, platform::Transform* assignPoint,
                                    std::function<void()> callback) = 0;
    virtual void Dispose() {}
    bool TryCopyFrom(BasePreparePersonToAction* /*other*/) override { return false; }
};

// Puts the person straight onto the point.
class TeleportPreparePersonToAction : public BasePreparePersonToAction {
  public:
    void PrepareToAction(Person* person, platform::Transform* assignPoint,
                         std::function<void()> callback) override;
    void PrepareAfterAction(Person* person, platform::Transform* assignPoint,
                            std::function<void()> callback) override;
};

}  // namespace hw::people
