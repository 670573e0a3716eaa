/*
 * Builds the game screen's two goal buttons: one comes whole from its own view's Build, the other
 * is put together here and its parts stored in the view's fields before the view joins the
 * screen's list.
 */
#include "hud/GoalsButtonsBuilder.h"

#include "hud/GoalsButtonView.h"
#include "hud/SequenceGoalsButtonView.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "progression/goals/GoalsTables.h"
#include "ui/screens/GameScreen.h"
#include "ui/views/NotificationCounter.h"
#include "ui/views/UiBuilders.h"

namespace hw::hud {

using platform::RectTransform;
using ui::UiBuilders::AddBadge;
using ui::UiBuilders::AddButton;
using ui::UiBuilders::AddFade;
using ui::UiBuilders::AddStaticLabel;
using ui::UiBuilders::AnchoredNode;
using ui::UiBuilders::Node;

void BuildGoalsButtons(ui::GameScreen& gameScreen) {
    SequenceGoalsButtonView::Build(gameScreen);
    // The anchor {1, 0.5} is the middle of the screen's right edge, so the offset goes 40 in from
    // it and 200 down.
    RectTransform& node =
        AnchoredNode("GoalsButton", gameScreen.transform(), {1, 0.5f}, {-40, -200}, {200, 200});
    auto& view = node.gameObject().AddComponent<GoalsButtonView>();
    AddFade(view);
    view.Button = &AddButton(node, "goals/button");
    AddStaticLabel(Node("Label", node, {0, -60}, {200, 60}), 36, "goals_button", progression::kGoalsTable);
    view.notificationCounter = &AddBadge(node, 70, 36);
    view.SetNotificationActivity(0);
    gameScreen.views.push_back(&view);
}

}  // namespace hw::hud
