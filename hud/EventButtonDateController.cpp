/*
 * Keeps a month and year across sessions and moves them forward on each refresh of the day system.
 * Awake loads the stored date and OnEnable subscribes and places the panel out of view. Each
 * refresh then builds one sequence: slide in, advance the date, wait, slide out, save. OnDisable
 * removes the listener and kills a sequence still running.
 */
#include "hud/EventButtonDateController.h"

#include "core/audio/SoundContainer.h"
#include "hud/CurrencyWidgetTools.h"
#include "life/DaySystemController.h"
#include "platform/engine/TweenManager.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/TextFormat.h"
#include "platform/ui/RectTransform.h"
#include "ui/views/DayClock.h"
#include "ui/views/RollingCounter.h"

namespace hw::hud {

using platform::TweenManager;

namespace {

// Highest year accepted from storage: 1000000 would give year 10000 and is refused.
constexpr int kMaxYear = 9999;

// Anchored positions have two axes, so the z of the authored position is dropped.
platform::Vector2 Anchored(platform::Vector3 v) {
    return {v.x, v.y};
}

}  // namespace

void EventButtonDateController::Awake() {
    // Null when the object has no RectTransform; the code that moves the panel checks for that.
    panel_ = dynamic_cast<platform::RectTransform*>(&transform());
    LoadDate();
}

// Stored as month index + 100 x year. A value that does not name a month keeps the start date, so the
// month labels are never indexed out of range.
void EventButtonDateController::LoadDate() {
    auto& prefs = platform::Preferences::Current();
    if (!prefs.HasKey(kEventDateKey)) return;
    const std::int32_t value = prefs.GetInt(kEventDateKey);
    // The last two digits are the month index and the rest is the year: 202611 gives 11, the
    // twelfth label, and 2026.
    const int month = value % 100;
    const int year = value / 100;
    // The sign is tested too, since the remainder of a negative number is negative or zero: -1
    // would give month -1.
    if (value < 0 || month >= static_cast<int>(monthLabels.size()) || year > kMaxYear) {
        platform::Log::Warning(
            platform::Format("[EventButtonDateController] Ignoring an invalid EventDate: {0}", value));
        return;
    }
    currentMonth_ = month;
    currentYear_ = year;
}

void EventButtonDateController::SaveDate() const {
    // The reverse of LoadDate: index 1 in 2027 is stored as 202701. The month index has to stay
    // below 100, or it would run into the year.
    platform::Preferences::Current().SetInt(kEventDateKey, currentMonth_ + currentYear_ * 100);
}

void EventButtonDateController::OnEnable() {
    daySystem_ = life::DaySystemController::Instance();
    if (daySystem_) refreshId_ = daySystem_->OnRefresh().Add([this] { OnDayRefresh(); });
    // The month labels are handed over only on the first enable; later ones just set the counters'
    // values.
    if (!initialized_) {
        initialized_ = true;
        if (monthCounter) monthCounter->Initialize(monthLabels);
        if (yearCounter)
            yearCounter->Initialize({std::to_string(currentYear_), std::to_string(currentYear_ + 1)});
    }
    if (dayClock && daySystem_) dayClock->SetTime(daySystem_->DayData().DayTimeType);
    if (monthCounter) monthCounter->SetValue(currentMonth_, true, ui::RollDirection::Forward);
    if (yearCounter) yearCounter->SetValue(0, true, ui::RollDirection::Forward);
    if (panel_) panel_->SetAnchoredPosition(Anchored(hiddenPosition));
}

void EventButtonDateController::OnDisable() {
    // Removed from the same day system it was added to, which is why OnEnable keeps the pointer.
    if (daySystem_) daySystem_->OnRefresh().Remove(refreshId_);
    daySystem_ = nullptr;
    KillPanelSequence();
}

void EventButtonDateController::KillPanelSequence() {
    if (panelSequence_ && panelSequence_->IsActive()) panelSequence_->Kill();
    panelSequence_.reset();
}

void EventButtonDateController::OnDayRefresh() {
    // A refresh during a running sequence replaces it, so two sequences never move the panel
    // together.
    KillPanelSequence();
    if (panel_ == nullptr) return;
    platform::RectTransform* panel = panel_;
    // Builds a tween that reads and writes the panel's anchored position, shared by the slide in
    // and the slide out.
    auto slide = [panel](platform::Vector3 to, float duration, platform::Ease ease) {
        auto tween = TweenManager::To<platform::Vector2>(
            [panel] { return panel->anchoredPosition(); },
            [panel](platform::Vector2 v) { panel->SetAnchoredPosition(v); }, Anchored(to), duration);
        tween->SetEase(ease).SetTarget(panel);
        return tween;
    };
    // The callbacks run later, so they reach the controller through a weak reference.
    platform::WeakRef<EventButtonDateController> self(this);
    panelSequence_ = TweenManager::CreateSequence();
    // The date advances only after the slide in, so the counters roll in view.
    panelSequence_->Append(slide(shownPosition, showPanelDuration, panelEase))
        .AppendCallback([self] {
            CurrencyWidgetTools::PlaySound(core::SoundContainer::Instance().ClockTimeSkip);
            if (EventButtonDateController* c = self.Get()) c->AdvanceDate();
        })
        .AppendInterval(delayBeforeHide)
        .Append(slide(hiddenPosition, showPanelDuration, panelEase))
        .SetLink(self)
        .OnComplete([self] {
            if (EventButtonDateController* c = self.Get()) c->SaveDate();
        });
}

void EventButtonDateController::AdvanceDate() {
    const int monthCount = static_cast<int>(monthLabels.size());
    // Without labels the remainder below would divide by zero.
    if (monthCount == 0) return;
    const int step = platform::Random::Range(monthRandomRange.x, monthRandomRange.y);
    if (yearCounter) {
        // Relabelled before the year can change: index 0 is the year now shown and index 1 the
        // next, so a rollover is a roll from 0 to 1.
        yearCounter->Initialize({std::to_string(currentYear_), std::to_string(currentYear_ + 1)});
        yearCounter->SetValue(0, true, ui::RollDirection::Forward);
    }
    // From index 11 a step of 2 gives 13; with twelve labels the year goes up by one and the month
    // becomes 1, "Feb".
    int month = currentMonth_ + step;
    if (month >= monthCount) {
        ++currentYear_;
        if (yearCounter) yearCounter->SetValue(1, false, ui::RollDirection::Forward);
        month %= monthCount;
    }
    currentMonth_ = month;
    if (monthCounter) monthCounter->SetValue(currentMonth_, false, ui::RollDirection::Forward);
    if (dayClock && daySystem_) {
        const int turns = platform::Random::Range(daysRandomRange.x, daysRandomRange.y);
        dayClock->RotateArrows(daySystem_->DayData().DayTimeType, turns);
    }
}

}  // namespace hw::hud
