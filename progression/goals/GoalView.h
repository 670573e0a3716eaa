#pragma once

#include <string>

#include "progression/goals/GoalClaimData.h"
#include "progression/goals/LocalizedLabel.h"
#include "ui/views/BaseView.h"

namespace hw::platform {
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace hw::platform

namespace hw::progression {

// One row of the achievements list: the goal's name, its level, progress and reward, and the claim button
// once the level is complete.
class GoalView : public ui::BaseView {
  public:
    // Authored.
    platform::Text* goalNameLabel = nullptr;
    platform::Text* levelLabel = nullptr;
    platform::Text* progressLabel = nullptr;
    platform::Text* rewardLabel = nullptr;
    platform::GameObject* progressRoot = nullptr;
    platform::GameObject* claimRoot = nullptr;
    platform::Text* claimRewardLabel = nullptr;
    std::string rewardFormat = "{0}";  // {0}: the reward
    platform::Button* claimButton = nullptr;
    platform::RectTransform* progressFrame = nullptr;
    platform::RectTransform* progressFill = nullptr;
    std::string levelLocalized = "goal_level";       // a key of "GoalsTable", {0}: the level number
    platform::GameObject* allClaimedRoot = nullptr;  // may be absent: what a finished goal shows

    void Initialize(const GoalClaimData& record, const std::string& goalName, int reward);
    void RefreshData(const GoalClaimData& record, int reward);
    int GoalId() const { return record_.goalId; }
    const GoalClaimData& Record() const { return record_; }

  private:
    GoalClaimData record_;
    LocalizedLabel name_;
    LocalizedLabel level_;
};

}  // namespace hw::progression
