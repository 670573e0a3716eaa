/*
 * Builds the offer popups and the double-rent button in code, wiring the nodes it makes into the
 * fields of the popup or button component. BuildOfferPopup makes the shared layout with two
 * sibling looks, available and owned, of which the owned one starts hidden; switching between them
 * is left to the component. The hot offer and the retro pack add their own parts under the
 * available node it hands back, so those parts vanish with that look.
 */
#include "shop/OfferPopupsBuilder.h"

#include <initializer_list>

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "shop/offers/AdBlockPopup.h"
#include "shop/offers/DoubleRentButton.h"
#include "shop/offers/DoubleRentPopup.h"
#include "shop/offers/HotOfferPopup.h"
#include "shop/offers/JobPremiumPopup.h"
#include "shop/offers/RetroPackPopup.h"
#include "shop/popup/ShopCards.h"
#include "ui/popups/PopupFrame.h"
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
constexpr platform::Vector2 kBodySize{900, 1100};

// The parts every single-offer popup has: its title and picture, the offer's lines and take button in
// the available look, and the owned look.
struct OfferPopupNodes {
    // Filled at the end of BuildOfferPopup; they point into the popup's own node tree, where
    // callers can hang extra parts.
    RectTransform* available = nullptr;
    RectTransform* take = nullptr;
};

// T has to offer closeButton, confirmButton, availableState and unavailableState, which are filled
// here. The title and the lines are ShopTable entries, not display text.
template <class T>
T& BuildOfferPopup(ui::PopupManager& manager, const char* name, const char* titleEntry, const char* icon,
                   std::initializer_list<const char*> lines, OfferPopupNodes& nodes) {
    ui::PopupFrame frame;
    auto& popup = ui::BuildPopupFrame<T>(manager, name, nullptr, kBodySize, true, frame);
    popup.closeButton = frame.close;
    AddStaticLabel(*frame.title, 56, titleEntry, kTable);
    RectTransform& body = *frame.body;
    AddImage(Node("Icon", body, {0, 300}, {220, 220}), icon, false);
    RectTransform& available = Node("Available", body, {0, -60}, {kBodySize.x, 700});
    // Lines step by 90: three stand at 140, 50 and -40. A fifth, at -220, would run into the take
    // button at -260.
    float y = 140;
    for (const char* line : lines) {
        AddStaticLabel(Node("Line", available, {0, y}, {780, 80}), 40, line, kTable);
        y -= 90;
    }
    // A child of the available node, so the button goes with it when that look is hidden.
    RectTransform& take = Node("Take", available, {0, -260}, {520, 140});
    popup.confirmButton = &AddButton(take, "popups/button_green");
    AddStaticLabel(Node("Label", take, {0, 0}, {480, 110}), 48, "shop_take", kTable);
    RectTransform& owned = Node("Owned", body, {0, -100}, {780, 120});
    AddStaticLabel(owned, 48, "offer_owned", kTable);
    popup.availableState = &available.gameObject();
    popup.unavailableState = &owned.gameObject();
    owned.gameObject().SetActive(false);
    nodes = {&available, &take};
    return popup;
}

}  // namespace

void BuildJobPremiumPopup(ui::PopupManager& manager) {
    // This popup needs nothing beyond the shared layout, so the nodes go unused.
    OfferPopupNodes nodes;
    BuildOfferPopup<JobPremiumPopup>(manager, "JobPremiumPopup", "offer_job_title", "offers/job_center",
                                     {"offer_job_income", "offer_job_quiz", "offer_job_extra"}, nodes);
}

void BuildDoubleRentPopup(ui::PopupManager& manager) {
    OfferPopupNodes nodes;
    BuildOfferPopup<DoubleRentPopup>(manager, "DoubleRentPopup", "offer_rent_title", "offers/double_rent",
                                     {"offer_rent_line"}, nodes);
}

void AddDoubleRentButton(RectTransform& slot) {
    auto& button = slot.gameObject().AddComponent<DoubleRentButton>();
    button.canPurchaseMultiple = false;
    // The parts are laid out from the slot's size as it is now, so it has to be set beforehand.
    // For a 300 by 100 slot the icon sits at x = -110 and the label measures 220 by 90.
    const platform::Vector2 size = slot.sizeDelta();
    RectTransform& available = Node("Available", slot, {0, 0}, size);
    button.purchaseButton = &AddButton(available, "popups/button_green");
    AddImage(Node("Icon", available, {-size.x / 2 + 40, 0}, {60, 60}), "offers/double_rent", false);
    AddStaticLabel(Node("Label", available, {30, 0}, {size.x - 80, size.y - 10}), 32, "offer_rent_button",
                   kTable);
    button.availableState = &available.gameObject();
    // Owned, the button goes: the popup's premium look says it.
    RectTransform& owned = Node("Owned", slot, {0, 0}, {0, 0});
    button.purchasedIapSate = &owned.gameObject();
    owned.gameObject().SetActive(false);
}

void BuildAdBlockPopup(ui::PopupManager& manager) {
    OfferPopupNodes nodes;
    BuildOfferPopup<AdBlockPopup>(manager, "AdBlockPopup", "offer_no_ads_title", "offers/no_ads",
                                  {"offer_no_ads_line"}, nodes);
}

void BuildHotOfferPopup(ui::PopupManager& manager) {
    OfferPopupNodes nodes;
    auto& popup = BuildOfferPopup<HotOfferPopup>(manager, "HotOfferPopup", "offer_hot_title",
                                                 "offers/hot_offer", {"offer_hot_line"}, nodes);
    // In the take button's place when an event asks a price.
    RectTransform& pay = Node("Pay", *nodes.available, {0, -260}, {520, 140});
    popup.payHardCurrencyButton = &AddButton(pay, "popups/button_green");
    AddImage(Node("Icon", pay, {-120, 0}, {80, 80}), "hud/hard_currency_icon", false);
    // Made without a table entry, unlike the static labels, since the price depends on the event.
    popup.hardCurrencyPriceLabel = &AddText(Node("Price", pay, {40, 0}, {260, 110}), 52);
    // Pay has the same position and size as Take, so it starts hidden to keep the two from lying
    // on top of each other.
    pay.gameObject().SetActive(false);
}

void BuildRetroPackPopup(ui::PopupManager& manager) {
    OfferPopupNodes nodes;
    auto& popup = BuildOfferPopup<RetroPackPopup>(manager, "RetroPackPopup", "offer_retro_title",
                                                  "offers/retro_pack", {"offer_retro_line"}, nodes);
    // Placed under the available node, so the skins disappear together with the offer's lines.
    RectTransform& items = Node("Skins", *nodes.available, {0, -40}, {820, 140});
    AddRewardRow(items, 12);
    popup.itemsContainer = &items;
    // Captures nothing, so it stays valid after this function returns. Each call makes a 120-unit
    // card with a 100-unit icon, and returns its view with the icon already wired.
    popup.itemViewTemplate = [](RectTransform& parent) -> RetroPackRewardView& {
        RectTransform& item = Node("Skin", parent, {0, 0}, {120, 120});
        AddImage(item, "shop/card", false);
        auto& view = item.gameObject().AddComponent<RetroPackRewardView>();
        view.iconImage = &AddImage(Node("Icon", item, {0, 0}, {100, 100}), "", false);
        return view;
    };
}

}  // namespace hw::shop
