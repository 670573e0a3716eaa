/*
 * Builds popups and HUD buttons as trees of nodes and stores pointers to the parts that change
 * later in the views' public fields. Each popup function has BuildPopupFrame make the popup and
 * its frame, then hangs the content on the frame's body. Each HUD function adds its view to a node
 * that already exists and returns it. The order of creation matters, because among siblings a
 * later node is drawn over an earlier one. States that replace one another share a place, and all
 * but the first start hidden.
 */
#include "shop/offers/OfferViewsBuilder.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LocalizedString.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shop/ShopSettings.h"
#include "shop/offers/LocationPackPopup.h"
#include "shop/offers/OfferHudButtonViews.h"
#include "shop/offers/StarterPackOfferFullPopup.h"
#include "shop/offers/TrophyPremiumAdvertPopup.h"
#include "shop/offers/TrophyPremiumPopup.h"
#include "shop/popup/ShopOfferItemView.h"
#include "ui/graphics/UILinerGradient.h"
#include "ui/popups/PopupFrame.h"
#include "ui/screens/GameScreen.h"
#include "ui/views/ToolTipBuilder.h"
#include "ui/views/UiBuilders.h"

namespace hw::shop {

using platform::RectTransform;
using ui::UiBuilders::AddBadge;
using ui::UiBuilders::AddButton;
using ui::UiBuilders::AddFade;
using ui::UiBuilders::AddImage;
using ui::UiBuilders::AddStaticLabel;
using ui::UiBuilders::AddText;
using ui::UiBuilders::Node;

namespace {

constexpr const char* kTable = "ShopTable";

// A big button with a caption from the shop's table.
platform::Button& AddCaptionedButton(RectTransform& parent, const char* name, platform::Vector2 position,
                                     const char* sprite, const char* entry) {
    // The caption is a child of the button's node, so hiding or moving that node takes both along.
    // Its box is 40 narrower and 30 lower than the button, which keeps the text off the edges.
    RectTransform& node = Node(name, parent, position, {520, 140});
    platform::Button& button = AddButton(node, sprite);
    AddStaticLabel(Node("Label", node, {0, 0}, {480, 110}), 48, entry, kTable);
    return button;
}

// The take button's state and the "taken" state in its place, the latter hidden: returns the first.
template <class TPopup>
RectTransform& AddTakeStates(TPopup& popup, RectTransform& body, float y, float width, float availableHeight,
                             float takeY) {
    // TPopup must have the fields availableState, confirmButton and unavailableState. takeY counts
    // from the middle of the available block, not of the body, so the button stands at y + takeY.
    RectTransform& available = Node("Available", body, {0, y}, {width, availableHeight});
    popup.availableState = &available.gameObject();
    popup.confirmButton = &AddCaptionedButton(available, "Take", {0, takeY}, "popups/button_green", "shop_take");
    // The taken state is centred on the same y as the available one, so it appears in its place.
    // It is a sibling, not a child, and so can show while the available block is hidden.
    RectTransform& owned = Node("Owned", body, {0, y}, {width, 150});
    AddStaticLabel(owned, 44, "shop_offer_taken", kTable);
    popup.unavailableState = &owned.gameObject();
    // The popup starts with the take button showing; its own view state code swaps the two objects
    // later.
    owned.gameObject().SetActive(false);
    return available;
}

}  // namespace

void BuildStarterPackOfferPopup(ui::PopupManager& manager) {
    ui::PopupFrame frame;
    // The frame is filled by this call, so its close button, title and body can be used only from
    // here on.
    auto& popup = ui::BuildPopupFrame<StarterPackOfferFullPopup>(manager, "StarterPackOfferPopup", nullptr,
                                                                 {960, 1300}, true, frame);
    popup.closeButton = frame.close;
    AddStaticLabel(*frame.title, 60, "starter_pack_title", kTable);
    RectTransform& body = *frame.body;
    // The pack's looks, behind everything else of the body: its background ramp, the header band under
    // the title with its glare, and the glow behind the pack's picture.
    RectTransform& background = Node("Background", body, {0, 0}, body.sizeDelta());
    auto& gradient = background.gameObject().AddComponent<ui::UILinerGradient>();
    // The ramp covers the whole body, so it is kept from catching the pointer.
    gradient.SetRaycastTarget(false);
    popup.backgroundGradient = &gradient;
    background.SetAsFirstSibling();
    RectTransform& header = Node("HeaderLabel", body, frame.title->anchoredPosition(), {860, 80});
    // The band takes over the title's index and pushes the title one place on, so the title is
    // drawn over the band. Left at the end of the list, the band would hide it.
    header.SetSiblingIndex(frame.title->GetSiblingIndex());
    popup.headerLabelImage = &AddImage(header, "", false);
    // The glare is a child of the band, so its 24 is an offset from the band's middle and it
    // follows the band when that moves.
    popup.headerLabelGlareImage = &AddImage(Node("Glare", header, {0, 24}, {820, 20}), "", false);
    popup.headerLabelGlareImage->SetColor({1, 1, 1, 0.35f});
    popup.backGlowImage = &AddImage(Node("BackGlow", body, {0, 430}, {260, 180}), "", false);
    popup.iconImage = &AddImage(Node("Icon", body, {0, 430}, {200, 200}), "", false);
    // A label made with AddText is kept on the popup because its text is set later; a static label
    // takes its text from the table entry named here and needs no pointer.
    popup.DescriptionLabel = &AddText(Node("Description", body, {0, 280}, {860, 100}), 36);
    for (int day = 0; day < 3; ++day) {
        // The days are stacked from the top: day 0 lies at 130, day 1 at -60 and day 2 at -250. A
        // step of 190 with panels 170 high leaves a gap of 20.
        const float y = 130 - day * 190.0f;
        RectTransform& panel = Node("Day" + std::to_string(day + 1), body, {0, y}, {860, 170});
        StarterPackOfferFullPopup::DayData data;
        data.background = &AddImage(panel, "shop/day_panel", false);
        RectTransform& header = Node("Header", panel, {-330, 0}, {180, 150});
        data.header = &AddImage(header, "shop/day_header", false);
        AddStaticLabel(Node("Label", header, {0, 0}, {170, 140}), 38,
                       "starter_pack_day_" + std::to_string(day + 1), kTable);
        // The row is left empty here and only its root is kept, for the popup to put the day's
        // items in.
        data.itemsRoot = &BuildOfferItemRow(panel, "Items", {90, 0}, {640, 150});
        // The collected cover has the panel's full size and is made after the header and the item
        // row, so it lies over both once shown.
        RectTransform& done = Node("Collected", panel, {0, 0}, {860, 170});
        AddImage(done, "shop/day_collected", false);
        AddStaticLabel(Node("Label", done, {90, 0}, {400, 100}), 44, "starter_pack_collected", kTable);
        data.completedState = &done.gameObject();
        done.gameObject().SetActive(false);
        // The entries go in by day, so index 0 is the node named Day1. The struct is copied, which
        // is enough as its pointers refer to the nodes and not to the local.
        popup.daysData.push_back(data);
    }
    // The glow is made before the purchase block and so lies behind it. Its y of -500 matches the
    // button's, which is the block's -460 plus the button's own -40; move both together.
    RectTransform& glow = Node("PurchaseGlow", body, {0, -500}, {640, 190});
    AddImage(glow, "shop/starter_purchase_glow", false);
    popup.purchaseGlowView = &glow.gameObject();
    RectTransform& purchase = Node("Purchase", body, {0, -460}, {860, 260});
    popup.purchaseView = &purchase.gameObject();
    popup.purchaseButton =
        &AddCaptionedButton(purchase, "Take", {0, -40}, "popups/button_green", "shop_take");
    RectTransform& remain = Node("OfferTimer", body, {0, -360}, {600, 60});
    popup.remainTimerRoot = &remain.gameObject();
    AddStaticLabel(Node("Caption", remain, {-110, 0}, {360, 60}), 34, "starter_pack_ends_in", kTable);
    popup.remainTimeLabel = &AddText(Node("Time", remain, {170, 0}, {200, 60}), 36);
    // The collect and wait blocks stand exactly where the purchase block does. Only one of the
    // three should show at a time, so these two start hidden and the purchase block visible.
    RectTransform& collect = Node("Collect", body, {0, -460}, {860, 260});
    popup.collectView = &collect.gameObject();
    popup.collectButton =
        &AddCaptionedButton(collect, "CollectDay", {0, -40}, "popups/button_green", "starter_pack_collect");
    collect.gameObject().SetActive(false);
    RectTransform& wait = Node("Wait", body, {0, -460}, {860, 260});
    popup.timeToCollectView = &wait.gameObject();
    AddStaticLabel(Node("Caption", wait, {0, 40}, {760, 60}), 36, "starter_pack_next_day", kTable);
    popup.TimerLabel = &AddText(Node("Timer", wait, {0, -40}, {400, 80}), 56);
    wait.gameObject().SetActive(false);
    // The tooltip hangs on the popup's own rectangle, not on the body, and is built after
    // everything else.
    RectTransform& root = *popup.gameObject().GetComponent<RectTransform>();
    popup.ToolTipRoot = &root;
    popup.toolTip = &ui::BuildToolTip(root);
}

void BuildTrophyPremiumAdvertPopup(ui::PopupManager& manager) {
    ui::PopupFrame frame;
    auto& popup = ui::BuildPopupFrame<TrophyPremiumAdvertPopup>(manager, "TrophyPremiumAdvertPopup", nullptr,
                                                                {900, 1100}, true, frame);
    popup.closeButton = frame.close;
    AddStaticLabel(*frame.title, 56, "premium_road_title", kTable);
    RectTransform& body = *frame.body;
    AddImage(Node("Icon", body, {0, 300}, {220, 220}), "offers/premium_road", false);
    popup.descriptionLabel = &AddText(Node("Description", body, {0, 130}, {800, 110}), 38);
    popup.descriptionLocalized = platform::LocalizedString(kTable, "premium_road_advert_description");
    // The description names the headline's trophy points.
    popup.descriptionArg1 = std::to_string(ShopSettings::Instance().TrophyPremiumAvertData.Reward().itemCount);
    // A node of zero size draws nothing and serves only as a position for the tooltip.
    popup.tooltipOffset = &Node("TooltipPoint", body, {0, 60}, {0, 0});
    RectTransform& headline = Node("Headline", body, {0, 30}, {500, 80});
    AddImage(Node("Trophy", headline, {-120, 0}, {70, 70}), "hud/trophy_icon", false);
    popup.rewardLabel = &AddText(Node("Count", headline, {40, 0}, {220, 80}), 56);
    popup.itemsContainer = &BuildOfferItemRow(body, "Rewards", {0, -140}, {800, 200});
    // With takeY 0 the button, 140 high, sits in the middle of a block of 150, so the taken label
    // replaces it at the same height.
    AddTakeStates(popup, body, -390, 600, 150, 0);
}

void BuildTrophyPremiumPopup(ui::PopupManager& manager) {
    ui::PopupFrame frame;
    auto& popup = ui::BuildPopupFrame<TrophyPremiumPopup>(manager, "TrophyPremiumPopup", nullptr, {900, 900},
                                                          true, frame);
    popup.closeButton = frame.close;
    AddStaticLabel(*frame.title, 56, "premium_road_title", kTable);
    RectTransform& body = *frame.body;
    AddImage(Node("Icon", body, {0, 200}, {220, 220}), "offers/premium_road", false);
    AddStaticLabel(Node("Description", body, {0, 20}, {800, 110}), 38, "premium_road_description", kTable);
    // Only the point's position matters; it has no size and no picture.
    popup.tooltipOffset = &Node("TooltipPoint", body, {0, -50}, {0, 0});
    AddTakeStates(popup, body, -250, 600, 150, 0);
}

void BuildLocationPackPopup(ui::PopupManager& manager) {
    ui::PopupFrame frame;
    auto& popup = ui::BuildPopupFrame<LocationPackPopup>(manager, "LocationPackPopup", nullptr, {900, 1100},
                                                         true, frame);
    popup.closeButton = frame.close;
    AddStaticLabel(*frame.title, 56, "shop_house_offer_title", kTable);
    RectTransform& body = *frame.body;
    popup.headerLabelImage = &AddImage(Node("Header", body, {0, 330}, {520, 80}), "", false);
    popup.mainIconImage = &AddImage(Node("Icon", body, {0, 175}, {180, 180}), "", false);
    popup.descriptionLabel = &AddText(Node("Description", body, {0, 10}, {800, 110}), 38);
    // The block is 420 high to hold the reward row as well, and the row therefore disappears with
    // the button when the offer is taken. The button ends up at -330 in the body, from -250 and
    // -80, while the taken label is centred on -250.
    RectTransform& available = AddTakeStates(popup, body, -250, 800, 420, -80);
    RectTransform& reward = Node("Reward", available, {0, 110}, {500, 100});
    reward.SetAsFirstSibling();  // listed and drawn before the take button, as it reads
    popup.rewardIconImage = &AddImage(Node("Icon", reward, {-120, 0}, {80, 80}), "", false);
    popup.rewardAmountLabel = &AddText(Node("Amount", reward, {50, 0}, {260, 90}), 56);
}

StarterPackButtonView& BuildStarterPackButton(ui::GameScreen& gameScreen, RectTransform& node) {
    // The widths below follow the node's side. For a side of 120 the label band is 112 wide and
    // the timer 76; shifted by -12, the timer leaves 10 free on its left and 34 on its right.
    const float side = node.sizeDelta().x;
    auto& view = node.gameObject().AddComponent<StarterPackButtonView>();
    AddFade(view);
    view.Button = &AddButton(node, "hud/offer_button");
    // The picture stands between the column's new mark (top left) and the count (top right).
    RectTransform& base = Node("Base", node, {0, 18}, {52, 52});
    view.iconButton = &AddImage(base, "", false);
    view.baseView = &base.gameObject();
    // The has-reward picture has the same centre as the base one, and its glare is a child, so
    // switching this one object shows or hides both.
    RectTransform& reward = Node("HasReward", node, {0, 18}, {56, 56});
    view.iconHasRewardButton = &AddImage(reward, "", false);
    AddImage(Node("Glare", reward, {0, 0}, {56, 56}), "hud/offer_glare", false);
    view.hasRewardView = &reward.gameObject();
    reward.gameObject().SetActive(false);
    // The pack's label band with the caption over it, and the shine that glares once a day is ready.
    view.labelButton = &AddImage(Node("LabelBack", node, {0, -20}, {side - 8, 28}), "", false);
    AddStaticLabel(Node("Label", node, {0, -20}, {side - 8, 28}), 22, "starter_pack_button", kTable);
    // The shine comes after the band and the caption and so lies over both. It covers the band's
    // top edge: the band reaches from -34 to -6 and the shine from -12 to -6.
    view.glareLabelButton = &AddImage(Node("LabelGlare", node, {0, -9}, {side - 16, 6}), "", false);
    // It starts invisible because the view's glare fades up from alpha 0.
    view.glareLabelButton->SetColor(view.glareLabelButton->color().WithAlpha(0));
    // Narrower than the button: the column's badge sits on its lower right corner.
    view.featureBuyTimeLabel = &AddText(Node("Timer", node, {-12, -46}, {side - 44, 26}), 18);
    view.notificationCounter = &AddBadge(node, 44, 26);
    // The screen is given a plain pointer; the view itself is a component of the node's object.
    gameScreen.views.push_back(&view);
    return view;
}

TrophyRoadPremiumHudButtonView& BuildTrophyRoadPremiumButton(ui::GameScreen& gameScreen,
                                                             RectTransform& node) {
    const float side = node.sizeDelta().x;
    // This button has no countdown and no badge, so the view's Notification stays null, which that
    // field allows.
    auto& view = node.gameObject().AddComponent<TrophyRoadPremiumHudButtonView>();
    AddFade(view);
    view.Button = &AddButton(node, "hud/offer_button");
    AddImage(Node("Icon", node, {0, 12}, {56, 56}), "offers/premium_road", false);
    AddStaticLabel(Node("Label", node, {0, -46}, {side, 40}), 24, "premium_road_button", kTable);
    gameScreen.views.push_back(&view);
    return view;
}

BuyHouseButtonView& BuildBuyHouseButton(ui::GameScreen& gameScreen, RectTransform& node) {
    const float side = node.sizeDelta().x;
    auto& view = node.gameObject().AddComponent<BuyHouseButtonView>();
    AddFade(view);
    view.BuyHouseButton = &AddButton(node, "hud/offer_button");
    view.buttonImage = &AddImage(Node("Icon", node, {0, 18}, {52, 52}), "", false);
    // The caption is a child of the label picture here and moves with it, while the starter pack's
    // band and caption are siblings that must be moved together.
    RectTransform& label = Node("Label", node, {0, -20}, {side - 20, 28});
    view.labelImage = &AddImage(label, "", false);
    AddStaticLabel(Node("Caption", label, {0, 0}, {side - 20, 28}), 20, "shop_house_offer_title", kTable);
    // Narrower than the button: the column's badge sits on its lower right corner.
    view.timeLabel = &AddText(Node("Timer", node, {-12, -46}, {side - 44, 26}), 18);
    // The badge is made last, so it is drawn over the picture, the label and the timer.
    view.Notification = &AddBadge(node, 44, 26);
    gameScreen.views.push_back(&view);
    return view;
}

}  // namespace hw::shop
