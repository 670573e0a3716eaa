#pragma once

#include <string>

#include "core/audio/SoundData.h"
#include "core/audio/SoundsManager.h"
#include "life/actions/custom/BaseCustomAction.h"
#include "platform/engine/Ease.h"
#include "platform/engine/Math.h"
#include "platform/engine/WeakRef.h"

namespace hw::platform {
class Animator;
class GameObject;
class Transform;
}  // namespace hw::platform

namespace hw::life {

// A car arriving at the house (from its start to its stop) or leaving it (from the stop to the finish,
// where it is removed). Set the direction before each run.
class CarCustomAction : public BaseCustomAction {
  public:
    static constexpr const char* kSpeedParameter = "Speed";

    // Authored.
    std::string carTemplate;
    platform::Transform* carStartPoint = nullptr;
    platform::Transform* carStopPoint = nullptr;
    platform::Transform* carFinishPoint = nullptr;
    float carMoveSpeed = 4;
    platform::Ease carMoveCurve = platform::Ease::InOutSine;
    core::SoundData movementSound;

    void SetCarComing(bool isComing) { isComing_ = isComing; }
    platform::GameObject* CarGj() const { return car_.Get(); }

    void Initialize(std::vector<people::Person*> people, Callback callback) override;

  protected:
    void OnDestroy() override;

  private:
    void MoveCar(platform::Transform& movePoint, std::function<void()> callback);

    bool isComing_ = true;
    platform::WeakRef<platform::GameObject> car_;
    platform::WeakRef<platform::Animator> animator_;
    core::SoundsManager::SourceRef sound_;
    platform::Vector3 lastPosition_;
};

}  // namespace hw::life
