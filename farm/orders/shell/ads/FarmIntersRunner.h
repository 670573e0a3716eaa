#pragma once

#include <memory>

#include "platform/runtime/Disposable.h"
#include "platform/runtime/EntryPoints.h"
#include "platform/runtime/Inject.h"

namespace hw::life {
class GameIntersService;
}
namespace hw::services {
class RewardVideoController;
}
namespace hw::ui {
class PopupManager;
}

namespace hw::farm {

class IFarmIntersGate;

// Starts the farm's interstitials: one whenever the farm's own interstitial service is ready, the gate
// allows and no popup or rewarded video is up. The service's cooldown starts when the farm is entered.
class FarmIntersRunner final : public platform::IInitializable {
  public:
    using Inject = platform::Deps<life::GameIntersService, services::RewardVideoController, ui::PopupManager,
                                  IFarmIntersGate>;
    FarmIntersRunner(std::shared_ptr<life::GameIntersService> inters,
                     std::shared_ptr<services::RewardVideoController> rewardVideo,
                     std::shared_ptr<ui::PopupManager> popups, std::shared_ptr<IFarmIntersGate> gate);
    ~FarmIntersRunner() override;

    void Initialize() override;
    bool IsRunning() const { return *running_; }

  private:
    void TryRun();

    std::shared_ptr<life::GameIntersService> inters_;
    std::shared_ptr<services::RewardVideoController> rewardVideo_;
    std::shared_ptr<ui::PopupManager> popups_;
    std::shared_ptr<IFarmIntersGate> gate_;
    platform::CompositeDisposable subscriptions_;
    // Shared with a run in progress, which may end after the runner.
    std::shared_ptr<bool> running_ = std::make_shared<bool>(false);
};

}  // namespace hw::farm
