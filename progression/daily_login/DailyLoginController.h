#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/WeakRef.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Disposable.h"
#include "platform/runtime/Inject.h"

namespace hw::core {
class MoneyController;
}
namespace hw::ui {
class PopupManager;
class ScreenManager;
}  // namespace hw::ui

namespace hw::progression {

class DailyLoginButtonView;
class DailyLoginPopup;
class IDailyLoginHousehold;
class TrophyRoadController;
struct DailyLoginRewardsContainer;

// The login calendar of the house scene: once the trophy road opens it, one day's reward can be claimed
// at most every 24 hours on the device's local clock, until the last day is claimed. The HUD button
// carries a badge while a day is due; the popup shows the countdown to the next one otherwise.
class DailyLoginController {
  public:
    static constexpr const char* kDayNumberKey = "DailyLoginDayNumber";
    static constexpr const char* kDateKey = "DailyLoginDate";

    using Inject = platform::Deps<DailyLoginRewardsContainer, IDailyLoginHousehold, TrophyRoadController,
                                  ui::ScreenManager, ui::PopupManager, core::MoneyController>;
    DailyLoginController(std::shared_ptr<DailyLoginRewardsContainer> rewards,
                         std::shared_ptr<IDailyLoginHousehold> household,
                         std::shared_ptr<TrophyRoadController> trophyRoad,
                         std::shared_ptr<ui::ScreenManager> screens, std::shared_ptr<ui::PopupManager> popups,
                         std::shared_ptr<core::MoneyController> money);
    ~DailyLoginController();
    DailyLoginController(const DailyLoginController&) = delete;
    DailyLoginController& operator=(const DailyLoginController&) = delete;

    void Initialize();
    void Dispose();

    // The index of the day that can be claimed now, -1 while none is due.
    std::int32_t AvailableReward() const { return availableReward_; }
    // When the next day is due: the last claim plus a day, less a second.
    platform::DateTime DueTime() const;

  private:
    void OnUnlocked();
    void SetupVisual();
    void OnTimerTick();
    void Open();
    void Claim();
    void Grant(std::int32_t day);
    void OnPopupClosed();
    void HideButton();
    bool IsFinished() const;
    std::int32_t DayNumber() const;
    std::int32_t DayCount() const;

    std::shared_ptr<DailyLoginRewardsContainer> rewards_;
    std::shared_ptr<IDailyLoginHousehold> household_;
    std::shared_ptr<TrophyRoadController> trophyRoad_;
    std::shared_ptr<ui::ScreenManager> screens_;
    std::shared_ptr<ui::PopupManager> popups_;
    std::shared_ptr<core::MoneyController> money_;
    // The button and the popup are persistent; the controller lives with the house scene.
    platform::WeakRef<DailyLoginButtonView> buttonView_;
    platform::WeakRef<DailyLoginPopup> dailyLoginPopup_;
    platform::CompositeDisposable timerDisposable_;
    platform::CompositeDisposable unlockFeatureDisposable_;
    platform::CompositeDisposable buttonDisposable_;
    platform::CompositeDisposable popupDisposable_;
    std::int32_t availableReward_ = -1;
    bool isInitialized_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace hw::progression
