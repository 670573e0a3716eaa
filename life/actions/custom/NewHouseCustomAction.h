#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/effects/EffectType.h"
#include "life/actions/custom/BaseCustomAction.h"
#include "people/person/PersonAnimationType.h"
#include "platform/engine/Ease.h"
#include "platform/engine/Math.h"
#include "platform/runtime/Disposable.h"

namespace hw::platform {
class GameObject;
class Transform;
}  // namespace hw::platform

namespace hw::life {

class CarCustomAction;

// The family moving into a new house: the camera waits at the street, the car brings everyone, they get out
// and walk to their places, the car leaves and the new-house popup opens; when it closes the house's
// decorations of the day go and the scene ends.
class NewHouseCustomAction : public BaseCustomAction {
  public:
    struct CameraFollowSettings {
        platform::Transform* point = nullptr;
        float delay = 0;
        float duration = 1;
        platform::Ease ease = platform::Ease::InOutSine;
        float fadeInDuration = 0.3f;
        float fadeOutDuration = 0.3f;
    };
    // The popup that welcomes the family to its new house, by its class name.
    static constexpr const char* kPopupName = "StartNewGamePopup";
    static constexpr float kBlend = 0.25f;
    static constexpr float kShrinkSeconds = 0.2f;
    static constexpr double kEndPause = 0.75;

    // Authored.
    CarCustomAction* carCustomAction = nullptr;
    std::vector<platform::Transform*> peoplePoints;
    platform::Vector3 offsetStartPoint;
    std::vector<people::PersonAnimationType> peopleAnimations;
    std::vector<platform::Transform*> petsPoints;
    platform::Transform* startPointCameraView = nullptr;
    CameraFollowSettings middlePointCameraFollowSettings;
    CameraFollowSettings finishPointCameraFollowSettings;
    CameraFollowSettings finishZoomPointCameraFollowSettings;
    float delayToShowNewHousePopup = 4;
    float delayInMovingPetToNewHouse = 1;
    std::vector<platform::GameObject*> objectsToShow;
    core::EffectType objectHidingEffect = core::EffectType::None;

    // The given people are replaced by everyone of the house.
    void Initialize(std::vector<people::Person*> people, Callback callback) override;

  protected:
    void OnDestroy() override;

  private:
    void After(double seconds, std::function<void()> then);
    void CarArrived();
    void GetOut();
    void LeaveAndShowPopup();
    void PopupClosed();

    platform::CompositeDisposable timers_;
    std::shared_ptr<bool> stepDone_;
};

}  // namespace hw::life
