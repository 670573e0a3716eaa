#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "life/hudflow/IHudFlowService.h"
#include "life/hudflow/IPauseHudFlowService.h"
#include "platform/runtime/Disposable.h"
#include "platform/runtime/Inject.h"
#include "platform/runtime/ReactiveProperty.h"

namespace hw::life {

class HouseActionsLoopService;
class IHouseFlowTutorial;
class LoseConditionService;

// Puts the feature tutorials into the HUD flow: ready while one of them is due and none runs, and a run
// plays the first due tutorial in registration order. The scheduler keeps it away from events, videos and
// popups; only a lose may take the turn from it, and the running tutorial goes on meanwhile. A house event
// under way is not interrupted for a tutorial: the tutorials' hints hand the turn back at once, and an
// event paused and resumed for them would lose its pace for nothing; the service gets ready once it ends.
class FeatureTutorialHudService final : public IHudFlowService,
                                        public IPauseHudFlowService,
                                        public platform::IDisposable {
  public:
    using Tutorials = std::vector<std::shared_ptr<IHouseFlowTutorial>>;
    using Inject = platform::Deps<Tutorials, LoseConditionService, HouseActionsLoopService>;
    FeatureTutorialHudService(Tutorials tutorials, std::shared_ptr<LoseConditionService> loseCondition,
                              std::shared_ptr<HouseActionsLoopService> houseActions = nullptr);
    ~FeatureTutorialHudService() override;
    FeatureTutorialHudService(const FeatureTutorialHudService&) = delete;
    FeatureTutorialHudService& operator=(const FeatureTutorialHudService&) = delete;

    HudFlowPriority Priority() const override { return HudFlowPriority::FeatureTutorial; }
    platform::ReadOnlyReactiveProperty<bool> IsReady() const override { return isReady_.AsReadOnly(); }
    void Initialize() override;
    void Run(std::function<void()> onComplete) override;
    bool CanPause() const override;
    void Pause() override {}
    void Dispose() override;

    bool IsRunning() const { return running_; }

  private:
    void Recompute();
    IHouseFlowTutorial* ReadyTutorial() const;

    Tutorials tutorials_;
    std::shared_ptr<LoseConditionService> loseCondition_;
    std::shared_ptr<HouseActionsLoopService> houseActions_;
    platform::ReactiveProperty<bool> isReady_{false};
    platform::Disposable waitForHouseEvent_;
    bool running_ = false;
    platform::CompositeDisposable subscriptions_;
    // The tutorials' callbacks may come after the scene (and the service) are gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace hw::life
