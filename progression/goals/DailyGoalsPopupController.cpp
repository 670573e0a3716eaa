/*
 * Shows the day's goals as rows in the goals popup and turns taps into claims and guidance. The
 * daily controller owns the records; this class maps goal ids to weak row references and follows
 * two events, one for a single record and one for a new set. Show builds rows when there are none
 * and refreshes them. A claim goes to the daily controller and comes back as a progress event that
 * hides the row. Callbacks run after click feedback or a hide check a weak alive_ before touching
 * members, while timers are held in disposables.
 */
#include "progression/goals/DailyGoalsPopupController.h"

#include <string>

#include "core/economy/MoneyController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Observables.h"
#include "platform/runtime/TextFormat.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/goals/ClickFeedback.h"
#include "progression/goals/DailyGoalView.h"
#include "progression/goals/DailyGoalsContainer.h"
#include "progression/goals/DailyGoalsController.h"
#include "progression/goals/DailyGoalsPopupView.h"
#include "progression/goals/EventButtonHint.h"
#include "progression/goals/GoalsPopup.h"
#include "progression/goals/IInteractiveGoalAreas.h"
#include "progression/goals/MoneyGoalsTracker.h"
#include "ui/camera/CameraController.h"
#include "ui/popups/PopupManager.h"
#include "ui/views/ListenClick.h"

namespace hw::progression {

DailyGoalsPopupController::DailyGoalsPopupController(std::shared_ptr<DailyGoalsController> daily,
                                                     std::shared_ptr<core::MoneyController> money,
                                                     std::shared_ptr<ui::PopupManager> popups,
                                                     std::shared_ptr<IInteractiveGoalAreas> areas)
    : daily_(std::move(daily)),
      money_(std::move(money)),
      areas_(std::move(areas)),
      popups_(std::move(popups)) {
    // Reads the popups_ member, since the parameter was emptied by the move in the initializer
    // list.
    popup_ = platform::WeakRef<GoalsPopup>(popups_ ? popups_->GetPopup<GoalsPopup>() : nullptr);
}

void DailyGoalsPopupController::SetEventButtonPoint(std::function<platform::Transform*()> point) {
    // An empty function removes the hint. Whether hint_ is set becomes canGuide in InitializeRow,
    // so existing rows show the change only when they are next initialized, as Show does.
    hint_ = point ? std::make_unique<EventButtonHint>(popups_, std::move(point)) : nullptr;
}

void DailyGoalsPopupController::InitializeRow(DailyGoalView& row, const GoalClaimData& record) {
    // daily_ goes unchecked because rows exist only after Build has found it set.
    row.Initialize(record, daily_->Container().GetGoalById(record.goalId), areas_.get(), hint_ != nullptr);
    row.RefreshVisualProgress(record);
}

DailyGoalsPopupController::~DailyGoalsPopupController() {
    alive_.reset();
    Dispose();
}

void DailyGoalsPopupController::Initialize() {
    // A non-zero goalsListener_ marks the subscriptions as made, so a second call adds none;
    // Dispose zeroes it, which allows a new Initialize.
    if (!daily_ || goalsListener_) return;
    progressListener_ =
        daily_->OnRefreshProgress().Add([this](const GoalClaimData& record) { OnRefreshProgress(record); });
    goalsListener_ = daily_->OnRefreshGoals().Add([this] {
        // Tests built_ rather than an empty map: once all of a day's goals are claimed the map is
        // empty, yet the next day's rows still have to appear.
        if (!built_) return;
        DestroyRows();
        Build();
        Order();
    });
}

void DailyGoalsPopupController::Build() {
    GoalsPopup* popup = popup_.Get();
    DailyGoalsPopupView* view = popup ? popup->dailyGoalsPopupView : nullptr;
    // Without the popup, its container or the row template nothing is built, and a later Show
    // tries again because the map is still empty.
    if (!daily_ || !view || !view->GoalsRoot || !popup->DailyGoalViewTemplate) return;
    built_ = true;
    for (const GoalClaimData& record : daily_->GoalsClaimData()) {
        // A goal drawn twice has one row.
        if (record.goalState == GoalState::AllClaimed || idsToViews_.count(record.goalId)) continue;
        DailyGoalView* row = popup->DailyGoalViewTemplate(*view->GoalsRoot);
        if (!row) continue;
        row->gameObject().SetName("DailyGoal" + std::to_string(record.goalId));
        InitializeRow(*row, record);
        // The lambdas keep the id, not the row or record, so each tap looks up what is there at
        // that moment.
        const int id = record.goalId;
        rowButtons_.Add(ui::ListenClick(row->claimButton, [this, id] { Claim(id); }));
        rowButtons_.Add(ui::ListenClick(row->infoButton, [this, id] { Guide(id); }));
        idsToViews_[id] = platform::WeakRef<DailyGoalView>(row);
    }
}

void DailyGoalsPopupController::Order() {
    if (!daily_) return;
    for (const auto& [id, ref] : idsToViews_) {
        DailyGoalView* row = ref.Get();
        if (!row) continue;
        for (const GoalClaimData& record : daily_->GoalsClaimData()) {
            if (record.goalId != id) continue;
            // Each ready row moves to the very top, so the one visited last ends highest: visiting
            // 4 and then 7, both ready, puts 7 above 4.
            if (record.goalState == GoalState::ReadyToClaim) row->transform().SetAsFirstSibling();
            if (record.goalState == GoalState::AllClaimed) row->transform().SetAsLastSibling();
            break;
        }
    }
}

void DailyGoalsPopupController::DestroyRows() {
    rowButtons_.Clear();
    for (const auto& [id, ref] : idsToViews_)
        if (DailyGoalView* row = ref.Get()) platform::GameObject::Destroy(&row->gameObject());
    idsToViews_.clear();
}

void DailyGoalsPopupController::Show(bool immediately, std::function<void()> callback) {
    GoalsPopup* popup = popup_.Get();
    DailyGoalsPopupView* view = popup ? popup->dailyGoalsPopupView : nullptr;
    if (!view) {
        if (callback) callback();
        return;
    }
    view->Show(immediately, std::move(callback));
    if (idsToViews_.empty()) Build();
    // A room bought since the last look changes how an interactive goal reads.
    for (const auto& [id, ref] : idsToViews_)
        if (DailyGoalView* row = ref.Get())
            for (const GoalClaimData& record : daily_->GoalsClaimData())
                if (record.goalId == id) {
                    InitializeRow(*row, record);
                    break;
                }
    Order();
    // Ends the interval of an earlier Show, so showing twice without a Hide does not leave two
    // running.
    countdown_.Clear();
    platform::Observables::Interval(1.0, true)
        .Subscribe([this](std::int64_t) { RefreshCountdown(); })
        .AddTo(countdown_);
    RefreshCountdown();
    if (view->timerRoot) view->timerRoot->SetActive(true);
}

void DailyGoalsPopupController::Hide(bool immediately, std::function<void()> callback) {
    countdown_.Clear();
    GoalsPopup* popup = popup_.Get();
    DailyGoalsPopupView* view = popup ? popup->dailyGoalsPopupView : nullptr;
    if (!view) {
        if (callback) callback();
        return;
    }
    if (view->timerRoot) view->timerRoot->SetActive(false);
    view->Hide(immediately, std::move(callback));
}

void DailyGoalsPopupController::RefreshCountdown() {
    GoalsPopup* popup = popup_.Get();
    DailyGoalsPopupView* view = popup ? popup->dailyGoalsPopupView : nullptr;
    if (!view || !view->timeToNewDayLabel) return;
    const platform::DateTime now = DailyGoalsController::GameLocalNow();
    const platform::TimeSpan left = now.Date().AddDays(1) - now;
    // Whole seconds, the fraction cut off: at 21:58:30 there are 7290 left, giving 7290 / 3600 =
    // 2, 121 % 60 = 1 and 7290 % 60 = 30, shown as 02:01:30.
    const std::int64_t seconds = left.Ticks() / platform::TimeSpan::kTicksPerSecond;
    view->timeToNewDayLabel->SetText(
        platform::Format("{0:D2}:{1:D2}:{2:D2}", seconds / 3600, (seconds / 60) % 60, seconds % 60));
}

void DailyGoalsPopupController::OnRefreshProgress(const GoalClaimData& record) {
    auto found = idsToViews_.find(record.goalId);
    if (found == idsToViews_.end()) return;
    DailyGoalView* row = found->second.Get();
    if (!row) {
        // The row object is gone but its entry remains; dropping it lets Show build again once the
        // map is empty.
        idsToViews_.erase(found);
        return;
    }
    row->RefreshVisualProgress(record);
    if (record.goalState != GoalState::AllClaimed) return;
    // A claimed goal leaves the list once its row has hidden.
    const int id = record.goalId;
    platform::WeakRef<DailyGoalView> ref(row);
    // The hide may finish later, so its callback reaches the row through the weak reference and
    // the map only after the alive_ check.
    row->Hide(false, [this, alive = std::weak_ptr<bool>(alive_), id, ref] {
        if (alive.expired()) return;
        idsToViews_.erase(id);
        if (DailyGoalView* gone = ref.Get()) platform::GameObject::Destroy(&gone->gameObject());
    });
}

void DailyGoalsPopupController::Claim(int goalId) {
    auto found = idsToViews_.find(goalId);
    DailyGoalView* row = found != idsToViews_.end() ? found->second.Get() : nullptr;
    if (!row || !row->claimButton) return;
    // The reference is copied out of the map because the entry, and with it the iterator, may be
    // gone by the time the feedback completes.
    auto claim = [this, alive = std::weak_ptr<bool>(alive_), goalId, ref = found->second] {
        if (alive.expired()) return;
        if (!daily_) return;
        std::optional<core::LevelData> level = daily_->TryClaimGoal(goalId);
        if (!level || !money_) return;
        // TryClaimGoal raises the progress event that starts hiding the row, so the row is looked
        // up again after it; if it is gone, a default position is used.
        DailyGoalView* shown = ref.Get();
        MoneyGoalsTracker::PayGoalReward(*money_, "daily_goal", level->moneyReward,
                                         shown ? shown->transform().position() : platform::Vector3{});
    };
    RunAfterClickFeedback(row->claimButton, claim);
}

void DailyGoalsPopupController::Guide(int goalId) {
    auto found = idsToViews_.find(goalId);
    DailyGoalView* row = found != idsToViews_.end() ? found->second.Get() : nullptr;
    const core::BaseGoal* goal = daily_ ? daily_->Container().GetGoalById(goalId) : nullptr;
    if (!row || !row->infoButton || !goal) return;
    platform::WeakRef<platform::Button> button(row->infoButton);
    // Holds only a weak button reference and nothing of the controller, so it can run after either
    // is destroyed.
    auto giveBack = [button] {
        if (platform::Button* info = button.Get()) info->SetInteractable(true);
    };
    if (goal->Is(core::GoalKind::CategoryGoal)) {
        if (!hint_) return;
        RunAfterClickFeedback(row->infoButton, [this, alive = std::weak_ptr<bool>(alive_), button, giveBack] {
            if (alive.expired()) return;
            GoalsPopup* popup = popup_.Get();
            if (!popup || !hint_) return;
            // Blocked only once the popup and hint are known to be there; the early returns above
            // leave the button usable.
            if (platform::Button* info = button.Get()) info->SetInteractable(false);
            popup->Hide();
            hint_->Show(giveBack);
        });
        return;
    }
    if (!goal->Is(core::GoalKind::InteractiveGoal) || !areas_) return;
    const std::int32_t action = goal->ActionType;
    RunAfterClickFeedback(
        row->infoButton, [this, alive = std::weak_ptr<bool>(alive_), action, button, giveBack] {
            if (alive.expired()) return;
            // Looked up after the feedback but before the popup hides: with no position the popup
            // stays open and the button usable.
            std::optional<platform::Vector3> piece = areas_ ? areas_->PositionOfAction(action) : std::nullopt;
            GoalsPopup* popup = popup_.Get();
            if (!piece || !popup) return;
            if (platform::Button* info = button.Get()) info->SetInteractable(false);
            const platform::Vector3 at = *piece;
            popup->Hide(false, [this, alive = std::weak_ptr<bool>(alive_), at, giveBack] {
                // Comes before the alive_ check so that the button is given back even if the
                // controller has gone.
                giveBack();
                if (alive.expired()) return;
                // The HUD takes the camera back as the popup closes: the glide starts a frame later.
                focus_.Clear();
                // Kept in focus_, so Dispose cancels a glide that has not started.
                platform::Observables::Timer(0, true)
                    .Subscribe([at](platform::Unit) { ui::CameraController::FocusOn(at); })
                    .AddTo(focus_);
            });
        });
}

void DailyGoalsPopupController::Dispose() {
    countdown_.Clear();
    focus_.Clear();
    hint_.reset();
    if (daily_) {
        if (goalsListener_) daily_->OnRefreshGoals().Remove(goalsListener_);
        if (progressListener_) daily_->OnRefreshProgress().Remove(progressListener_);
    }
    // The destructor calls Dispose again after an explicit one; zeroed ids keep it from removing
    // the listeners twice.
    goalsListener_ = progressListener_ = 0;
    DestroyRows();
    built_ = false;
}

}  // namespace hw::progression
