#pragma once

#include <functional>
#include <memory>

#include "people/person/HumanBodyBones.h"
#include "people/person/PersonAnimationType.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/runtime/Subscription.h"

namespace hw::platform {
class Transform;
}

namespace hw::people {

class Person;
class PersonAnimationController;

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

// Plays a sit-down (or lie-down) animation while gliding the person onto the point, and a stand-up one
// while gliding back; the callback runs at the clip's end.
class AnimationPreparePersonToAction : public BasePreparePersonToAction {
  public:
    // Authored.
    PersonAnimationType beforeAnimationType = PersonAnimationType::None;
    PersonAnimationType afterAnimationType = PersonAnimationType::None;
    bool hasAssignBodyBone = false;
    HumanBodyBones assignBodyBone = HumanBodyBones::Hips;  // the bone that ends on the point, not the root

    void PrepareToAction(Person* person, platform::Transform* assignPoint,
                         std::function<void()> callback) override;
    void PrepareAfterAction(Person* person, platform::Transform* assignPoint,
                            std::function<void()> callback) override;
    void Dispose() override { disposable_.Dispose(); }

  protected:
    void OnDestroy() override { disposable_.Dispose(); }

  private:
    // Plays the clip with the callback at its end; the flag tells whether that end has come.
    static std::shared_ptr<bool> PlayThenCall(PersonAnimationController& animation, PersonAnimationType type,
                                              Person& person, platform::Transform& point,
                                              std::function<void()> callback);
    // Moves the root over the state's length so that the reference (bone or root) ends on the point.
    void Glide(Person& person, platform::Transform& point, bool useBone);

    platform::Subscription disposable_;
};

// The Animation step with a chair that slides out before sitting and back after standing up.
class ChairPreparePersonToAction : public AnimationPreparePersonToAction {
  public:
    // Authored.
    platform::Transform* targetObject = nullptr;  // the chair
    float durationOfState = 0.3f;
    platform::Vector3 startPosition;  // local, pulled out
    platform::Vector3 endPosition;    // local, at the table

    void PrepareToAction(Person* person, platform::Transform* assignPoint,
                         std::function<void()> callback) override;
    void PrepareAfterAction(Person* person, platform::Transform* assignPoint,
                            std::function<void()> callback) override;
    void Dispose() override;
    bool TryCopyFrom(BasePreparePersonToAction* other) override;
};

// Opens a door (the fridge's) before the action and closes it after.
class FridgePreparePersonToAction : public BasePreparePersonToAction {
  public:
    // Authored.
    platform::Transform* targetObject = nullptr;  // the door
    float durationOfState = 0.3f;
    platform::Vector3 startRotation;  // local Euler angles, open
    platform::Vector3 endRotation;    // local Euler angles, closed

    void PrepareToAction(Person* person, platform::Transform* assignPoint,
                         std::function<void()> callback) override;
    void PrepareAfterAction(Person* person, platform::Transform* assignPoint,
                            std::function<void()> callback) override;
    void Dispose() override;
    bool TryCopyFrom(BasePreparePersonToAction* other) override;

  private:
    void Turn(platform::Vector3 euler, std::function<void()> callback);
};

}  // namespace hw::people
