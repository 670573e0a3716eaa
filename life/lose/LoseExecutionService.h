#pragma once

#include <functional>
#include <memory>
#include <string>

#include "life/lose/LoseReasonType.h"
#include "platform/runtime/Inject.h"

namespace hw::people {
class ResetGameplayController;
}
namespace hw::services {
class AnalyticsController;
}
namespace hw::ui {
class PopupManager;
class ScreenManager;
}  // namespace hw::ui

namespace hw::life {

class LoseConditionService;
struct HouseFlowData;

// Carries a lose out: a lack of money plays the bankruptcy event, a lack of adults shows the lose popup;
// the lose itself resets the game for a new family and reloads the house. One per house scene; the lose
// node of scripted events reaches it through Instance.
class LoseExecutionService {
  public:
    // The reason texts of the lose record when no lose node names one.
    static constexpr const char* kNoAdultReason = "noAdultInHouse";
    static constexpr const char* kNoMoneyReason = "noMoney";

    using Inject = platform::Deps<LoseConditionService, HouseFlowData, people::ResetGameplayController,
                                  services::AnalyticsController, ui::PopupManager, ui::ScreenManager>;
    LoseExecutionService() = default;
    LoseExecutionService(std::shared_ptr<LoseConditionService> loseCondition,
                         std::shared_ptr<HouseFlowData> houseFlowData,
                         std::shared_ptr<people::ResetGameplayController> resetGameplay,
                         std::shared_ptr<services::AnalyticsController> analytics,
                         std::shared_ptr<ui::PopupManager> popupManager,
                         std::shared_ptr<ui::ScreenManager> screenManager);
    virtual ~LoseExecutionService();
    LoseExecutionService(const LoseExecutionService&) = delete;
    LoseExecutionService& operator=(const LoseExecutionService&) = delete;

    static LoseExecutionService* Instance() { return instance_; }

    // onAverted runs when the bankruptcy event ends without a lose and the balance has recovered; an event
    // that ends without a lose while the family is still bankrupt loses all the same, so a graph never
    // holds the house for good.
    virtual void ExecuteLose(LoseReasonType reason, std::function<void()> onAverted = nullptr);
    // Carries out the reason the watch holds now; onNoLose runs at once when there is none (or no one to
    // carry it out), and when the bankruptcy event ends with the balance recovered.
    static void ExecutePendingLose(const LoseConditionService* loseCondition,
                                   LoseExecutionService* loseExecution, std::function<void()> onNoLose);
    // The reset and the reload; once per visit. During a rent visit neither: see LeaveRentVisit.
    void DoLose(const std::string& loseReason);
    bool IsLoseStarted() const { return loseStarted_; }

  private:
    // A lose met while a let house is visited is not the tenants' to carry out: the visit ends and the
    // reached house, whose entry checks the family again, is loaded; the saved people stay as they are.
    static bool LeaveRentVisit();
    void PlayBankruptcy(std::function<void()> onAverted);
    void OnBankruptcyEnded(const std::function<void()>& onAverted);
    void ShowLosePopup(const std::string& loseReason);

    static inline LoseExecutionService* instance_ = nullptr;

    std::shared_ptr<LoseConditionService> loseCondition_;
    std::shared_ptr<HouseFlowData> houseFlowData_;
    std::shared_ptr<people::ResetGameplayController> resetGameplay_;
    std::shared_ptr<services::AnalyticsController> analytics_;
    std::shared_ptr<ui::PopupManager> popupManager_;
    std::shared_ptr<ui::ScreenManager> screenManager_;
    bool loseStarted_ = false;
    bool popupShown_ = false;
    // Callbacks may outlive the service; they check this first.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace hw::life
