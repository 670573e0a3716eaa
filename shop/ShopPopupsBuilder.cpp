#include "shop/ShopPopupsBuilder.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shop/EnergyPopup.h"
#include "shop/NotEnoughHardCurrencyPopup.h"
#include "shop/ShopPopup.h"
#include "ui/popups/PopupFrame.h"
#include "ui/views/UiBuilders.h"

namespace hw::shop {

using platform::RectTransform;
using ui::UiBuilders::AddButton;
using ui::UiBuilders::AddImage;
using ui::UiBuilders::AddStaticLabel;
using ui::UiBuilders::AddText;
using ui::UiBuilders::Node;

void BuildEnergyPopup(ui::PopupManager& manager) {
    ui::PopupFrame frame;
    auto& popup = ui::BuildPopupFrame<EnergyPopup>(manager, "EnergyPopup", "energy_popup_title", {900, 900},
                                                   false, frame);
    popup.closeButton = frame.close;
    RectTransform& message = Node("Message", *frame.body, {0, 80}, {760, 220});
    AddStaticLabel(message, 44, "energy_popup_message");
    RectTransform& shopNode = Node("Shop", *frame.body, {0, -280}, {520, 140});
    popup.shopButton = &AddButton(shopNode, "popups/button_green");
    AddStaticLabel(Node("Label", shopNode, {0, 0}, {480, 110}), 48, "energy_popup_shop");
}

void BuildShopPopup(ui::PopupManager& manager) {
    ui::PopupFrame frame;
    // The player keeps seeing the balance while shopping.
    auto& popup =
        ui::BuildPopupFrame<ShopPopup>(manager, "ShopPopup", "shop_title", {1000, 1600}, true, frame);
    popup.closeButton = frame.close;
}

void BuildNotEnoughHardCurrencyPopup(ui::PopupManager& manager) {
    ui::PopupFrame frame;
    auto& popup = ui::BuildPopupFrame<NotEnoughHardCurrencyPopup>(
        manager, "NotEnoughHardCurrencyPopup", "not_enough_title", {900, 900}, true, frame);
    popup.closeButton = frame.close;
    AddStaticLabel(Node("Message", *frame.body, {0, 160}, {760, 200}), 44, "not_enough_message");
    RectTransform& reward = Node("Reward", *frame.body, {0, -20}, {400, 100});
    AddImage(reward, "hud/hard_currency_icon", false);
    popup.amountLabel = &AddText(Node("Amount", reward, {0, 0}, {360, 90}), 56);
    RectTransform& watch = Node("Watch", *frame.body, {0, -260}, {520, 140});
    popup.watchButton = &AddButton(watch, "popups/button_green");
    AddStaticLabel(Node("Label", watch, {0, 0}, {480, 110}), 48, "not_enough_watch");
}

}  // namespace hw::shop
