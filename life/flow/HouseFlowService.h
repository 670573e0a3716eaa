#pragma once

#include <functional>
#include <memory>

namespace hw::ui {
class ScreenManager;
}
namespace hw::core {
class IGameScreenHudOrchestrator;
}  // namespace hw::core

namespace hw::life {

class EmptyHouseRecovery;
class FtueFlowRunner;
class HouseEntryFlowRunner;
class HudFlowRunner;
class LoseConditionService;

// What the player meets first in a house visit: someone in the house, the lose watch, then the first-time
// sequence or the entry steps, and when they are done the house HUD and the HUD flow scheduler. Keeps no
// state.
class HouseFlowService {
  public:
    // The empty-house recovery and the HUD orchestrator may be absent (HouseFlowModule gives the scope's).
    HouseFlowService(std::shared_ptr<FtueFlowRunner> ftueFlowRunner,
                     std::shared_ptr<HouseEntryFlowRunner> houseEntryFlowRunner,
                     std::shared_ptr<HudFlowRunner> hudFlowRunner,
                     std::shared_ptr<ui::ScreenManager> screenManager,
                     std::shared_ptr<LoseConditionService> loseConditionService,
                     std::shared_ptr<EmptyHouseRecovery> emptyHouseRecovery,
                     std::shared_ptr<core::IGameScreenHudOrchestrator> hudOrchestrator = nullptr);
    ~HouseFlowService();
    HouseFlowService(const HouseFlowService&) = delete;
    HouseFlowService& operator=(const HouseFlowService&) = delete;

    // Once per house visit, last in the entry point's start-up, never in a rent visit.
    void Setup();
    // The first-time sequence while it is unfinished, otherwise the entry steps; then the callback.
    void RunStartupFlows(std::function<void()> callback);

  private:
    void StartHud();

    std::shared_ptr<FtueFlowRunner> ftueFlowRunner_;
    std::shared_ptr<HouseEntryFlowRunner> houseEntryFlowRunner_;
    std::shared_ptr<HudFlowRunner> hudFlowRunner_;
    std::shared_ptr<ui::ScreenManager> screenManager_;
    std::shared_ptr<LoseConditionService> loseConditionService_;
    std::shared_ptr<core::IGameScreenHudOrchestrator> hudOrchestrator_;
    std::shared_ptr<EmptyHouseRecovery> emptyHouseRecovery_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace hw::life
