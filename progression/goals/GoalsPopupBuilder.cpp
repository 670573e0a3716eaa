/*
 * Builds the node tree of the goals popup in code and stores pointers to its parts in the fields
 * of the popup and its views, which later code uses to fill and switch them. The frame comes
 * first, then the tabs, the clipped list area and the timer go into its body. The two row builders
 * do not run here: they are stored as templates and make a row each time they are called with a
 * list root. Parts that depend on a goal's or a tab's state start inactive.
 */
#include "progression/goals/GoalsPopupBuilder.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "progression/goals/AchievementsPopupView.h"
#include "progression/goals/DailyGoalView.h"
#include "progression/goals/DailyGoalsPopupView.h"
#include "progression/goals/GoalView.h"
#include "progression/goals/GoalsPopup.h"
#include "progression/goals/GoalsTables.h"
#include "ui/popups/PopupFrame.h"
#include "ui/views/NotificationCounter.h"
#include "ui/views/UiBuilders.h"

namespace hw::progression {

using platform::RectTransform;
using ui::UiBuilders::AddBadge;
using ui::UiBuilders::AddButton;
using ui::UiBuilders::AddImage;
using ui::UiBuilders::AddStaticLabel;
using ui::UiBuilders::AddText;
using ui::UiBuilders::AnchoredNode;
using ui::UiBuilders::Node;

namespace {

using platform::Color;
constexpr Color kCompletedColour{1.0f, 0.85f, 0.3f, 1};

// An achievement row: name and level on the left, progress or the claim on the right.
GoalView* BuildGoalRow(RectTransform& root) {
    RectTransform& row = Node("Goal", root, {0, 0}, {900, 100});
    AddImage(row, "goals/row", false);
    auto& view = row.gameObject().AddComponent<GoalView>();
    view.goalNameLabel = &AddText(Node("Name", row, {-220, 18}, {440, 50}), 36);
    view.levelLabel = &AddText(Node("Level", row, {-220, -28}, {440, 40}), 28);
    // Replaces the view's default "{0}": a reward of 50 is meant to read "$50".
    view.rewardFormat = "${0}";
    RectTransform& progress = Node("Progress", row, {220, 0}, {420, 100});
    view.progressRoot = &progress.gameObject();
    RectTransform& frame = AnchoredNode("Bar", progress, {0, 0.5f}, {0, 14}, {260, 34});
    AddImage(frame, "hud/progress_back", false);
    view.progressFrame = &frame;
    // Starts with zero width, so the bar is empty until the fill is widened; the view gets the
    // frame as well, which gives the full width of 260.
    RectTransform& fill = AnchoredNode("Fill", frame, {0, 0.5f}, {0, 0}, {0, 34});
    AddImage(fill, "hud/progress_fill", false);
    view.progressFill = &fill;
    view.progressLabel = &AddText(Node("Count", frame, {0, 0}, {260, 34}), 28);
    view.rewardLabel = &AddText(Node("Reward", progress, {150, 14}, {120, 40}), 30);
    AddStaticLabel(Node("Hint", progress, {-20, -28}, {380, 36}), 24, "goal_in_progress", kGoalsTable);
    RectTransform& claim = Node("ClaimRoot", row, {220, 0}, {420, 100});
    view.claimRoot = &claim.gameObject();
    RectTransform& button = Node("Claim", claim, {0, 0}, {300, 80});
    view.claimButton = &AddButton(button, "popups/button_green");
    view.claimRewardLabel = &AddText(Node("Label", button, {0, 0}, {280, 70}), 36);
    RectTransform& done = Node("Done", row, {220, 0}, {300, 60});
    AddStaticLabel(done, 32, "goal_all_claimed", kGoalsTable);
    view.allClaimedRoot = &done.gameObject();
    // Progress, ClaimRoot and Done share the place at {220, 0}, so only one of them should be
    // active at a time. A new row starts with the progress showing.
    done.gameObject().SetActive(false);
    claim.gameObject().SetActive(false);
    return &view;
}

// A daily-goal row: what to do (and how to get there), its progress and money, and the claim.
DailyGoalView* BuildDailyGoalRow(RectTransform& root) {
    RectTransform& row = Node("DailyGoal", root, {0, 0}, {900, 150});
    auto& view = row.gameObject().AddComponent<DailyGoalView>();
    RectTransform& normal = Node("Normal", row, {0, 0}, {900, 150});
    AddImage(normal, "goals/row", false);
    view.normalBackground = &normal.gameObject();
    RectTransform& completed = Node("Completed", row, {0, 0}, {900, 150});
    AddImage(completed, "goals/row_completed", false);
    view.completedBackground = &completed.gameObject();
    // Both backgrounds have the same place and size; a new row starts with the normal one, and the
    // view holds both so that it can swap them.
    completed.gameObject().SetActive(false);
    view.iconImage = &AddImage(Node("Icon", row, {-390, 0}, {90, 90}), "goals/daily", false);
    view.descriptionLabel = &AddText(Node("Description", row, {-100, 35}, {480, 50}), 34);
    // The text sits on the Info node itself, so switching infoDescription off hides its label too.
    RectTransform& info = Node("Info", row, {-100, -30}, {480, 60});
    view.infoDescription = &info.gameObject();
    view.infoDescriptionLabel = &AddText(info, 24);
    RectTransform& guide = Node("Guide", row, {180, 35}, {70, 70});
    view.infoButton = &AddButton(guide, "goals/guide");
    view.progressLabel = &AddText(Node("Progress", row, {200, -35}, {140, 44}), 32);
    // The same sprite as the default of GoalsSettings::DailyGoalMoneyRewardSprite.
    view.rewardTypeImage = &AddImage(Node("RewardIcon", row, {300, 35}, {50, 50}), "hud/money_icon", false);
    view.rewardLabel = &AddText(Node("Reward", row, {380, 35}, {110, 50}), 34);
    view.rewardText =
        &AddStaticLabel(Node("RewardText", row, {340, -35}, {200, 40}), 24, "goal_reward", kGoalsTable);
    // Only stored here: a new row's labels keep their own colours until these are applied.
    view.completedColorText = kCompletedColour;
    view.completedColorReward = kCompletedColour;
    // With offsets taken as centres, the button spans x 190 to 410 and so overlaps the progress
    // count (130 to 270) and the reward caption (240 to 440). Whoever shows it has to reckon with
    // those two.
    RectTransform& claim = Node("Claim", row, {300, -20}, {220, 80});
    view.claimButton = &AddButton(claim, "popups/button_green");
    AddStaticLabel(Node("Label", claim, {0, 0}, {200, 70}), 34, "goal_claim", kGoalsTable);
    claim.gameObject().SetActive(false);
    return &view;
}

// A list's root: the rows stacked from the top.
RectTransform& ListRoot(RectTransform& parent) {
    // Anchored to the top centre of its parent and as tall as the list area, so the first row
    // starts at the upper edge.
    RectTransform& root = AnchoredNode("GoalsRoot", parent, {0.5f, 1}, {0, 0}, {900, 1250});
    auto& layout = root.gameObject().AddComponent<platform::VerticalLayoutGroup>();
    layout.SetSpacing(10);
    layout.SetChildAlignment(platform::TextAnchor::UpperCenter);
    // The layout only places the rows and leaves them the sizes their builders gave. With a
    // spacing of 10, eleven achievement rows of 100 take 1200 and fit the 1250 of the list area,
    // while a twelfth brings them to 1310; seven daily rows of 150 take 1110, and eight take 1270.
    layout.SetChildControlHeight(false);
    layout.SetChildControlWidth(false);
    layout.SetChildForceExpandHeight(false);
    layout.SetChildForceExpandWidth(false);
    return root;
}

// Makes one tab button and returns it; badge and icon are references to the popup's own pointer
// fields, filled on the way. The tabs are 320 wide at x -240 and 240, which leaves 160 between
// them. The controller enlarges the active one to 1.4, or 448 wide, and 96 still remain.
platform::Button& Tab(RectTransform& body, const char* name, float x, const char* entry,
                      ui::NotificationCounter*& badge, platform::GameObject*& icon) {
    RectTransform& node = Node(name, body, {x, 650}, {320, 90});
    platform::Button& button = AddButton(node, "goals/tab");
    AddStaticLabel(Node("Label", node, {0, 0}, {310, 80}), 30, entry, kGoalsTable);
    RectTransform& marker = AnchoredNode("Icon", node, {0.5f, 0}, {0, -8}, {200, 10});
    AddImage(marker, "goals/tab_marker", false);
    icon = &marker.gameObject();
    badge = &AddBadge(node, 70, 36, {30, 30});
    badge->SetNotificationCount(0);
    return button;
}

// The popup's tabs, lists and row templates inside its body.
void BuildGoalsPopupContent(GoalsPopup& popup, RectTransform& body) {
    popup.dailyGoalsButton =
        &Tab(body, "DailyTab", -240, "goals_tab_daily", popup.dailyGoalsNotification, popup.dailyGoalsIcon);
    popup.achievementsButton = &Tab(body, "AchievementsTab", 240, "goals_tab_achievements",
                                    popup.achievementsNotification, popup.achievementsIcon);
    // Spans y 570 down to -680, between the tabs (lower edge 605) and the timer (upper edge -695).
    // The mask clips rows that reach beyond it.
    RectTransform& list = Node("List", body, {0, -55}, {900, 1250});
    list.gameObject().AddComponent<platform::RectMask2D>();
    auto& scroll = list.gameObject().AddComponent<platform::ScrollRect>();
    scroll.SetHorizontal(false);
    popup.scrollRect = &scroll;

    RectTransform& achievements = Node("Achievements", list, {0, 0}, {900, 1250});
    auto& achievementsView = achievements.gameObject().AddComponent<AchievementsPopupView>();
    achievementsView.GoalsRoot = &ListRoot(achievements);
    // Both lists start hidden, and the scroll rect gets no content here:
    // GoalsPopupController::SetupView sets it when a tab is chosen.
    achievements.gameObject().SetActive(false);
    popup.achievementsPopupView = &achievementsView;

    RectTransform& daily = Node("Daily", list, {0, 0}, {900, 1250});
    auto& dailyView = daily.gameObject().AddComponent<DailyGoalsPopupView>();
    dailyView.GoalsRoot = &ListRoot(daily);
    daily.gameObject().SetActive(false);
    popup.dailyGoalsPopupView = &dailyView;
    // A child of the body and not of the daily list, so the mask does not clip it and it does not
    // scroll. Hiding the daily list therefore leaves it showing, and it has to be switched through
    // timerRoot.
    RectTransform& timer = Node("Timer", body, {0, -730}, {700, 70});
    AddStaticLabel(Node("Caption", timer, {-120, 0}, {420, 70}), 34, "goals_new_day_in", kGoalsTable);
    dailyView.timeToNewDayLabel = &AddText(Node("Time", timer, {200, 0}, {220, 70}), 40);
    dailyView.timerRoot = &timer.gameObject();
    timer.gameObject().SetActive(false);

    popup.GoalViewTemplate = BuildGoalRow;
    popup.DailyGoalViewTemplate = BuildDailyGoalRow;
}

}  // namespace

void BuildGoalsPopup(ui::PopupManager& manager) {
    // Filled by BuildPopupFrame; the close button and the body are read from it afterwards.
    ui::PopupFrame popupFrame;
    auto& popup = ui::BuildPopupFrame<GoalsPopup>(manager, "GoalsPopup", "goals_popup_title", {1000, 1700},
                                                  true, popupFrame);
    popup.closeButton = popupFrame.close;
    BuildGoalsPopupContent(popup, *popupFrame.body);
}

}  // namespace hw::progression
