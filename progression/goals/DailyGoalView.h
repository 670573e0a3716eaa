#pragma once

#include "core/progression/BaseGoal.h"
#include "platform/engine/Math.h"
#include "progression/goals/GoalClaimData.h"
#include "progression/goals/LocalizedLabel.h"
#include "ui/views/BaseView.h"

namespace hw::platform {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace hw::platform

namespace hw::progression {

class IInteractiveGoalAreas;

// One row of the daily-goals list: the goal, how to reach it, its progress and money reward, and the claim
// button once it is complete.
class DailyGoalView : public ui::BaseView {
  public:
    // Authored.
    platform::Image* iconImage = nullptr;
    platform::Text* descriptionLabel = nullptr;
    platform::Text* progressLabel = nullptr;
    platform::Image* rewardTypeImage = nullptr;
    platform::Text* rewardLabel = nullptr;
    platform::Text* rewardText = nullptr;
    platform::GameObject* infoDescription = nullptr;  // the inline description's block
    platform::Text* infoDescriptionLabel = nullptr;
    platform::Button* infoButton = nullptr;
    platform::Button* claimButton = nullptr;
    platform::Color normalColorText{1, 1, 1, 1};
    platform::Color normalColorReward{1, 1, 1, 1};
    platform::GameObject* normalBackground = nullptr;
    platform::Color completedColorText{1, 1, 1, 1};
    platform::Color completedColorReward{1, 1, 1, 1};
    platform::GameObject* completedBackground = nullptr;

    // goal may be absent (an id in no pool): the row then shows only its progress. canGuide: the guide
    // button of an event goal leads somewhere (an interactive goal's always does, once its room is bought).
    void Initialize(const GoalClaimData& record, const core::BaseGoal* goal,
                    const IInteractiveGoalAreas* areas, bool canGuide = false);
    void RefreshVisualProgress(const GoalClaimData& record);
    int GoalId() const { return record_.goalId; }

  private:
    void SetUpDescription(const core::BaseGoal& goal, const IInteractiveGoalAreas* areas, bool canGuide);
    void SetColours(platform::Color text, platform::Color reward);

    GoalClaimData record_;
    LocalizedLabel description_;
    LocalizedLabel howTo_;
};

}  // namespace hw::progression
