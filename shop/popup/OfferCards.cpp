/*
 * Builds the three special-offer cards in code. AddOfferCard makes the part they share, then each
 * builder adds its button, captions and extras and stores pointers to the new nodes in the view it
 * returns. The order of steps matters: AddCardButton and the timer hang from view.root, and the
 * captions from the button or the root, so those must exist first. The builders only lay the card
 * out; which look is shown later is up to the view's own methods.
 */
#include "shop/popup/OfferCards.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shop/popup/OfferCardView.h"
#include "shop/popup/ShopOfferItemView.h"
#include "shop/popup/SingleOfferCardView.h"
#include "shop/popup/SortableOffer.h"
#include "ui/views/UiBuilders.h"

namespace hw::shop {

using platform::RectTransform;
using ui::UiBuilders::AddButton;
using ui::UiBuilders::AddImage;
using ui::UiBuilders::AddStaticLabel;
using ui::UiBuilders::AddText;
using ui::UiBuilders::Node;

namespace {

constexpr const char* kTable = "ShopTable";
constexpr platform::Vector2 kCardSize{900, 400};

// The card's node with its body, background, title, description and the row of item cells on the left;
// the take button on the right with one caption per look.
template <class View>
View& AddOfferCard(RectTransform& parent, const char* name, const std::string& background,
                   const char* title) {
    RectTransform& card = Node(name, parent, {0, 0}, kCardSize);
    // Switched off before the components and children are added, so a half-built card is not
    // shown. Nothing below switches it on again; that is left to the caller.
    card.gameObject().SetActive(false);
    auto& view = card.gameObject().AddComponent<View>();
    // On the left the name is the view's field, on the right it is the component type.
    view.SortableOffer = &card.gameObject().AddComponent<SortableOffer>();
    RectTransform& body = Node("Root", card, {0, 0}, kCardSize);
    view.root = &body;
    AddImage(body, background, false);
    // Taking positions as centres, this 580-wide column at x -140 runs from -430 to 150 and the
    // 250-wide button at x 300 from 175 to 425, which leaves 25 between them. Widen one and the
    // other has to move.
    AddStaticLabel(Node("Title", body, {-140, 150}, {580, 70}), 44, title, kTable);
    // Made without an entry: BindDescription gives it one, through the view's Initialize or, for
    // the premium card, in its builder.
    view.descriptionText = &AddText(Node("Description", body, {-140, 90}, {580, 60}), 30);
    view.ItemsContainer = &BuildOfferItemRow(body, "Items", {-140, -30}, {580, 160});
    view.ToolTipRoot = &Node("TooltipPoint", body, {-140, 60}, {0, 0});
    return view;
}

// The take button on the card's right, and a look over it with its caption.
RectTransform& AddCardButton(OfferCardView& view, const char* sprite) {
    RectTransform& button = Node("Take", *view.root, {300, -110}, {250, 100});
    view.Button = &AddButton(button, sprite);
    return button;
}

// The caption sits at its parent's centre, so two looks under one button overlap and one of them
// has to be off.
platform::GameObject& AddCaption(RectTransform& parent, const char* name, const char* entry) {
    RectTransform& look = Node(name, parent, {0, 0}, {240, 90});
    AddStaticLabel(look, 36, entry, kTable);
    return look.gameObject();
}

platform::Text& AddTimer(RectTransform& body) {
    return AddText(Node("Timer", body, {-140, -150}, {400, 50}), 34);
}

}  // namespace

ShopOfferView& BuildUnlockOfferCard(RectTransform& parent) {
    auto& view =
        AddOfferCard<ShopOfferView>(parent, "HouseOffer", "shop/offer_card_house", "shop_house_offer_title");
    RectTransform& button = AddCardButton(view, "popups/button_green");
    view.rootBaseState = &AddCaption(button, "Normal", "shop_take");
    // Hung from the root and not from the button, so this look can stay up if the button is
    // hidden.
    view.rootPurchaseState = &AddCaption(*view.root, "Taken", "shop_offer_taken");
    // The same spot as "Take" in AddCardButton; move the two together.
    view.rootPurchaseState->GetComponent<RectTransform>()->SetAnchoredPosition({300, -110});
    view.rootPurchaseState->SetActive(false);
    view.timer.timer = &AddTimer(*view.root);
    return view;
}

ShopStarterPackView& BuildStarterPackCard(RectTransform& parent) {
    auto& view = AddOfferCard<ShopStarterPackView>(parent, "StarterPack", "shop/offer_card_starter",
                                                   "shop_starter_pack_title");
    RectTransform& sale = Node("Sale", *view.root, {330, 120}, {170, 90});
    AddImage(sale, "shop/bonus", false);
    // Left without a number here; the percentage comes with ShopStarterPackView::Initialize.
    view.percentageText = &AddText(Node("Label", sale, {0, 0}, {160, 80}), 44);
    RectTransform& button = AddCardButton(view, "popups/button_green");
    view.rootNormalState = &AddCaption(button, "Normal", "shop_take");
    view.rootCollectState = &AddCaption(button, "Collect", "shop_starter_pack_open");
    view.rootCollectState->SetActive(false);
    view.timer.timer = &AddTimer(*view.root);
    return view;
}

TrophyRoadPremiumOfferView& BuildTrophyRoadPremiumCard(RectTransform& parent) {
    auto& view = AddOfferCard<TrophyRoadPremiumOfferView>(
        parent, "TrophyRoadPremium", "shop/offer_card_premium", "shop_premium_road_title");
    // This card's entry is fixed, so it is bound here, while the other two get theirs from the
    // caller of Initialize.
    view.BindDescription("shop_premium_road_description");
    RectTransform& button = AddCardButton(view, "popups/button_green");
    view.availableStateRoot = &AddCaption(button, "Available", "shop_take");
    view.unavailableStateRoot = &AddCaption(button, "Owned", "shop_offer_taken");
    view.unavailableStateRoot->SetActive(false);
    return view;
}

}  // namespace hw::shop
