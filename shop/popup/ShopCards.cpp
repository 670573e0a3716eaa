/*
 * Builds the shop's cards in code: node trees whose parts are handed to the view component through
 * its pointers. A builder starts from AddCard, which makes an outer node with the view and an
 * inner body, then adds the name, the take button and the button's alternative looks. Looks of one
 * button share its area, so a builder leaves one of them active and the view switches them later.
 * The returned views carry captions but no item data; the caller still has to fill that in.
 */
#include "shop/popup/ShopCards.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LocalizedString.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shop/popup/EnergyOfferView.h"
#include "shop/popup/RvOfferView.h"
#include "shop/popup/ShopButtonItemView.h"
#include "ui/views/UiBuilders.h"

namespace hw::shop {

using platform::RectTransform;
using ui::UiBuilders::AddButton;
using ui::UiBuilders::AddImage;
using ui::UiBuilders::AddStaticLabel;
using ui::UiBuilders::AddText;
using ui::UiBuilders::Node;

namespace {

// The views' code looks up entries in a table of this same name, so a rename has to reach those
// places too.
constexpr const char* kTable = "ShopTable";
// Equal to the default cellSize of ShopCardGrid. The grid does not resize cards, so a change here
// needs the same change there, or cards overlap or drift apart.
constexpr platform::Vector2 kCardSize{280, 340};

// The card's node and its punching body with the background; the view's common fields are filled in.
template <class View>
View& AddCard(RectTransform& parent, const char* name, const std::string& background, RectTransform*& body) {
    // Two nested nodes of one size: the outer one is positioned by the container's layout, the
    // inner one takes the punch, so the scale tween never touches the rect that the layout works
    // with. The caller gets the inner node through `body` and hangs everything else on it.
    RectTransform& card = Node(name, parent, {0, 0}, kCardSize);
    auto& view = card.gameObject().AddComponent<View>();
    body = &Node("Root", card, {0, 0}, kCardSize);
    view.background = &AddImage(*body, background, false);
    view.itemSprite = &AddImage(Node("Icon", *body, {0, 55}, {130, 130}), "", false);
    view.countText = &AddText(Node("Count", *body, {0, -38}, {260, 56}), 44);
    return view;
}

// The take button along the card's bottom.
platform::Button& AddTakeButton(RectTransform& body, RectTransform*& button) {
    // The button goes back through `button` as well, because the looks are added as its children.
    button = &Node("Take", body, {0, -122}, {240, 76});
    return AddButton(*button, "popups/button_green");
}

// A look of the take button: a picture over it (or none) and its caption.
platform::GameObject& AddButtonLook(RectTransform& button, const char* name, const std::string& sprite) {
    RectTransform& look = Node(name, button, {0, 0}, {240, 76});
    // Without a sprite the look is a bare holder for its caption, and the button's own green
    // picture shows. A grey sprite of the same 240 by 76 covers that green instead.
    if (!sprite.empty()) AddImage(look, sprite, false);
    return look.gameObject();
}

// The bonus ribbon over the card's top corner; hidden until a bonus is set.
platform::Text& AddBonusBadge(RectTransform& body, platform::GameObject*& badge) {
    // A sticker over the picture's top corner, clear of the name above it.
    RectTransform& node = Node("Bonus", body, {65, 100}, {150, 44});
    AddImage(node, "shop/bonus", false);
    badge = &node.gameObject();
    badge->SetActive(false);
    // The label has to stay a direct child of the badge node: ShopButtonItemView::SetBonus finds
    // the badge to show as the label's parent.
    return AddText(Node("Label", node, {0, 0}, {146, 44}), 26);
}

}  // namespace

// The caption is a static label that the view need not touch for a normal pack. No canvas group
// and no free caption are set here, so this card is meant for SetNormalView, while SetFreeView
// needs the card from BuildShopFreeCard.
ShopButtonItemView& BuildShopPackCard(RectTransform& parent, const std::string& prefix) {
    RectTransform* body = nullptr;
    auto& view = AddCard<ShopButtonItemView>(parent, "Pack", "shop/card", body);
    view.prefix = prefix;
    view.root = body;
    view.nameLabel = &AddText(Node("Name", *body, {0, 140}, {260, 40}), 28);
    platform::GameObject* badge = nullptr;
    view.bonusLabel = &AddBonusBadge(*body, badge);
    view.bonusLocalized = platform::LocalizedString(kTable, "shop_bonus");
    RectTransform* button = nullptr;
    view.Button = &AddTakeButton(*body, button);
    // No picture of its own, so hiding this look takes away just the caption.
    platform::GameObject& normal = AddButtonLook(*button, "Normal", "");
    view.Price = &AddStaticLabel(Node("Label", *normal.GetComponent<RectTransform>(), {0, 0}, {230, 70}), 34,
                                 "shop_take", kTable);
    view.rootNormalState = &normal;
    platform::GameObject& timer = AddButtonLook(*button, "Timer", "popups/button_grey");
    view.Timer = &AddText(Node("Label", *timer.GetComponent<RectTransform>(), {0, 0}, {230, 70}), 32);
    view.rootTimerState = &timer;
    // Starts in the state that SetNormalView would give, so the card looks right before the first
    // call.
    timer.SetActive(false);
    // A point without size; 170 is half of the card's height of 340.
    view.ToolTipRoot = &Node("TooltipPoint", *body, {0, 170}, {0, 0});
    return view;
}

// Differs from the pack card in what changes at run time: the price is a plain text because
// SetFreeView binds it to the free caption. There is no bonus badge, so SetBonus returns at once
// on this card.
ShopButtonItemView& BuildShopFreeCard(RectTransform& parent, const std::string& prefix) {
    RectTransform* body = nullptr;
    auto& view = AddCard<ShopButtonItemView>(parent, "Free", "shop/card_free", body);
    view.prefix = prefix;
    view.root = body;
    view.nameLabel = &AddText(Node("Name", *body, {0, 140}, {260, 40}), 28);
    // Sits on the body, so the half alpha of SetTimerView fades the picture, texts and button
    // together.
    view.canvasGroup = &body->gameObject().AddComponent<platform::CanvasGroup>();
    view.freePriceLocalized = platform::LocalizedString(kTable, "shop_free");
    view.bonusLocalized = platform::LocalizedString(kTable, "shop_bonus");
    RectTransform* button = nullptr;
    view.Button = &AddTakeButton(*body, button);
    platform::GameObject& normal = AddButtonLook(*button, "Normal", "");
    view.Price = &AddText(Node("Label", *normal.GetComponent<RectTransform>(), {0, 0}, {230, 70}), 34);
    view.rootNormalState = &normal;
    platform::GameObject& timer = AddButtonLook(*button, "Timer", "popups/button_grey");
    view.Timer = &AddText(Node("Label", *timer.GetComponent<RectTransform>(), {0, 0}, {230, 70}), 32);
    view.rootTimerState = &timer;
    timer.SetActive(false);
    view.ToolTipRoot = &Node("TooltipPoint", *body, {0, 170}, {0, 0});
    return view;
}

// The name and both button captions are static labels, so they need no binding in the view. No
// prefix is set, and the badge is kept in the view's own field besides its label.
EnergyOfferView& BuildEnergyOfferCard(RectTransform& parent) {
    RectTransform* body = nullptr;
    auto& view = AddCard<EnergyOfferView>(parent, "EnergyPack", "shop/card", body);
    view.root = body;
    view.bonusLabel = &AddBonusBadge(*body, view.bonusGo);
    AddStaticLabel(Node("Name", *body, {0, 140}, {260, 40}), 28, "shop_energy_pack", kTable);
    RectTransform* button = nullptr;
    view.Button = &AddTakeButton(*body, button);
    platform::GameObject& normal = AddButtonLook(*button, "Normal", "");
    AddStaticLabel(Node("Label", *normal.GetComponent<RectTransform>(), {0, 0}, {230, 70}), 34, "shop_take",
                   kTable);
    view.rootNormalState = &normal;
    // This card's second look has a fixed caption where the other cards have a countdown text.
    platform::GameObject& waiting = AddButtonLook(*button, "Waiting", "popups/button_grey");
    AddStaticLabel(Node("Label", *waiting.GetComponent<RectTransform>(), {0, 0}, {230, 70}), 34, "shop_wait",
                   kTable);
    view.rootWaitingState = &waiting;
    waiting.SetActive(false);
    view.ToolTipRoot = &Node("TooltipPoint", *body, {0, 170}, {0, 0});
    return view;
}

// Has the most states of the cards: two card backgrounds, two captions in the normal look, and
// three looks of the button. The builder leaves the video variant with the normal look active.
RvOfferView& BuildRvOfferCard(RectTransform& parent) {
    RectTransform* body = nullptr;
    auto& view = AddCard<RvOfferView>(parent, "VideoOffer", "shop/card", body);
    view.root = body;
    view.prefix = "$";
    view.ticketsBackground =
        &AddImage(Node("TicketsBack", *body, {0, 0}, kCardSize), "shop/card_tickets", false);
    // Made after the icon and the count and as large as the card, so it moves to the front of the
    // sibling order; left last, it would be drawn over them.
    view.ticketsBackground->transform().SetAsFirstSibling();
    view.ticketsBackground->gameObject().SetActive(false);
    view.background->transform().SetAsFirstSibling();
    view.greyscaleImages = {view.itemSprite};
    view.adsWatchedText = &AddText(Node("Watched", *body, {0, 140}, {260, 40}), 28);
    RectTransform& mark = Node("Ready", *body, {118, 148}, {44, 44});
    AddImage(mark, "shop/ready_mark", false);
    view.notificationMark = &mark.gameObject();
    RectTransform* button = nullptr;
    view.Button = &AddTakeButton(*body, button);
    platform::GameObject& normal = AddButtonLook(*button, "Normal", "");
    RectTransform& normalRect = *normal.GetComponent<RectTransform>();
    // The icon is 56 wide around x -80, so it ends at -52; the caption is 160 wide around x 30, so
    // it starts at -50. Widening either one makes them overlap.
    view.videoIcon = &AddImage(Node("Icon", normalRect, {-80, 0}, {56, 56}), "icon_rv", false);
    // Both sprite names are stored because one image serves the video and the ticket variant. The
    // first must match the sprite the icon is built with.
    view.rvSprite = "icon_rv";
    view.ticketsSprite = "icon_ads_skip_ticket";
    view.videoCaption =
        &AddStaticLabel(Node("Label", normalRect, {30, 0}, {160, 70}), 32, "shop_watch", kTable).gameObject();
    // Takes the same place as the video caption, so one of the two has to be inactive at any time.
    view.ticketCaption =
        &AddStaticLabel(Node("TicketLabel", normalRect, {30, 0}, {160, 70}), 32, "shop_use_ticket", kTable)
             .gameObject();
    view.ticketCaption->SetActive(false);
    view.normalRoot = &normal;
    platform::GameObject& timer = AddButtonLook(*button, "Timer", "popups/button_grey");
    view.timerText = &AddText(Node("Label", *timer.GetComponent<RectTransform>(), {0, 0}, {230, 70}), 32);
    view.timerRoot = &timer;
    platform::GameObject& none = AddButtonLook(*button, "NoVideo", "popups/button_grey");
    AddStaticLabel(Node("Label", *none.GetComponent<RectTransform>(), {0, 0}, {230, 70}), 28, "shop_no_video",
                   kTable);
    view.noOfferRoot = &none;
    // Both grey looks cover the normal one, so they start hidden.
    timer.SetActive(false);
    none.SetActive(false);
    view.ToolTipRoot = &Node("TooltipPoint", *body, {0, 170}, {0, 0});
    return view;
}

// With size control off the children keep the sizes they were made with, and with forced expansion
// off the spare room stays at the row's ends instead of widening the gaps. Turning either on would
// stretch or scatter the rewards.
platform::HorizontalLayoutGroup& AddRewardRow(RectTransform& node, float spacing) {
    auto& row = node.gameObject().AddComponent<platform::HorizontalLayoutGroup>();
    row.SetSpacing(spacing);
    row.SetChildAlignment(platform::TextAnchor::MiddleCenter);
    row.SetChildControlHeight(false);
    row.SetChildControlWidth(false);
    row.SetChildForceExpandHeight(false);
    row.SetChildForceExpandWidth(false);
    return row;
}

}  // namespace hw::shop
