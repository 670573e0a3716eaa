/*
 * Draws one goal record into a row: name, progress bar, level, reward and the parts that belong to
 * its state. The name is bound once at initialization, while the rest is rewritten on each
 * refresh, so a refresh can be repeated as the record changes.
 */
#include "progression/goals/GoalView.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/runtime/TextFormat.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/goals/GoalsTables.h"

namespace hw::progression {

void GoalView::Initialize(const GoalClaimData& record, const std::string& goalName, int reward) {
    name_.Bind(goalNameLabel, kGoalsTable, goalName);
    RefreshData(record, reward);
}

void GoalView::RefreshData(const GoalClaimData& record, int reward) {
    record_ = record;
    // The bar is limited to its frame, but the label below is not: 3 of 4 in a frame 200 wide
    // gives 150, and 7 of 5 fills the frame while the text reads 7/5. A target of 0 gives an empty
    // bar instead of a division by zero.
    const float fraction =
        record.maxProgress > 0
            ? std::clamp(static_cast<float>(record.collectProgress) / record.maxProgress, 0.0f, 1.0f)
            : 0.0f;
    if (progressFill && progressFrame)
        progressFill->SetSizeDelta({fraction * progressFrame->sizeDelta().x, progressFill->sizeDelta().y});
    if (progressLabel)
        progressLabel->SetText(platform::Format("{0}/{1}", record.collectProgress, record.maxProgress));
    // The index counts from 0, the shown level from 1.
    level_.Bind(levelLabel, kGoalsTable, levelLocalized, {record.levelIndex + 1});
    const std::string rewardText = platform::Format(rewardFormat, reward);
    if (rewardLabel) rewardLabel->SetText(rewardText);
    if (claimRewardLabel) claimRewardLabel->SetText(rewardText);
    if (allClaimedRoot) allClaimedRoot->SetActive(record.goalState == GoalState::AllClaimed);
    switch (record.goalState) {
        case GoalState::None:
            if (progressRoot) progressRoot->SetActive(true);
            if (claimRoot) claimRoot->SetActive(false);
            break;
        case GoalState::ReadyToClaim:
            if (progressRoot) progressRoot->SetActive(false);
            if (claimRoot) claimRoot->SetActive(true);
            // Switched on explicitly, since the claimed state turns the button off inside the same
            // root.
            if (claimButton) claimButton->gameObject().SetActive(true);
            break;
        case GoalState::AllClaimed:
            // The finished look: the last level's bar stays, the claim is gone.
            if (claimRoot) claimRoot->SetActive(true);
            if (claimButton) claimButton->gameObject().SetActive(false);
            break;
    }
}

}  // namespace hw::progression
