#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "life/hudflow/IHudFlowService.h"
#include "life/hudflow/IPauseHudFlowService.h"
#include "platform/runtime/Disposable.h"
#include "platform/runtime/Inject.h"
#include "platform/runtime/ReactiveProperty.h"
#include "tutorials/feature/HandHint.h"

namespace hw::progression {
class TrophyRoadController;
}

namespace hw::tutorials {

// The hint that the next house can be opened: while a reached trophy-road point that opens a house is
// unclaimed, the hand points at the trophy-road button until the player presses it. The least urgent HUD
// flow service: anything else may pause it, which hides the hand and drops its watch; the next Initialize
// or resume arms it again.
class TutorialUnlockNewHouse final : public life::IHudFlowService,
                                     public life::IPauseHudFlowService,
                                     public platform::IDisposable {
  public:
    static constexpr const char* kTarget = "GameScreen/TrophyRoadButton";

    using Inject = platform::Deps<progression::TrophyRoadController>;
    explicit TutorialUnlockNewHouse(std::shared_ptr<progression::TrophyRoadController> trophyRoad);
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

    std::shared_ptr<progression::TrophyRoadController> trophyRoad_;
    platform::ReactiveProperty<bool> isReady_{false};
    platform::CompositeDisposable subscriptions_;
    HandHint hint_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace hw::tutorials
