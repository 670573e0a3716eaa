#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ease.h"
#include "platform/engine/EngineEvent.h"
#include "platform/engine/Math.h"

namespace hw::platform {
class RectTransform;
class Sequence;
}  // namespace hw::platform
namespace hw::life {
class DaySystemController;
}

namespace hw::ui {
class DayClock;
class RollingCounter;
}  // namespace hw::ui

namespace hw::hud {

// The event date panel: after each clock step it slides in, rolls the calendar a month or two forward and
// spins the small clock, then slides out. The date is stored when the panel has slid out.
class EventButtonDateController : public platform::Component {
  public:
    static constexpr const char* kEventDateKey = "EventDate";

    // Authored.
    ui::DayClock* dayClock = nullptr;
    ui::RollingCounter* monthCounter = nullptr;
    ui::RollingCounter* yearCounter = nullptr;
    platform::Vector2Int monthRandomRange{1, 3};  // upper bound exclusive
    platform::Vector2Int daysRandomRange{1, 6};   // full clock turns, upper bound exclusive
    platform::Vector3 shownPosition{0, 0, 0};
    platform::Vector3 hiddenPosition{0, -100, 0};
    float delayBeforeHide = 1.5f;
    float showPanelDuration = 0.5f;
    platform::Ease panelEase = platform::Ease::OutCubic;
    std::vector<std::string> monthLabels{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

    int CurrentMonth() const { return currentMonth_; }
    int CurrentYear() const { return currentYear_; }

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void LoadDate();
    void SaveDate() const;
    void OnDayRefresh();
    void AdvanceDate();
    void KillPanelSequence();

    life::DaySystemController* daySystem_ = nullptr;
    platform::EngineEvent<>::Id refreshId_ = 0;
    std::shared_ptr<platform::Sequence> panelSequence_;
    platform::RectTransform* panel_ = nullptr;
    bool initialized_ = false;
    int currentMonth_ = 0;
    int currentYear_ = 2026;
};

}  // namespace hw::hud
