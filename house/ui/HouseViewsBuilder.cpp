/*
 * Builds the node trees of the house's popups and of its HUD button in code, and links the nodes
 * to the fields of the components that use them. The upgrade-room popup is filled in under a root
 * it is given, while the other builders create their own root and register the result with the
 * screen or the popup manager. Parts that depend on state, such as the badge, the back button and
 * the skin panel, start hidden and wait for their controllers to show them. Nodes are created from
 * back to front, so the order of the calls is part of the layout.
 */
#include "house/ui/HouseViewsBuilder.h"

#include "house/buying/BuyAreaPopup.h"
#include "house/ui/BuyFurnitureButtonView.h"
#include "house/ui/BuyFurniturePopup.h"
#include "house/ui/UpgradeRoomPopup.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LocalizedString.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "ui/input/UIClickDetector.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/GameScreen.h"
#include "ui/views/CanvasGroupShowable.h"
#include "ui/views/LockedFeatureView.h"
#include "ui/views/NotificationCounter.h"
#include "ui/views/PopupShowable.h"
#include "ui/views/UiBuilders.h"

namespace hw::house {

using namespace hw::platform;
using ui::UiBuilders::AddButton;
using ui::UiBuilders::AddImage;
using ui::UiBuilders::AddPopupShowable;
using ui::UiBuilders::AddStaticLabel;
using ui::UiBuilders::AddText;
using ui::UiBuilders::Node;

namespace {

constexpr const char* kHouseTable = "HouseTable";

}  // namespace

void BuildUpgradeRoomPopup(GameObject& root, const nlohmann::json*) {
    RectTransform& frame = UiFactory::CreateNode("Frame", &root.transform());
    UiFactory::Stretch(frame);
    // Created ahead of Content so that it lies behind the popup's body.
    RectTransform& dimmer = UiFactory::CreateNode("Dimmer", &frame);
    UiFactory::Stretch(dimmer);
    AddImage(dimmer, "popups/dimmer", true);
    RectTransform& content = UiFactory::CreateNode("Content", &frame);
    UiFactory::Stretch(content);
    RectTransform& body = Node("Body", content, {0, -420}, {1040, 760});
    AddImage(body, "popups/body", true);

    auto& popup = root.AddComponent<UpgradeRoomPopup>();
    popup.roomNameLabel = &AddText(Node("RoomName", body, {0, 300}, {900, 80}), 54);
    popup.progressLabel = &AddText(Node("Progress", body, {0, 220}, {600, 60}), 40);
    // An empty holder: the cards are added when the popup is set up for a piece, not in this
    // template.
    popup.ViewsRoot = &Node("Cards", body, {0, -40}, {1000, 400});
    RectTransform& close = Node("Close", body, {470, 330}, {100, 100});
    popup.CloseButton = &AddButton(close, "popups/close");
    RectTransform& shop = Node("Shop", body, {-440, 330}, {120, 100});
    popup.ShopButton = &AddButton(shop, "hud/shop_button");
    AddImage(Node("Plus", shop, {0, 0}, {60, 60}), "hud/plus", false);
    // The whole node rather than the button, so hiding it takes the plus sign along.
    popup.shopRoot = &shop.gameObject();
    popup.descriptionLabel = &AddStaticLabel(Node("Offer", body, {0, -320}, {900, 60}), 34,
                                             "upgrade_room_offer", "FurnitureTable");

    // Only Content is handed over with the popup; the dimmer is its sibling and not part of it.
    AddPopupShowable(popup, content);
}

void BuildFurnitureButton(ui::GameScreen& screen) {
    RectTransform& node = UiFactory::CreateNode("FurnitureButton", &screen.transform());
    // Anchors and pivot all sit in the bottom left corner, so the position is measured from there:
    // the button covers 40 to 220 across and 120 to 300 up.
    node.SetAnchorMin({0, 0});
    node.SetAnchorMax({0, 0});
    node.SetPivot({0, 0});
    node.SetAnchoredPosition({40, 120});
    node.SetSizeDelta({180, 180});
    auto& view = node.gameObject().AddComponent<BuyFurnitureButtonView>();
    view.Button = &AddButton(node, "hud/furniture_button");
    AddStaticLabel(Node("Label", node, {0, -60}, {180, 50}), 30, "furniture_button", "FurnitureTable");
    RectTransform& lock = Node("Lock", node, {0, 10}, {80, 80});
    AddImage(lock, "hud/lock", false);
    // The lock's node is kept as an object so the view can switch the picture on and off as a
    // whole.
    view.lockedLook = &lock.gameObject();
    // Customization is on no trophy road of the first house.
    view.lockedFeatureView =
        &ui::LockedFeatureView::AddTo(node, core::TrophyRoadUnlockFeatureType::Customization, 1,
                                      ui::UIToolTipView::DirectionType::DownLeft);
    RectTransform& badge = Node("Badge", node, {70, 70}, {60, 60});
    AddImage(badge, "hud/badge", false);
    auto& counter = badge.gameObject().AddComponent<ui::NotificationCounter>();
    counter.counterLabel = &AddText(Node("Count", badge, {0, 0}, {60, 60}), 34);
    view.notificationCounter = &counter;
    // Hidden until the view gets a count, so no empty badge shows before the house has loaded.
    badge.gameObject().SetActive(false);
    // The view joins the screen's list last, when its links are in place.
    screen.views.push_back(&view);
}

void BuildBuyFurniturePopup(ui::PopupManager& manager) {
    RectTransform& root = UiFactory::CreateNode("BuyFurniturePopup", &manager.transform());
    GameObject& obj = root.gameObject();
    // Switched off before the popup component and the child nodes are added, so the popup is built
    // hidden and stays so until it is shown.
    obj.SetActive(false);
    UiFactory::Stretch(root);
    auto& popup = obj.AddComponent<BuyFurniturePopup>();
    // Behind the buttons: a tap on the background goes back a level.
    RectTransform& background = UiFactory::CreateNode("Background", &root);
    UiFactory::Stretch(background);
    auto& detector = background.gameObject().AddComponent<ui::UIClickDetector>();
    detector.image = &AddImage(background, "furniture/background", true);
    // Off at first, so taps pass through to the house and the camera.
    // SelectFurnitureRoomController turns it on for the room and piece levels, where a background
    // tap means back, and off again for the overview.
    detector.SetRaycastActivity(false);
    popup.BackClickDetector = &detector;
    // Room and piece buttons are added here at run time. The holder comes after the background, so
    // the buttons lie above it, and before the title row and the panel, which lie above the
    // buttons.
    RectTransform& markers = UiFactory::CreateNode("Markers", &root);
    UiFactory::Stretch(markers);
    popup.SelectRoomsViewRoot = &markers;
    // The title row sits under the HUD's money widget, which stays on the screen.
    constexpr float kTitleRowY = 660;
    RectTransform& title = Node("RoomName", root, {0, kTitleRowY}, {700, 110});
    AddImage(title, "popups/body", false);
    popup.RoomNameLabel = &AddText(Node("Label", title, {0, 0}, {680, 90}), 50);
    popup.RoomNameRoot = &title.gameObject();
    // The overview has neither a title nor a way back; both appear once a room is entered.
    popup.RoomNameRoot->SetActive(false);
    popup.BackButton = &AddButton(Node("Back", root, {-440, kTitleRowY}, {130, 110}), "popups/back");
    popup.BackButton->gameObject().SetActive(false);
    popup.CloseButton = &AddButton(Node("Close", root, {440, kTitleRowY}, {130, 110}), "popups/close");
    RectTransform& panel = Node("Skins", root, {0, -560}, {1080, 800});
    AddImage(panel, "popups/body", true);
    // One row of cards per model hangs from this node, each as wide as the node, with later rows
    // placed lower.
    popup.customizationSetupsRoot = &Node("Models", panel, {0, 230}, {1060, 300});
    RectTransform& later = Node("LaterHouses", panel, {0, -360}, {1000, 60});
    AddStaticLabel(later, 30, "furniture_locked_by_house", "FurnitureTable");
    // Shown only for a piece whose container reports a locked state.
    popup.unlockNewHousesRoot = &later.gameObject();
    popup.CustomizationPopup = &panel.gameObject();
    // The panel stays hidden until a piece is picked; it is linked as the object to switch on
    // then.
    panel.gameObject().SetActive(false);
    manager.popups.push_back(&popup);
}

void BuildBuyAreaPopup(ui::PopupManager& manager, BuyAreaPopup::Links links) {
    RectTransform& root = UiFactory::CreateNode("BuyAreaPopup", &manager.transform());
    GameObject& obj = root.gameObject();
    obj.SetActive(false);
    UiFactory::Stretch(root);
    auto& popup = obj.AddComponent<BuyAreaPopup>();
    // The popup has two separate fades: this group covers the whole popup, blocker included, and
    // the one on Content covers only the bubble. Each showable needs a CanvasGroup of its own.
    auto& group = obj.AddComponent<CanvasGroup>();
    auto& showable = obj.AddComponent<ui::CanvasGroupShowable>();
    showable.canvasGroup = &group;
    popup.showable = &showable;

    RectTransform& blocker = UiFactory::CreateNode("Blocker", &root);
    UiFactory::Stretch(blocker);
    Image& backdrop = AddImage(blocker, "", true);
    // Almost clear black: the image is there to give the detector an area for taps outside the
    // bubble, not to be seen.
    backdrop.SetColor(Color{0, 0, 0, 0.01f});
    auto& outside = blocker.gameObject().AddComponent<ui::UIClickDetector>();
    outside.image = &backdrop;
    popup.closeDetector = &outside;

    RectTransform& content = UiFactory::CreateNode("Content", &root);
    UiFactory::Stretch(content);
    auto& contentFade = content.gameObject().AddComponent<ui::CanvasGroupShowable>();
    contentFade.canvasGroup = &content.gameObject().AddComponent<CanvasGroup>();
    popup.popupShowable = &contentFade;
    RectTransform& body = Node("Body", content, {0, 0}, {760, 420});
    // The pivot lies below the body by 0.3 of its height, 0.3 * 420 = 126 units. Placing the body
    // at the ground button's point therefore leaves its bottom edge 126 above that point, and a
    // change of height moves this gap too.
    body.SetPivot({0.5f, -0.3f});
    AddImage(body, "popups/body", true);
    popup.rectTransform = &body;
    // The root fills the manager's area, so it is the frame of reference for placing the bubble.
    popup.parentRectTransform = &root;
    popup.TutorialRectTransform = &body;
    popup.upgradeLabel = &AddText(Node("RoomName", body, {0, 110}, {700, 90}), 52);
    RectTransform& buyNode = Node("Buy", body, {0, -80}, {420, 140});
    popup.buyButton = &AddButton(buyNode, "popups/button_green");
    popup.costLabel = &AddText(Node("Cost", buyNode, {0, 0}, {380, 110}), 52);
    popup.enoughMoneySprite = "popups/button_green";
    popup.notEnoughMoneySprite = "popups/button_grey";
    RectTransform& shopNode = Node("Shop", body, {300, -80}, {130, 130});
    popup.shopButton = &AddButton(shopNode, "hud/shop_button");
    AddImage(Node("Plus", shopNode, {0, 0}, {60, 60}), "hud/plus", false);
    popup.shopRoot = &shopNode.gameObject();
    // Hidden until the popup finds the balance short of the price.
    shopNode.gameObject().SetActive(false);
    popup.buyLocalizedString = LocalizedString(kHouseTable, "buy_area_sentence");
    // Moved into the popup, so links must not be read after this line.
    popup.links = std::move(links);
    manager.popups.push_back(&popup);
}

}  // namespace hw::house
