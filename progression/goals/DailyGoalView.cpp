/*
 * Fills one daily goal row in two passes: the first writes the text, icon, guidance and reward
 * that come from the goal, the second the counter and the look that follow progress. Both store
 * the record they are given, which is where the row's goal id comes from. The second pass leaves
 * an open goal's buttons and colours alone, so the first must have run to set up its guidance.
 */
#include "progression/goals/DailyGoalView.h"

#include "platform/engine/GameObject.h"
#include "platform/runtime/TextFormat.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/goals/GoalsSettings.h"
#include "progression/goals/GoalsTables.h"
#include "progression/goals/IInteractiveGoalAreas.h"

namespace hw::progression {

namespace {

void SetActive(platform::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

void SetActive(platform::Button* button, bool active) {
    if (button) button->gameObject().SetActive(active);
}

}  // namespace

void DailyGoalView::Initialize(const GoalClaimData& record, const core::BaseGoal* goal,
                               const IInteractiveGoalAreas* areas, bool canGuide) {
    record_ = record;
    // Both guidance parts start hidden, so a row initialized again, or one without a goal, shows
    // nothing left from before.
    SetActive(infoDescription, false);
    SetActive(infoButton, false);
    if (!goal) return;
    description_.Bind(descriptionLabel, kGoalsTable, goal->LocalizedGoalName);
    // Only an open record is laid out here; RefreshVisualProgress switches the claim button and
    // hides the guidance in the other states.
    if (record.goalState == GoalState::None) {
        SetActive(claimButton, false);
        SetUpDescription(*goal, areas, canGuide);
    }
    if (!goal->LevelsData.empty() && goal->LevelsData.front().moneyReward > 0) {
        if (rewardLabel) rewardLabel->SetText(std::to_string(goal->LevelsData.front().moneyReward));
        if (rewardTypeImage) rewardTypeImage->SetSprite(GoalsSettings::Instance().DailyGoalMoneyRewardSprite);
    }
}

void DailyGoalView::SetUpDescription(const core::BaseGoal& goal, const IInteractiveGoalAreas* areas,
                                     bool canGuide) {
    const GoalsSettings& settings = GoalsSettings::Instance();
    const DailyGoalViewData* data = nullptr;
    bool inline_ = true;
    switch (goal.Kind()) {
        case core::GoalKind::CategoryGoal:
            data = &settings.CategoryGoalsViewData;
            inline_ = false;
            break;
        case core::GoalKind::InteractiveGoal: {
            data = &settings.InteractiveGoalsViewData;
            // Until its room is bought the goal says how to get there.
            const core::AreaType area = areas ? areas->AreaOfAction(goal.ActionType) : core::AreaType::None;
            // With no areas service the area is None, so the first test ends the expression before
            // the null pointer is used. A known area that is fully unlocked gives false, which
            // trades the text for the guide button.
            inline_ = area == core::AreaType::None || !areas->IsAreaFullUnlocked(area);
            break;
        }
        case core::GoalKind::NeedsGoal:
            data = &settings.NeedsGoalsViewData;
            break;
        case core::GoalKind::SituationGoal:
            data = &settings.SituationsGoalsViewData;
            break;
        case core::GoalKind::GhostGoal:
            data = &settings.GhostGoalsViewData;
            break;
        default:
            // Kinds without view data keep their icon and leave both guidance parts hidden.
            return;
    }
    if (iconImage && !data->sprite.empty()) iconImage->SetSprite(data->sprite);
    SetActive(infoDescription, inline_);
    // An event goal's guide points at the event button, an interactive goal's at its furniture.
    const bool guide =
        goal.Is(core::GoalKind::CategoryGoal) ? canGuide : goal.Is(core::GoalKind::InteractiveGoal);
    // Text and button exclude each other, and both can be absent: an event goal has inline_ false,
    // so with canGuide false it shows neither.
    SetActive(infoButton, !inline_ && guide);
    if (inline_) howTo_.Bind(infoDescriptionLabel, kGoalsTable, data->localizedDescriptionText);
}

void DailyGoalView::SetColours(platform::Color text, platform::Color reward) {
    if (progressLabel) progressLabel->SetColor(text);
    if (rewardText) rewardText->SetColor(reward);
    if (rewardLabel) rewardLabel->SetColor(reward);
}

void DailyGoalView::RefreshVisualProgress(const GoalClaimData& record) {
    record_ = record;
    if (progressLabel)
        progressLabel->SetText(platform::Format("{0}/{1}", record.collectProgress, record.maxProgress));
    // An open record stops here and keeps the layout from Initialize. AllClaimed goes on with
    // ready false, so it gets the normal look and no claim button.
    if (record.goalState == GoalState::None) return;
    const bool ready = record.goalState == GoalState::ReadyToClaim;
    SetActive(claimButton, ready);
    SetActive(completedBackground, ready);
    SetActive(normalBackground, !ready);
    SetColours(ready ? completedColorText : normalColorText,
               ready ? completedColorReward : normalColorReward);
    SetActive(infoDescription, false);
    SetActive(infoButton, false);
}

}  // namespace hw::progression
