/*
 * Assembles the farm's five popups in code as trees of UI nodes and stores pointers to the working
 * nodes in each popup's own fields. Four builders receive a root object, stretch it and let
 * AddFrame add the dimmer, body, close button and popup component before they place their own
 * content. The seed builder makes its own root under the popup manager and registers the popup
 * there. Positions are offsets from the parent's centre with y growing upwards, so content has to
 * stay within half the parent's size each way.
 */
#include "farm/fields/FarmPopupsBuilder.h"

#include "farm/fields/FarmPopupFrame.h"

#include <string>

#include "farm/fields/barn/StoragePopup.h"
#include "farm/fields/expansion/PlotExpansionPopup.h"
#include "farm/fields/plots/PlotUpgradePopup.h"
#include "farm/fields/plots/RemoveGrowingPlotConfirmPopup.h"
#include "farm/fields/plots/SetupGrowObjectPopup.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "ui/popups/PopupManager.h"
#include "ui/views/PopupShowable.h"
#include "ui/views/UiBuilders.h"

namespace hw::farm {

using platform::Button;
using platform::Color;
using platform::GameObject;
using platform::RectTransform;
using platform::Vector2;
using ui::UiBuilders::AddButton;
using ui::UiBuilders::AddImage;
using ui::UiBuilders::AddStaticLabel;
using ui::UiBuilders::AddText;
using ui::UiBuilders::Node;

using FarmPopupFrame::AddFrame;
using FarmPopupFrame::Frame;
using FarmPopupFrame::kTable;
using FarmPopupFrame::StretchedRoot;

namespace {

// The Seeds node has room for two rows of three. A seventh card, i = 6, would land at y = 170 - 2
// * 340 = -510, below the node's bottom edge at -350.
constexpr int kSeedCards = 6;
// Ten rows fill the list: the last, i = 9, sits at y = 520 - 9 * 115 = -515 and ends at -567.5,
// just inside the list's edge at -575.
constexpr int kBarnRows = 10;

// A wide green button with a price label and a coin of the given kind.
Button& PriceButton(RectTransform& parent, const char* name, Vector2 at, const char* icon,
                    platform::Text*& label) {
    RectTransform& node = Node(name, parent, at, {420, 130});
    Button& button = AddButton(node, "popups/button_green");
    // The icon spans x -152 to -88 and the price -80 to 160, which leaves 8 between them; a wider
    // price field has to grow to the right.
    AddImage(Node("Icon", node, {-120, 0}, {64, 64}), icon, false);
    // Writes through the reference parameter, so the caller's own field, such as a popup's
    // priceLabel, is set by the same call that returns the button.
    label = &AddText(Node("Price", node, {40, 0}, {240, 100}), 52);
    return button;
}

}  // namespace

void BuildPlotUpgradePopup(GameObject& root, const nlohmann::json*) {
    // The dimmer stretches to its parent, so it covers the screen only because the root itself is
    // stretched first.
    StretchedRoot(root);
    Frame frame;
    // AddFrame fills frame; its body and close pointers are null until the call returns, so
    // nothing may use them earlier.
    auto& popup = AddFrame<PlotUpgradePopup>(root, {900, 760}, "farm_upgrade_title", frame);
    popup.closeButton = frame.close;
    popup.levelLabel = &AddText(Node("Level", *frame.body, {0, 130}, {760, 80}), 44);
    popup.speedLabel = &AddText(Node("Speed", *frame.body, {0, 30}, {760, 80}), 40);
    popup.buyButton = &PriceButton(*frame.body, "Buy", {0, -220}, "hud/hard_currency_icon", popup.priceLabel);
}

void BuildRemoveGrowingPlotConfirmPopup(GameObject& root, const nlohmann::json*) {
    StretchedRoot(root);
    Frame frame;
    auto& popup = AddFrame<RemoveGrowingPlotConfirmPopup>(root, {900, 640}, "farm_remove_title", frame);
    popup.cancelButton = frame.close;
    popup.messageLabel =
        &AddStaticLabel(Node("Message", *frame.body, {0, 60}, {760, 200}), 40, "farm_remove_text", kTable);
    // Confirm and Cancel mirror each other: at x -200 and 200 with a width of 340 they span -370
    // to -30 and 30 to 370, leaving 60 between them.
    RectTransform& confirm = Node("Confirm", *frame.body, {-200, -200}, {340, 120});
    popup.confirmButton = &AddButton(confirm, "popups/button_red");
    AddStaticLabel(Node("Label", confirm, {0, 0}, {320, 100}), 44, "farm_remove_confirm", kTable);
    RectTransform& cancel = Node("Cancel", *frame.body, {200, -200}, {340, 120});
    Button& keep = AddButton(cancel, "popups/button_green");
    AddStaticLabel(Node("Label", cancel, {0, 0}, {320, 100}), 44, "farm_remove_cancel", kTable);
    // Both the corner and the keep button leave the plot as it is.
    popup.cancelButton = &keep;
    // The popup has one cancelButton field, so the corner click is passed on to the green button
    // and its listeners hear both. Capturing keep by reference binds the Button itself, not the
    // local name, so the listener outlives this function as long as that button exists.
    frame.close->onClick().AddListener([&keep] { keep.onClick().Invoke(); });
}

void BuildPlotExpansionPopup(GameObject& root, const nlohmann::json*) {
    StretchedRoot(root);
    Frame frame;
    // The null entry makes AddFrame leave out its fixed title; this popup adds a title label of
    // its own whose text can be set later.
    auto& popup = AddFrame<PlotExpansionPopup>(root, {900, 820}, nullptr, frame);
    popup.closeButton = frame.close;
    popup.titleLabel = &AddText(Node("Title", *frame.body, {0, 330}, {700, 90}), 56);
    AddImage(Node("Picture", *frame.body, {0, 120}, {420, 200}), "farm/expansion_picture", false);
    popup.messageLabel = &AddText(Node("Message", *frame.body, {0, -70}, {760, 120}), 40);
    popup.buyButton = &PriceButton(*frame.body, "Buy", {0, -270}, "hud/hard_currency_icon", popup.priceLabel);
}

void BuildStoragePopup(GameObject& root, const nlohmann::json*) {
    StretchedRoot(root);
    Frame frame;
    auto& popup = AddFrame<StoragePopup>(root, {1000, 1500}, "farm_barn_title", frame);
    popup.closeButton = frame.close;
    popup.capacityLabel = &AddText(Node("Capacity", *frame.body, {0, 580}, {500, 70}), 44);
    RectTransform& list = Node("Items", *frame.body, {0, -60}, {900, 1150});
    for (int i = 0; i < kBarnRows; ++i) {
        // Rows are 105 high on a step of 115, so 10 stays free between neighbours: i = 0 sits at y
        // 520, i = 1 at 405.
        RectTransform& rowNode = Node("Item" + std::to_string(i), list, {0, 520 - i * 115.0f}, {880, 105});
        AddImage(rowNode, "farm/barn_row", false);
        auto& row = rowNode.gameObject().AddComponent<StorageItemView>();
        row.icon = &AddImage(Node("Icon", rowNode, {-385, 0}, {80, 80}), "farm/crop_potato", false);
        row.nameLabel = &AddText(Node("Name", rowNode, {-190, 0}, {280, 80}), 38);
        row.countLabel = &AddText(Node("Count", rowNode, {40, 0}, {140, 80}), 38);
        row.priceLabel = &AddText(Node("Price", rowNode, {190, 0}, {140, 80}), 38);
        RectTransform& select = Node("Select", rowNode, {355, 0}, {150, 85});
        row.SelectButton = &AddButton(select, "popups/button_green");
        AddStaticLabel(Node("Label", select, {0, 0}, {140, 70}), 34, "farm_barn_sell", kTable);
        row.MaskRect = &rowNode;
        // Rows start hidden and are stored from top to bottom, so items[i] is the row at position
        // i.
        rowNode.gameObject().SetActive(false);
        popup.items.push_back(&row);
    }
    // Unlike the rows and the sale panel, this notice is left active, so a barn whose rows are all
    // still hidden shows it.
    RectTransform& empty = Node("Empty", *frame.body, {0, 200}, {800, 120});
    AddStaticLabel(empty, 42, "farm_barn_empty", kTable);
    popup.emptyLabel = &empty.gameObject();

    // The sale sits over the list, at the bottom of the barn.
    RectTransform& saleNode = Node("Sale", *frame.body, {0, -480}, {940, 420});
    AddImage(saleNode, "popups/body", true);
    auto& sale = saleNode.gameObject().AddComponent<SellMiniPopupView>();
    sale.nameLabel = &AddText(Node("Name", saleNode, {0, 150}, {600, 70}), 44);
    // Minus and Plus share this shape; at x -230 and 230 each stays 75 clear of the quantity
    // field, which spans -100 to 100.
    auto stepButton = [&saleNode](const char* name, float x, const char* sign) -> Button& {
        RectTransform& node = Node(name, saleNode, {x, 40}, {110, 110});
        Button& button = AddButton(node, "farm/step_button");
        AddText(Node("Label", node, {0, 0}, {100, 100}), 60).SetText(sign);
        return button;
    };
    sale.MinusButton = &stepButton("Minus", -230, "-");
    sale.quantityLabel = &AddText(Node("Quantity", saleNode, {0, 40}, {200, 100}), 60);
    sale.PlusButton = &stepButton("Plus", 230, "+");
    RectTransform& sell = Node("Sell", saleNode, {-110, -120}, {420, 120});
    sale.SellButton = &AddButton(sell, "popups/button_green");
    AddStaticLabel(Node("Label", sell, {-90, 0}, {200, 100}), 44, "farm_barn_sell", kTable);
    // The total sits on the sell button itself, beside the caption: the caption ends at x = 10,
    // where the total begins.
    sale.totalLabel = &AddText(Node("Total", sell, {100, 0}, {180, 100}), 44);
    RectTransform& back = Node("Close", saleNode, {310, -120}, {180, 110});
    sale.CloseButton = &AddButton(back, "hud/counter_back");
    AddStaticLabel(Node("Label", back, {0, 0}, {170, 100}), 36, "farm_barn_sale_close", kTable);
    popup.SellMiniPopup = &sale;
    saleNode.gameObject().SetActive(false);
}

void BuildSeedPopup(ui::PopupManager& manager) {
    RectTransform& root = platform::UiFactory::CreateNode("SetupGrowObjectPopup", &manager.transform());
    platform::UiFactory::Stretch(root);
    GameObject& obj = root.gameObject();
    // Switched off before any component is added, so the popup is put together on an inactive
    // object and does not appear while being built.
    obj.SetActive(false);
    Frame frame;
    auto& popup = AddFrame<SetupGrowObjectPopup>(obj, {1000, 900}, "farm_seeds_title", frame);
    popup.closeButton = frame.close;
    popup.TooltipTarget = &Node("TooltipPoint", *frame.body, {0, 420}, {10, 10});
    RectTransform& seeds = Node("Seeds", *frame.body, {0, -40}, {940, 700});
    for (int i = 0; i < kSeedCards; ++i) {
        // Column is i % 3 and row is i / 3 in whole numbers, so the division must come before the
        // cast. For i = 4 that gives column 1 and row 1: x = 0, y = -170.
        const float x = -310.0f + static_cast<float>(i % 3) * 310.0f;
        const float y = 170.0f - static_cast<float>(i / 3) * 340.0f;
        RectTransform& cardNode = Node("Seed" + std::to_string(i), seeds, {x, y}, {290, 320});
        auto& card = cardNode.gameObject().AddComponent<UIGrowObjectView>();
        card.RootTransform = &cardNode;
        card.button = &AddButton(cardNode, "farm/seed_card");
        card.icon = &AddImage(Node("Icon", cardNode, {0, 70}, {130, 130}), "farm/crop_potato", false);
        card.nameLabel = &AddText(Node("Name", cardNode, {0, -25}, {270, 56}), 36, Color::Black());
        card.priceLabel = &AddText(Node("Price", cardNode, {-65, -90}, {130, 56}), 34, Color::Black());
        card.timeLabel = &AddText(Node("Time", cardNode, {65, -90}, {130, 56}), 34, Color::Black());
        // Covers the whole card and is created after the icon and labels so that it lies over
        // them. It is left active, so a card looks locked until lockedLook is switched off.
        RectTransform& locked = Node("Locked", cardNode, {0, 0}, {290, 320});
        AddImage(locked, "farm/seed_locked", false);
        AddStaticLabel(Node("Label", locked, {0, 60}, {270, 60}), 32, "farm_seed_locked", kTable);
        card.lockedLook = &locked.gameObject();
        card.handTooltipTarget = &Node("HandPoint", cardNode, {0, 0}, {10, 10});
        popup.cards.push_back(&card);
    }
    // Registered last, when the cards and buttons are already wired.
    manager.popups.push_back(&popup);
}

}  // namespace hw::farm
