/*
 * Builds the rent HUD's node tree under the game screen and fills the public fields of its
 * RentHouseView, which the view and the tutorial read later. A panel holds the texts, the progress
 * bar and the two collect buttons, with the exit and furniture buttons below it. The finished view
 * is hidden and then handed to the screen.
 */
#include "work/rent/RentHouseViewBuilder.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/LocalizedString.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "ui/screens/GameScreen.h"
#include "ui/views/NotificationCounter.h"
#include "ui/views/UiBuilders.h"
#include "work/rent/RentHouseView.h"

namespace hw::work {

using platform::RectTransform;
using ui::UiBuilders::AddButton;
using ui::UiBuilders::AddFade;
using ui::UiBuilders::AddImage;
using ui::UiBuilders::AddStaticLabel;
using ui::UiBuilders::AddText;
using ui::UiBuilders::AnchoredNode;
using ui::UiBuilders::Node;

void BuildRentHouseView(ui::GameScreen& gameScreen) {
    // Anchored to the middle of the screen's bottom edge. The panel, 200 high at y 110, reaches
    // 210, the top of this 420 high node; the buttons at y -100 take -160 to -40.
    RectTransform& node = AnchoredNode("RentHouse", gameScreen.transform(), {0.5f, 0}, {0, 160}, {1040, 420});
    // Under the rest of the game screen: the tooltip and the tutorial's hand show over it.
    node.SetAsFirstSibling();
    auto& view = node.gameObject().AddComponent<RentHouseView>();
    AddFade(view);
    view.houseNameLocalized = platform::LocalizedString("RentTable", "rent_hud_house");
    view.collectButtonLocalized = platform::LocalizedString("RentTable", "rent_hud_collect");
    // Initialize puts the hourly income in, so 120 reads "+120/h".
    view.incomeFormat = "+{0}/h";
    RectTransform& panel = Node("Panel", node, {0, 110}, {1040, 200});
    AddImage(panel, "popups/row", false);
    view.houseNameLabel = &AddText(Node("Name", panel, {-200, 50}, {600, 70}), 44);
    view.incomeLabel = &AddText(Node("Income", panel, {300, 50}, {360, 70}), 40);
    // Shares its place with the income label, as RefreshVisualRent shows just one of the two.
    view.incomeFullLabel =
        &AddStaticLabel(Node("IncomeFull", panel, {300, 50}, {360, 70}), 40, "rent_hud_full", "RentTable");
    RectTransform& progress = Node("Progress", panel, {-140, -45}, {700, 50});
    view.progressSliderFill = &AddImage(progress, "rent/progress", false);
    // The same sprite the fill starts with, so a bar that was full returns to its first look.
    view.progressSliderNormalFill = "rent/progress";
    view.progressSliderFullFill = "rent/progress_full";
    view.progressSlider = &progress.gameObject().AddComponent<platform::Slider>();
    // The bar only displays progress; the player must not be able to drag it.
    view.progressSlider->SetInteractable(false);
    view.progressLabel = &AddText(Node("Label", progress, {0, 0}, {700, 50}), 34);
    RectTransform& collect = Node("Collect", panel, {370, -45}, {260, 100});
    view.CollectButton = &AddButton(collect, "popups/button_green");
    view.collectLabel = &AddText(Node("Label", collect, {0, 0}, {240, 90}), 38);
    // Same place and size as Collect, so only one of them should be shown at a time; that choice
    // is not made here.
    RectTransform& waiting = Node("Waiting", panel, {370, -45}, {260, 100});
    view.TooltipCollectButton = &AddButton(waiting, "popups/button_grey");
    AddStaticLabel(Node("Label", waiting, {0, 0}, {240, 90}), 36, "locations_renting");
    // A point without size, 55 above the centre of the waiting button and so 5 above its top edge.
    view.TooltipRoot = &Node("TooltipRoot", panel, {370, 10}, {0, 0});
    RectTransform& exit = Node("Exit", node, {-380, -100}, {240, 120});
    view.ExitButton = &AddButton(exit, "popups/button_blue");
    AddStaticLabel(Node("Label", exit, {0, 0}, {220, 100}), 38, "rent_hud_exit", "RentTable");
    // Half of the button's height of 120 is 60, so the finger points at its bottom edge; the
    // furniture button's point is placed alike.
    view.ExitFingerPoint = &Node("FingerPoint", exit, {0, -60}, {0, 0});
    // The box is centred on its point: kept clear of the screen's left edge.
    view.ExitTooltipPoint = &Node("TooltipPoint", exit, {80, 70}, {0, 0});
    RectTransform& furniture = Node("BuyFurniture", node, {380, -100}, {240, 120});
    view.BuyFurnitureButton = &AddButton(furniture, "hud/furniture_button");
    AddStaticLabel(Node("Label", furniture, {0, 0}, {220, 100}), 38, "rent_hud_furniture", "RentTable");
    // Anchored to the button's top right corner.
    RectTransform& badge = AnchoredNode("Badge", furniture, {1, 1}, {0, 0}, {70, 70});
    auto& counter = badge.gameObject().AddComponent<ui::NotificationCounter>();
    counter.counterLabel = &AddText(badge, 36);
    view.buyFurnitureNotificationCounter = &counter;
    // Starts with the badge hidden. It has to follow the assignment above, since the call does
    // nothing while the counter is null.
    view.SetNotificationStatus(0);
    view.BuyFurnitureFingerPoint = &Node("FingerPoint", furniture, {0, -60}, {0, 0});
    view.BuyFurnitureTooltipPoint = &Node("TooltipPoint", furniture, {-60, 70}, {0, 0});
    // Inactive before the screen learns of it, so the HUD stays unseen until a visit shows it.
    node.gameObject().SetActive(false);
    gameScreen.SetRentHouseView(&view);
}

}  // namespace hw::work
