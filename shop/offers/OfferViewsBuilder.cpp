#include "shop/offers/OfferViewsBuilder.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shop/offers/OfferHudButtonViews.h"
#include "shop/offers/StarterPackOfferFullPopup.h"
#include "shop/offers/TrophyPremiumAdvertPopup.h"
#include "shop/popup/ShopOfferItemView.h"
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
using ui::UiBuilders::AnchoredNode;
using ui::UiBuilders::Node;

namespace {

constexpr const char* kTable = "ShopTable";
const platform::Vector2 kRight{1, 0.5f};

// A big button with a caption from the shop's table.
platform::Button& AddCaptionedButton(RectTransform& parent, const char* name, platform::Vector2 position,
                                     const char* sprite, const char* entry) {
    RectTransform& node = Node(name, parent, position, {520, 140});
    platform::Button& button = AddButton(node, sprite);
    AddStaticLabel(Node("Label", node, {0, 0}, {480, 110}), 48, entry, kTable);
    return button;
}

// One HUD offer button on the right edge, under the folded offer column: its picture, caption and a
// countdown.
RectTransform& AddHudOfferButton(ui::GameScreen& gameScreen, const char* name, float y) {
    return AnchoredNode(name, gameScreen.transform(), kRight, {-40, y}, {190, 190});
}

}  // namespace

void BuildStarterPackOfferPopup(ui::PopupManager& manager) {
    ui::PopupFrame frame;
    auto& popup = ui::BuildPopupFrame<StarterPackOfferFullPopup>(manager, "StarterPackOfferPopup", nullptr,
                                                                 {960, 1300}, true, frame);
    popup.closeButton = frame.close;
    AddStaticLabel(*frame.title, 60, "starter_pack_title", kTable);
    RectTransform& body = *frame.body;
    popup.iconImage = &AddImage(Node("Icon", body, {0, 430}, {200, 200}), "", false);
    popup.DescriptionLabel = &AddText(Node("Description", body, {0, 280}, {860, 100}), 36);
    for (int day = 0; day < 3; ++day) {
        const float y = 130 - day * 190.0f;
        RectTransform& panel = Node("Day" + std::to_string(day + 1), body, {0, y}, {860, 170});
        StarterPackOfferFullPopup::DayData data;
        data.background = &AddImage(panel, "shop/day_panel", false);
        RectTransform& header = Node("Header", panel, {-330, 0}, {180, 150});
        data.header = &AddImage(header, "shop/day_header", false);
        AddStaticLabel(Node("Label", header, {0, 0}, {170, 140}), 38,
                       "starter_pack_day_" + std::to_string(day + 1), kTable);
        data.itemsRoot = &BuildOfferItemRow(panel, "Items", {90, 0}, {640, 150});
        RectTransform& done = Node("Collected", panel, {0, 0}, {860, 170});
        AddImage(done, "shop/day_collected", false);
        AddStaticLabel(Node("Label", done, {90, 0}, {400, 100}), 44, "starter_pack_collected", kTable);
        data.completedState = &done.gameObject();
        done.gameObject().SetActive(false);
        popup.daysData.push_back(data);
    }
    RectTransform& purchase = Node("Purchase", body, {0, -460}, {860, 260});
    popup.purchaseView = &purchase.gameObject();
    popup.purchaseButton =
        &AddCaptionedButton(purchase, "Take", {0, -40}, "popups/button_green", "shop_take");
    RectTransform& remain = Node("OfferTimer", body, {0, -360}, {600, 60});
    popup.remainTimerRoot = &remain.gameObject();
    AddStaticLabel(Node("Caption", remain, {-110, 0}, {360, 60}), 34, "starter_pack_ends_in", kTable);
    popup.remainTimeLabel = &AddText(Node("Time", remain, {170, 0}, {200, 60}), 36);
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
    AddStaticLabel(Node("Description", body, {0, 130}, {800, 110}), 38, "premium_road_description", kTable);
    RectTransform& headline = Node("Headline", body, {0, 30}, {500, 80});
    AddImage(Node("Trophy", headline, {-120, 0}, {70, 70}), "hud/trophy_icon", false);
    popup.rewardLabel = &AddText(Node("Count", headline, {40, 0}, {220, 80}), 56);
    popup.itemsContainer = &BuildOfferItemRow(body, "Rewards", {0, -140}, {800, 200});
    RectTransform& available = Node("Available", body, {0, -390}, {600, 150});
    popup.availableState = &available.gameObject();
    popup.confirmButton = &AddCaptionedButton(available, "Take", {0, 0}, "popups/button_green", "shop_take");
    RectTransform& owned = Node("Owned", body, {0, -390}, {600, 150});
    AddStaticLabel(owned, 44, "shop_offer_taken", kTable);
    popup.unavailableState = &owned.gameObject();
    owned.gameObject().SetActive(false);
}

void BuildStarterPackButton(ui::GameScreen& gameScreen) {
    RectTransform& node = AddHudOfferButton(gameScreen, "StarterPackButton", -10);
    auto& view = node.gameObject().AddComponent<StarterPackButtonView>();
    AddFade(view);
    view.Button = &AddButton(node, "hud/offer_button");
    RectTransform& base = Node("Base", node, {0, 20}, {120, 120});
    view.iconButton = &AddImage(base, "", false);
    view.baseView = &base.gameObject();
    RectTransform& reward = Node("HasReward", node, {0, 20}, {130, 130});
    view.iconHasRewardButton = &AddImage(reward, "", false);
    AddImage(Node("Glare", reward, {0, 0}, {150, 150}), "hud/offer_glare", false);
    view.hasRewardView = &reward.gameObject();
    reward.gameObject().SetActive(false);
    AddStaticLabel(Node("Label", node, {0, -45}, {190, 50}), 30, "starter_pack_button", kTable);
    view.featureBuyTimeLabel = &AddText(Node("Timer", node, {0, -85}, {200, 44}), 30);
    view.notificationCounter = &AddBadge(node, 60, 32);
    gameScreen.views.push_back(&view);
}

void BuildTrophyRoadPremiumButton(ui::GameScreen& gameScreen) {
    RectTransform& node = AddHudOfferButton(gameScreen, "TrophyRoadPremiumButton", -240);
    auto& view = node.gameObject().AddComponent<TrophyRoadPremiumHudButtonView>();
    AddFade(view);
    view.Button = &AddButton(node, "hud/offer_button");
    AddImage(Node("Icon", node, {0, 20}, {120, 120}), "offers/premium_road", false);
    AddStaticLabel(Node("Label", node, {0, -55}, {190, 50}), 30, "premium_road_button", kTable);
    gameScreen.views.push_back(&view);
}

void BuildBuyHouseButton(ui::GameScreen& gameScreen) {
    RectTransform& node = AddHudOfferButton(gameScreen, "BuyHouseButton", -470);
    auto& view = node.gameObject().AddComponent<BuyHouseButtonView>();
    AddFade(view);
    view.BuyHouseButton = &AddButton(node, "hud/offer_button");
    view.buttonImage = &AddImage(Node("Icon", node, {0, 20}, {120, 120}), "", false);
    view.labelImage = &AddImage(Node("Label", node, {0, -45}, {170, 50}), "", false);
    view.timeLabel = &AddText(Node("Timer", node, {0, -85}, {200, 44}), 30);
    view.Notification = &AddBadge(node, 60, 32);
    gameScreen.views.push_back(&view);
}

}  // namespace hw::shop
