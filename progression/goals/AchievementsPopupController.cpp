/*
 * Runs the achievements list inside the goals popup. The first Show that finds everything it needs
 * creates one row per claim record, and later ones only reorder the rows. A click on a row leads
 * through Claim to the goals controller and then to the payment, while the controller's refresh
 * event brings the changed record back to the row. Rows and popup are held by weak references, so
 * each use checks that they still exist.
 */
#include "progression/goals/AchievementsPopupController.h"

#include <string>

#include "core/economy/MoneyController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "progression/GoalsController.h"
#include "progression/goals/AchievementsPopupView.h"
#include "progression/goals/ClickFeedback.h"
#include "progression/goals/GoalView.h"
#include "progression/goals/GoalsPopup.h"
#include "progression/goals/MoneyGoalsTracker.h"
#include "ui/popups/PopupManager.h"
#include "ui/views/ListenClick.h"

namespace hw::progression {

AchievementsPopupController::AchievementsPopupController(std::shared_ptr<GoalsController> goals,
                                                         std::shared_ptr<core::MoneyController> money,
                                                         std::shared_ptr<ui::PopupManager> popups)
    : goals_(std::move(goals)), money_(std::move(money)) {
    // Without a popup manager the reference is empty, and showing or hiding then has no view to
    // act on.
    popup_ = platform::WeakRef<GoalsPopup>(popups ? popups->GetPopup<GoalsPopup>() : nullptr);
}

AchievementsPopupController::~AchievementsPopupController() {
    // Goes first so that claims still waiting on click feedback find the token expired and do
    // nothing.
    alive_.reset();
    Dispose();
}

int AchievementsPopupController::RewardOf(const GoalClaimData& record) const {
    // A goal id is an index into Goals(), and a level index one into that goal's levels. Either
    // one out of range gives a reward of 0: with three levels, level index 3 shows 0.
    if (!goals_ || record.goalId < 0 || record.goalId >= static_cast<int>(goals_->Goals().size())) return 0;
    const auto& levels = goals_->Goals()[static_cast<std::size_t>(record.goalId)].LevelsData;
    if (record.levelIndex < 0 || record.levelIndex >= static_cast<int>(levels.size())) return 0;
    return levels[static_cast<std::size_t>(record.levelIndex)].moneyReward;
}

void AchievementsPopupController::CreateViews() {
    GoalsPopup* popup = popup_.Get();
    if (!popup || !goals_ || !popup->GoalViewTemplate || !popup->achievementsPopupView ||
        !popup->achievementsPopupView->GoalsRoot)
        return;
    // Set only after the checks above, so a Show that came too early leaves the rows to be built
    // by a later one.
    created_ = true;
    refreshListener_ = goals_->OnRefresh().Add([this](const GoalClaimData& record) { OnRefresh(record); });
    for (const GoalClaimData& record : goals_->GoalsClaimData()) {
        GoalView* view = popup->GoalViewTemplate(*popup->achievementsPopupView->GoalsRoot);
        if (!view) continue;
        // Named by id, so a row can be found whatever its place.
        view->gameObject().SetName("Goal" + std::to_string(record.goalId));
        view->Initialize(record, goals_->Goals()[static_cast<std::size_t>(record.goalId)].LocalizedGoalName,
                         RewardOf(record));
        // The id is copied because the click handler outlives the loop's record reference.
        const int id = record.goalId;
        buttons_.Add(ui::ListenClick(view->claimButton, [this, id] { Claim(id); }));
        createdViews_.emplace_back(view);
    }
}

void AchievementsPopupController::Order() {
    if (!goals_) return;
    // Ready rows are moved to the top one at a time, so the last one moved ends up first. With
    // rows 0 to 4 in id order, 0 fully claimed and 1 and 3 ready, the result is 3, 1, 2, 4, 0.
    // Other rows are not moved themselves.
    for (const GoalClaimData& record : goals_->GoalsClaimData()) {
        for (const platform::WeakRef<GoalView>& ref : createdViews_) {
            GoalView* view = ref.Get();
            if (!view || view->GoalId() != record.goalId) continue;
            if (record.goalState == GoalState::ReadyToClaim) view->transform().SetAsFirstSibling();
            if (record.goalState == GoalState::AllClaimed) view->transform().SetAsLastSibling();
            break;
        }
    }
}

void AchievementsPopupController::Show(bool immediately, std::function<void()> callback) {
    if (!created_) CreateViews();
    Order();
    GoalsPopup* popup = popup_.Get();
    if (popup && popup->achievementsPopupView) {
        popup->achievementsPopupView->Show(immediately, std::move(callback));
    } else if (callback) {
        // The caller may be waiting for the callback, so it runs even when there is no view to
        // show.
        callback();
    }
}

void AchievementsPopupController::Hide(bool immediately) {
    GoalsPopup* popup = popup_.Get();
    if (popup && popup->achievementsPopupView) popup->achievementsPopupView->Hide(immediately);
}

// Updates the row in place without moving it; the order catches up on the next Show.
void AchievementsPopupController::OnRefresh(const GoalClaimData& record) {
    for (const platform::WeakRef<GoalView>& ref : createdViews_)
        if (GoalView* view = ref.Get(); view && view->GoalId() == record.goalId)
            view->RefreshData(record, RewardOf(record));
}

void AchievementsPopupController::Claim(int goalId) {
    GoalView* view = nullptr;
    for (const platform::WeakRef<GoalView>& ref : createdViews_)
        if (GoalView* v = ref.Get(); v && v->GoalId() == goalId) view = v;
    if (!view || !view->claimButton) return;
    // The claim may run after this controller or the row has gone. It therefore holds a weak
    // token, tested before any member is touched, and a weak reference to the row.
    auto claim = [this, alive = std::weak_ptr<bool>(alive_), goalId,
                  ref = platform::WeakRef<GoalView>(view)] {
        if (alive.expired()) return;
        if (!goals_) return;
        // The claim is decided here and not by the look of the row: without a returned level
        // nothing is paid, and the amount comes from that level.
        std::optional<core::LevelData> level = goals_->ClaimGoal(goalId);
        if (!level || !money_) return;
        GoalView* row = ref.Get();
        // If the row or its reward label has gone, the money is still paid, with a default
        // position as its starting point.
        const platform::Vector3 from =
            row && row->rewardLabel ? row->transform().position() : platform::Vector3{};
        MoneyGoalsTracker::PayGoalReward(*money_, "goal_collect", level->moneyReward, from);
    };
    RunAfterClickFeedback(view->claimButton, claim);
}

// Can be called more than once: the listener id is set to 0 after removal, and the lists are
// emptied. With created_ cleared, a later Show builds the rows and subscribes again.
void AchievementsPopupController::Dispose() {
    buttons_.Clear();
    if (goals_ && refreshListener_) goals_->OnRefresh().Remove(refreshListener_);
    refreshListener_ = 0;
    for (const platform::WeakRef<GoalView>& ref : createdViews_)
        if (GoalView* view = ref.Get()) platform::GameObject::Destroy(&view->gameObject());
    createdViews_.clear();
    created_ = false;
}

}  // namespace hw::progression
