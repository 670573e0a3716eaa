#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "life/hudflow/IHudFlowService.h"
#include "life/hudflow/IPauseHudFlowService.h"
#include "platform/runtime/Disposable.h"
#include "platform/runtime/Inject.h"
#include "platform/runtime/ReactiveProperty.h"
#include "tutorials/feature/FeatureTutorial.h"
#include "tutorials/feature/HandHint.h"

namespace hw::progression {
class TrophyRoadController;
}

namespace hw::tutorials {

// The hint that the next house can be opened: while a reached trophy-road point that opens a house is
// unclaimed, the hand points at the trophy-road button until the player presses it; while a scripted
// event, a rewarded video or a popup is on screen the hand is away. The least urgent HUD flow service:
// anything else may pause it, which hides the hand and drops its watches; it stays ready, and the run
// that resumes it arms it again.
class TutorialUnlockNewHouse final : public life::IHudFlowService,
                                     public life::IPauseHudFlowService,
                                     public platform::IDisposable {
  public:
    static constexpr const char* kTarget = "GameScreen/TrophyRoadButton";

    using Inject = platform::Deps<progression::TrophyRoadController, core::IGraphActivity,
                                  services::RewardVideoController>;
    explicit TutorialUnlockNewHouse(std::shared_ptr<progression::TrophyRoadController> trophyRoad,
                                    std::shared_ptr<core::IGraphActivity> graphs = nullptr,
                                    std::shared_ptr<services::RewardVideoController> rewardVideo = nullptr);
    ~TutorialUnlockNewHouse() override;
    TutorialUnlockNewHouse(const TutorialUnlockNewHouse&) = delete;
    TutorialUnlockNewHouse& operator=(const TutorialUnlockNewHouse&) = delete;

    life::HudFlowPriority Priority() const override { return life::HudFlowPriority::TutorialUnlockNewHouse; }
    platform::ReadOnlyReactiveProperty<bool> IsReady() const override { return isReady_.AsReadOnly(); }
    void Initialize() override;
    void Run(std::function<void()> onComplete) override;
    bool CanPause() const override { return true; }
    void Pause() override;
    void Dispose() override;

    bool IsHintShown() const { return hint_.HoldsTheHand(); }
    // Whether a reached, unclaimed point of the road opens a house.
    bool IsNewHouseClaimable() const;

  private:
    void Arm();
    void OnHudFree(bool free);

    std::shared_ptr<progression::TrophyRoadController> trophyRoad_;
    HudSources hud_;
    platform::ReactiveProperty<bool> isReady_{false};
    std::function<void()> onComplete_;
    bool running_ = false;
    platform::Disposable hudWatch_;
    platform::CompositeDisposable subscriptions_;
    HandHint hint_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace hw::tutorials
