#include "life/flow/HouseFlowService.h"

#include "core/hud/IGameScreenHudOrchestrator.h"
#include "life/FtueFlowRunner.h"
#include "life/flow/EmptyHouseRecovery.h"
#include "life/hudflow/HouseEntryFlowRunner.h"
#include "life/hudflow/HudFlowRunner.h"
#include "life/lose/LoseConditionService.h"
#include "ui/screens/GameScreen.h"
#include "ui/screens/ScreenManager.h"

namespace hw::life {

HouseFlowService::HouseFlowService(std::shared_ptr<FtueFlowRunner> ftueFlowRunner,
                                   std::shared_ptr<HouseEntryFlowRunner> houseEntryFlowRunner,
                                   std::shared_ptr<HudFlowRunner> hudFlowRunner,
                                   std::shared_ptr<ui::ScreenManager> screenManager,
                                   std::shared_ptr<LoseConditionService> loseConditionService,
                                   std::shared_ptr<EmptyHouseRecovery> emptyHouseRecovery,
                                   std::shared_ptr<core::IGameScreenHudOrchestrator> hudOrchestrator)
    : ftueFlowRunner_(std::move(ftueFlowRunner)),
      houseEntryFlowRunner_(std::move(houseEntryFlowRunner)),
      hudFlowRunner_(std::move(hudFlowRunner)),
      screenManager_(std::move(screenManager)),
      loseConditionService_(std::move(loseConditionService)),
      hudOrchestrator_(std::move(hudOrchestrator)),
      emptyHouseRecovery_(std::move(emptyHouseRecovery)) {}

HouseFlowService::~HouseFlowService() {
    *alive_ = false;
}

void HouseFlowService::Setup() {
    // Someone to play with before any flow looks at the household.
    if (emptyHouseRecovery_) emptyHouseRecovery_->Run();
    // The lose reason is known before any entry step looks at it.
    if (loseConditionService_) loseConditionService_->Setup();
    std::weak_ptr<bool> alive = alive_;
    RunStartupFlows([this, alive] {
        auto token = alive.lock();
        if (token && *token) StartHud();
    });
}

void HouseFlowService::RunStartupFlows(std::function<void()> callback) {
    // Exclusive: while the first-time sequence is unfinished no entry step runs in this visit.
    if (ftueFlowRunner_ && !ftueFlowRunner_->IsCompleted()) {
        ftueFlowRunner_->Run(std::move(callback));
        return;
    }
    if (houseEntryFlowRunner_) {
        houseEntryFlowRunner_->Run(std::move(callback));
        return;
    }
    if (callback) callback();
}

void HouseFlowService::StartHud() {
    if (screenManager_) {
        if (!screenManager_->CurrentScreen()) screenManager_->ShowScreen<ui::GameScreen>();
        if (auto* gameScreen = screenManager_->GetScreen<ui::GameScreen>()) {
            if (hudOrchestrator_) hudOrchestrator_->ApplyHouseLocationHud(true);
            gameScreen->ShowViews(true, true);
        }
    }
    // A missing game screen only skips the HUD; the scheduler starts all the same.
    if (hudFlowRunner_) hudFlowRunner_->Activate();
}

}  // namespace hw::life
