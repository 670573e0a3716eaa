/*
 * Assembles the farm's HUD nodes under the game screen and points each view's fields at the nodes
 * made for it. HudButton makes the common button shape, Hidden registers a finished view with the
 * screen, and BuildFarmHud combines the two. The home button and the barn counter are listed in
 * the FarmView instead of the screen, so they come and go with it.
 */
#include "farm/orders/shell/hud/FarmHudBuilder.h"

#include "farm/fields/barn/UIStorageView.h"
#include "farm/fields/expansion/MoreFieldsHudButtonViews.h"
#include "farm/orders/shell/hud/FarmHudButtonViews.h"
#include "farm/orders/shell/hud/FarmView.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "ui/screens/GameScreen.h"
#include "ui/views/NotificationCounter.h"
#include "ui/views/UiBuilders.h"

namespace hw::farm {

using platform::RectTransform;
using platform::Vector2;
using ui::UiBuilders::AddButton;
using ui::UiBuilders::AddFade;
using ui::UiBuilders::AddImage;
using ui::UiBuilders::AddStaticLabel;
using ui::UiBuilders::AddText;
using ui::UiBuilders::AnchoredNode;
using ui::UiBuilders::Node;

namespace {

constexpr const char* kTable = "FarmTable";

// T needs a button field that can hold the new Button. The node is returned inactive, so a caller
// that wants its own flag on must activate it, as is done for the home button.
template <class T>
T& HudButton(RectTransform& parent, const char* name, Vector2 anchor, Vector2 at, const char* sprite,
             const char* label) {
    RectTransform& node = AnchoredNode(name, parent, anchor, at, {180, 180});
    auto& view = node.gameObject().AddComponent<T>();
    AddFade(view);
    view.button = &AddButton(node, sprite);
    AddStaticLabel(Node("Label", node, {0, -62}, {190, 50}), 30, label, kTable);
    node.gameObject().SetActive(false);
    return view;
}

// Ignoring goes by view type, not by instance. The active flag is left alone here: the buttons
// arrive already off from HudButton, and the FarmView node is switched off before its call.
void Hidden(ui::GameScreen& screen, ui::BaseView& view) {
    screen.views.push_back(&view);
    screen.initiallyIgnoredViews.push_back(&view);
    screen.AddIgnoreView(ui::TypeOfView(view));
}

}  // namespace

void BuildFarmHud(ui::GameScreen& screen) {
    RectTransform& hud = *screen.GetComponent<RectTransform>();

    auto& farmButton = HudButton<HouseToFarmHudButtonView>(hud, "FarmButton", {1, 0}, {-40, 120},
                                                           "farm/farm_button", "farm_button");
    RectTransform& button = *farmButton.GetComponent<RectTransform>();
    // Normal stays on and Notified is switched off, which is the state SetState(0, false) would
    // give, so the button is consistent before its first update.
    farmButton.normalBackground = &Node("Normal", button, {0, 20}, {110, 110}).gameObject();
    AddImage(*farmButton.normalBackground->GetComponent<RectTransform>(), "farm/farm_icon", false);
    farmButton.notifiedBackground = &Node("Notified", button, {0, 20}, {120, 120}).gameObject();
    AddImage(*farmButton.notifiedBackground->GetComponent<RectTransform>(), "farm/farm_icon_notified", false);
    farmButton.notifiedBackground->SetActive(false);
    RectTransform& newIcon = Node("New", button, {-70, 70}, {60, 60});
    AddImage(newIcon, "farm/new_crop", false);
    farmButton.newIcon = &newIcon.gameObject();
    newIcon.gameObject().SetActive(false);
    RectTransform& badge = Node("Badge", button, {70, 70}, {60, 60});
    AddImage(badge, "hud/badge", false);
    auto& counter = badge.gameObject().AddComponent<ui::NotificationCounter>();
    counter.counterLabel = &AddText(Node("Count", badge, {0, 0}, {60, 60}), 34);
    farmButton.notificationCounter = &counter;
    badge.gameObject().SetActive(false);
    Hidden(screen, farmButton);

    RectTransform& farmNode = platform::UiFactory::CreateNode("FarmView", &hud);
    platform::UiFactory::Stretch(farmNode);
    auto& farm = farmNode.gameObject().AddComponent<FarmView>();
    AddFade(farm);
    auto& home = HudButton<FarmToHouseHudButtonView>(farmNode, "HomeButton", {0, 0}, {40, 120},
                                                     "farm/home_button", "farm_home_button");
    // HudButton left it inactive. Its own flag is turned on so that activating the FarmView node
    // is enough to bring it up.
    home.gameObject().SetActive(true);
    RectTransform& counterNode = AnchoredNode("BarnCounter", farmNode, {1, 1}, {-40, -60}, {300, 110});
    AddImage(counterNode, "hud/counter_back", false);
    auto& barnCounter = counterNode.gameObject().AddComponent<StorageHudView>();
    AddImage(Node("Icon", counterNode, {-100, 0}, {70, 70}), "farm/barn_icon", false);
    barnCounter.countLabel = &AddText(Node("Count", counterNode, {30, 0}, {180, 80}), 46);
    // The list that GetView and HideAllExcept walk; a child left out of it would be reached by
    // neither.
    farm.views = {&home, &barnCounter};
    farmNode.gameObject().SetActive(false);
    screen.SetFarmView(&farm);
    Hidden(screen, farm);

    // Shares its corner with the vegetables button below. Their offsets of 330 and 120 are 210
    // apart, so buttons 180 high leave a gap of 30.
    Hidden(screen, HudButton<MoreFieldsFlowersHudButtonView>(hud, "MoreFlowersButton", {1, 0}, {-40, 330},
                                                             "farm/more_flowers", "farm_more_flowers"));
    Hidden(screen,
           HudButton<MoreFieldsVegetablesHudButtonView>(hud, "MoreVegetablesButton", {1, 0}, {-40, 120},
                                                        "farm/more_vegetables", "farm_more_vegetables"));
}

}  // namespace hw::farm
