/*
 * Builds one skin card as a tree of UI nodes, records those nodes and the sprite names in a view
 * component on the card, then adds to the same node the controller that works on that view.
 * Control makes the buttons at the card's foot, which share one place and size. The controller is
 * handed back with its services but without a skin, so the caller still has to call Initialize on
 * it.
 */
#include "house/ui/FurniturePreviewViewControllerFactory.h"

#include "house/ui/FurniturePreviewView.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LocalizedString.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/views/UiBuilders.h"

namespace hw::house {

using namespace hw::platform;
using ui::UiBuilders::AddButton;
using ui::UiBuilders::AddImage;
using ui::UiBuilders::AddStaticLabel;
using ui::UiBuilders::AddText;
using ui::UiBuilders::Node;

namespace {

// A control at the card's foot with its label.
Button& Control(RectTransform& card, const char* name, const char* sprite, Text*& label) {
    // Equip and the three buy buttons get this same spot and size, as does the Equipped node, so
    // they overlap whenever more than one of them is active.
    RectTransform& node = Node(name, card, {0, -140}, {240, 80});
    Button& button = AddButton(node, sprite);
    // The label goes out through the reference, so the caller's pointer is already set when
    // Control returns.
    label = &AddText(Node("Label", node, {0, 0}, {220, 70}), 36);
    return button;
}

}  // namespace

FurniturePreviewViewController* FurniturePreviewViewControllerFactory::Create(Transform& parent) {
    RectTransform& card = Node("Card", parent, {0, 0}, {kCardWidth, kCardHeight});
    FurniturePreviewView& view = card.gameObject().AddComponent<FurniturePreviewView>();
    view.normalSprite = "furniture/card";
    view.lockedSprite = "furniture/card_locked";
    view.rvStateSprite = "furniture/card_video";
    view.rvSprite = "furniture/video";
    view.adsSkipTicketSprite = "furniture/ticket";
    view.enoughMoneyButtonSprite = "popups/button_green";
    view.notEnoughMoneyButtonSprite = "popups/button_grey";
    view.backgroundImage = &AddImage(card, view.normalSprite, false);

    // 16 units larger than the card both ways, 296 by 396, which leaves a rim of 8 on each side.
    RectTransform& selected = Node("Selected", card, {0, 0}, {kCardWidth + 16, kCardHeight + 16});
    AddImage(selected, "furniture/card_selected", false);
    selected.SetAsFirstSibling();
    view.selectedView = &selected.gameObject();

    // The skin's name, then its picture, then the control at the foot.
    view.nameLabel = &AddText(Node("Name", card, {0, 140}, {260, 50}), 32);
    RectTransform& preview = Node("Preview", card, {0, 20}, {240, 190});
    view.SelectButton = &AddButton(preview, "");
    // The picture is the Image on the select button's own node, so it can be looked up only after
    // AddButton has run.
    view.previewImage = preview.gameObject().GetComponent<Image>();

    RectTransform& equipped = Node("Equipped", card, {0, -140}, {240, 80});
    AddStaticLabel(equipped, 36, "furniture_equipped", "FurnitureTable");
    view.equipImage = &equipped.gameObject();

    view.EquipButton = &Control(card, "Equip", "popups/button_blue", view.EquipLabelInButton);
    view.EquipLabelInButton->SetText(
        LocalizedString("FurnitureTable", "furniture_equip").GetLocalizedString());
    view.BuyMoneyButton = &Control(card, "BuyMoney", "popups/button_green", view.costLabel);
    view.BuyHardCurrencyButton = &Control(card, "BuyHardCurrency", "popups/button_green", view.hcCostLabel);
    Text* videoLabel = nullptr;
    view.BuyRewardVideoButton = &Control(card, "BuyVideo", "popups/button_green", videoLabel);
    view.videoRewardText = videoLabel;
    // A second text over the same button, with fixed wording for a single video; the button's own
    // label, videoRewardText, is there for the other counts.
    RectTransform& one = Node("OneVideo", view.BuyRewardVideoButton->transform(), {0, 0}, {220, 70});
    AddStaticLabel(one, 36, "furniture_one_video", "FurnitureTable");
    view.oneVideoRewardText = &one.gameObject();
    view.rvImage = &AddImage(Node("VideoIcon", view.BuyRewardVideoButton->transform(), {-90, 0}, {50, 50}),
                             view.rvSprite, false);
    RectTransform& noVideo = Node("NoVideo", view.BuyRewardVideoButton->transform(), {0, 0}, {240, 80});
    AddImage(noVideo, "furniture/no_video", false);
    view.NoRvButton = &noVideo.gameObject();

    // Same place and size as the preview, so the lock covers the picture exactly.
    RectTransform& locked = Node("Locked", card, {0, 20}, {240, 190});
    AddImage(locked, "furniture/lock", false);
    view.LockedObject = &locked.gameObject();
    // 380 / 2 + 40 gives 230, which is 40 past the card's upper edge.
    view.tooltipLabel = &AddText(Node("Tooltip", card, {0, kCardHeight / 2 + 40}, {420, 70}), 30);

    FurniturePreviewViewController& controller =
        card.gameObject().AddComponent<FurniturePreviewViewController>();
    controller.furniturePreviewView = &view;
    // Construct takes the services by value, so the factory keeps its own set for the next card
    // while the purchase object stays shared.
    controller.Construct(services_);
    return &controller;
}

}  // namespace hw::house
