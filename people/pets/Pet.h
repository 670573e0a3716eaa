#pragma once

#include <functional>

#include "core/audio/SoundData.h"
#include "core/model/PetType.h"
#include "house/settings/IPetActionUser.h"
#include "platform/engine/ClipPlayer.h"
#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/Disposable.h"

namespace hw::platform {
class NavMeshAgent;
class Transform;
}  // namespace hw::platform

namespace hw::house {
class BasePetAction;
class PetHouseActionsContainer;
}  // namespace hw::house

namespace hw::people {

// One pet in the house: it walks between the house's pet spots, rests at each, and turns to the player
// when tapped.
class Pet : public platform::Component, public house::IPetActionUser {
  public:
    enum class Activity { Waiting, Walking, Resting, Reacting };

    static constexpr float kFade = 0.25f;
    static constexpr float kArriveDistance = 0.2f;
    static constexpr double kRetrySeconds = 3;
    static constexpr double kTapDebounceSeconds = 1;
    static constexpr double kTapSoundPauseSeconds = 3;
    static constexpr float kTurnSeconds = 0.5f;
    static constexpr double kResumeAfterTapSeconds = 2;
    static constexpr double kResumeAfterGreetingSeconds = 1;

    // Authored.
    platform::NavMeshAgent* navmeshAgent = nullptr;
    platform::AnimationClip idleClip;
    platform::AnimationClip walkClip;
    float chanceToSkipAudioClip = 0.5f;
    core::SoundData randomSound;
    core::SoundData soundOnClick;
    platform::ClipPlayer* animationPlayer = nullptr;
    core::PetType PetType = core::PetType::None;

    house::BasePetAction* CurrentPetAction() const { return currentPetAction_.Get(); }
    Activity CurrentActivity() const;

    // The pet spots of the current house; nullptr without one.
    static house::PetHouseActionsContainer* HouseSpots();

    // One step of roaming: a free spot, or another try 3 s later when none is free.
    void SimulateHouseActions();
    void DoAction(house::BasePetAction& petAction, std::function<void()> callback);
    void MoveToPoint(platform::Transform& point, std::function<void()> callback) override;
    void StopMovement();
    // The player tapped the pet.
    void OnClick();
    // The greeting right after a purchase.
    void OnFirstSpawn();
    // Stops the retry, leaves the current spot and stops walking.
    void Dispose();

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    // Everything Dispose does but the agent and the clip, which may be going with this object.
    void Release();
    void PlayClip(const platform::AnimationClip& clip);
    void PlaySound(const core::SoundData& sound);
    void CheckWalk(const std::function<void()>& callback);
    // Roaming resumes this long after now, on the unscaled clock.
    void ResumeLater(double seconds);

    platform::WeakRef<house::BasePetAction> currentPetAction_;
    double lastOnClickTime_ = 0;
    double lastSoundPlayTime_ = 0;
    bool reacting_ = false;
    platform::Disposable moveDisposable_;
    platform::Disposable waitNewActionDisposable_;
    platform::Disposable resumeDisposable_;
};

}  // namespace hw::people
