/*
 * Builds the folding offer column in code, once per call, and hangs it on the game screen.
 * BuildList makes the frame: background, scrolling content, two toggles and a badge, all wired
 * into one CollapsibleListController. Each offer then gets a node under the content, a view and a
 * tracker that links the view to the list. A local Column carries the list, the content and the
 * growing set of trackers between these steps, and the trackers go to the state manager at the
 * end.
 */
#include "hud/OfferColumnBuilder.h"

#include <vector>

#include "hud/collapsible/CollapsibleListController.h"
#include "hud/collapsible/CollapsibleListItemTracker.h"
#include "hud/collapsible/CollapsibleViewsStateManager.h"
#include "hud/collapsible/NotificationIcon.h"
#include "hud/collapsible/RemoteConfigApplier.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "shop/offers/OfferHudButtonViews.h"
#include "shop/offers/OfferViewsBuilder.h"
#include "ui/screens/GameScreen.h"
#include "ui/views/NotificationCounter.h"
#include "ui/views/UiBuilders.h"

namespace hw::hud {

using core::PromoId;
using platform::GameObject;
using platform::RectTransform;
using ui::UiBuilders::AddBadge;
using ui::UiBuilders::AddButton;
using ui::UiBuilders::AddFade;
using ui::UiBuilders::AddImage;
using ui::UiBuilders::AddStaticLabel;
using ui::UiBuilders::AnchoredNode;
using ui::UiBuilders::Node;

namespace {

constexpr const char* kTable = "ShopTable";
constexpr const char* kSeenKey = "HudOfferColumn_Seen";
// The side of a square entry. EntryNode sizes the nodes with it and the list gets it as
// elementSize, so both stay in step.
constexpr float kElement = 130;
constexpr float kMargin = 5;
constexpr float kSpacing = 10;
constexpr float kWidth = 150;
constexpr float kToggleHeight = 50;
constexpr float kBadge = 40;

// Build-time state only. Its pointers refer to components that belong to the screen's objects, and
// it is gone when BuildOfferColumn returns.
struct Column {
    CollapsibleListController* list = nullptr;
    RectTransform* content = nullptr;
    std::vector<IListItemData*> trackers;
};

Column BuildList(ui::GameScreen& gameScreen) {
    // On the right between the trophy road and the ad offer, its top fixed: it grows downwards as it
    // unfolds, four buttons at most before it scrolls.
    RectTransform& container =
        AnchoredNode("OfferColumn", gameScreen.transform(), {1, 1}, {-40, -665}, {kWidth, 300});
    GameObject& column = container.gameObject();
    // Kept inactive while it is put together and switched on at the end, so the list does not go
    // live with half its fields empty.
    column.SetActive(false);
    auto& list = column.AddComponent<CollapsibleListController>();
    list.containerRectTransform = &container;
    list.canvasGroup = &column.AddComponent<platform::CanvasGroup>();
    RectTransform& background = Node("Background", container, {0, 0}, {kWidth, 300});
    // Stretching ties the background to the container, so it follows the column as that changes
    // height.
    platform::UiFactory::Stretch(background);
    list.backgroundImage = &AddImage(background, "hud/offer_column", false);
    background.gameObject().SetActive(false);
    list.scrollRect = &column.AddComponent<platform::ScrollRect>();
    RectTransform& viewport = platform::UiFactory::CreateNode("Viewport", &container);
    viewport.SetAnchors({0, 0}, {1, 1});
    // Leaves the foot free for the toggles: at the starting height of 300 the viewport gets the
    // upper 250.
    viewport.SetOffsetMin({0, kToggleHeight});
    viewport.SetOffsetMax({0, 0});
    // Cuts off entries that are scrolled or folded out of the viewport.
    viewport.gameObject().AddComponent<platform::RectMask2D>();
    RectTransform& content = platform::UiFactory::CreateNode("Content", &viewport);
    content.SetAnchors({0, 1}, {1, 1});
    // With the pivot on the top edge, a change in height moves only the bottom, so the first entry
    // stays where it is.
    content.SetPivot({0.5f, 1});
    list.scrollRect->SetViewport(&viewport);
    list.scrollRect->SetContent(&content);
    list.scrollRect->SetHorizontal(false);
    list.contentParent = &content;
    list.layoutGroup = &content.gameObject().AddComponent<platform::VerticalLayoutGroup>();
    // Content height is the entries plus spacing plus both margins: four entries take 4 * 130 + 3
    // * 10 + 2 * 5 = 560.
    list.layoutGroup->SetPadding({0, 0, kMargin, kMargin});
    list.layoutGroup->SetSpacing(kSpacing);
    list.layoutGroup->SetChildAlignment(platform::TextAnchor::UpperCenter);
    // The layout only places the entries; with control and expansion off they keep the size
    // EntryNode gave them.
    list.layoutGroup->SetChildControlHeight(false);
    list.layoutGroup->SetChildControlWidth(false);
    list.layoutGroup->SetChildForceExpandHeight(false);
    list.layoutGroup->SetChildForceExpandWidth(false);
    // Fits the content's height to the entries in the layout, which gives the scroll rect its
    // range.
    content.gameObject().AddComponent<platform::ContentSizeFitter>().SetVerticalFit(
        platform::ContentSizeFitter::FitMode::PreferredSize);
    list.elementSize = {kElement, kElement};
    // Must equal the strip left under the viewport, so both use kToggleHeight.
    list.additionalButtonHeight = kToggleHeight;
    // The two toggles share the column's foot: one shows while folded, the other while unfolded.
    RectTransform& unfold = AnchoredNode("Unfold", container, {0.5f, 0}, {0, 0}, {kWidth, kToggleHeight});
    list.toggleButtonCollapsed = &AddButton(unfold, "hud/offer_column_toggle");
    AddStaticLabel(Node("Label", unfold, {0, 0}, {kWidth, kToggleHeight}), 30, "offer_column_more", kTable);
    RectTransform& fold = AnchoredNode("Fold", container, {0.5f, 0}, {0, 0}, {kWidth, kToggleHeight});
    // Same place, size and picture as the unfold button; only the label differs.
    list.toggleButtonUncollapsed = &AddButton(fold, "hud/offer_column_toggle");
    AddStaticLabel(Node("Label", fold, {0, 0}, {kWidth, kToggleHeight}), 30, "offer_column_less", kTable);
    // The badge hangs out of the column's right edge over the toggle's corner, so its sign lies on neither
    // the toggle's label nor the last button.
    RectTransform& badge =
        AnchoredNode("Badge", container, {1, 0}, {kBadge - 4, kToggleHeight / 2}, {kBadge, kBadge});
    // The badge has two faces on the same spot, a "new" sign and a count.
    auto& icon = badge.gameObject().AddComponent<NotificationIcon>();
    RectTransform& newFace = Node("New", badge, {0, 0}, {kBadge, kBadge});
    AddImage(newFace, "hud/badge_new", false);
    icon.newIcon = &newFace.gameObject();
    RectTransform& countFace = Node("Count", badge, {0, 0}, {kBadge, kBadge});
    AddImage(countFace, "hud/badge", false);
    icon.notificationIcon = &countFace.gameObject();
    icon.notificationCounter =
        &ui::UiBuilders::AddText(Node("Label", countFace, {0, 0}, {kBadge - 4, kBadge - 4}), 24);
    // Both faces start hidden, so the badge shows nothing until one of them is turned on.
    newFace.gameObject().SetActive(false);
    countFace.gameObject().SetActive(false);
    list.notificationIcon = &icon;
    // Given its list before the column is switched on.
    column.AddComponent<RemoteConfigApplier>().list = &list;
    column.SetActive(true);
    // The tracker list starts empty; TrackEntry fills it, one pointer for each entry.
    return {&list, &content, {}};
}

// An offer button's entry in the column while its view is open, with its new mark (a tap marks it seen).
CollapsibleListItemTracker& TrackEntry(Column& column, RectTransform& node, ui::BaseView& view,
                                       PromoId promoId, int saveIndex, platform::Button* button,
                                       ui::NotificationCounter* counter) {
    // In the top left corner, clear of the entry's picture under it and its count on the right.
    RectTransform& mark = Node("New", node, {-43, 54}, {44, 22});
    // The mark is a child of the entry's node, so it moves with the entry when the list is laid
    // out.
    AddImage(mark, "hud/new_mark", false);
    AddStaticLabel(Node("Label", mark, {0, 0}, {44, 22}), 16, "offer_new", kTable);
    auto& tracker = node.gameObject().AddComponent<CollapsibleListItemTracker>();
    tracker.promoId = promoId;
    // Has to differ for each entry; BuildOfferColumn hands out 0 to 7.
    tracker.saveIndex = saveIndex;
    // The tracker sits on the entry's node but follows the view given here, which is also where
    // the caller keeps the returned tracker, as columnEntry.
    tracker.target = &view;
    tracker.controller = column.list;
    tracker.disableNewButton = button;
    tracker.newIcon = &mark.gameObject();
    // May be null for an entry without a count, as with the premium road.
    tracker.notificationCounter = counter;
    column.trackers.push_back(&tracker);
    return tracker;
}

RectTransform& EntryNode(Column& column, const char* name) {
    // The zero position is only a start, as the content's layout group places its children.
    return Node(name, *column.content, {0, 0}, {kElement, kElement});
}

// One simple offer button of the column: its picture and caption.
template <class View>
View& AddOfferButton(ui::GameScreen& gameScreen, Column& column, const char* name, PromoId promoId,
                     int saveIndex, const char* icon, const char* captionEntry) {
    // View must be a BaseView component with the members Button, Notification and columnEntry.
    RectTransform& node = EntryNode(column, name);
    auto& view = node.gameObject().AddComponent<View>();
    AddFade(view);
    view.Button = &AddButton(node, "hud/offer_button");
    AddImage(Node("Icon", node, {0, 12}, {56, 56}), icon, false);
    AddStaticLabel(Node("Label", node, {0, -46}, {kElement, 40}), 24, captionEntry, kTable);
    view.Notification = &AddBadge(node, 44, 26);
    // Starts at zero, so no count is claimed before the offer sets one.
    view.Notification->SetNotificationCount(0);
    // Button and Notification are passed as they are now, so both must be set before this call.
    view.columnEntry = &TrackEntry(column, node, view, promoId, saveIndex, view.Button, view.Notification);
    // Enters the view in the screen's own list of views.
    gameScreen.views.push_back(&view);
    return view;
}

}  // namespace

void BuildOfferColumn(ui::GameScreen& gameScreen) {
    // Comes first, since the entries are placed under the content it creates.
    Column column = BuildList(gameScreen);
    // The starter pack's and the house offer's entries take the kind of the pack or house on offer.
    RectTransform& pack = EntryNode(column, "StarterPackButton");
    auto& packView = shop::BuildStarterPackButton(gameScreen, pack);
    // The button and counter are read from the finished view, so each shop builder has to run
    // before its TrackEntry.
    packView.columnEntry = &TrackEntry(column, pack, packView, PromoId::WelcomePack, 0, packView.Button,
                                       packView.notificationCounter);
    RectTransform& house = EntryNode(column, "BuyHouseButton");
    auto& houseView = shop::BuildBuyHouseButton(gameScreen, house);
    houseView.columnEntry = &TrackEntry(column, house, houseView, PromoId::HouseOffer2, 1,
                                        houseView.BuyHouseButton, houseView.Notification);
    RectTransform& road = EntryNode(column, "TrophyRoadPremiumButton");
    auto& roadView = shop::BuildTrophyRoadPremiumButton(gameScreen, road);
    roadView.columnEntry =
        &TrackEntry(column, road, roadView, PromoId::TrophyRoad, 2, roadView.Button, nullptr);
    // The indexes run on from the three entries above; a further offer would take 8, leaving those
    // in use as they are.
    AddOfferButton<shop::RetroPackButtonView>(gameScreen, column, "RetroPackButton", PromoId::RetroPack, 3,
                                              "offers/retro_pack", "offer_retro_button");
    AddOfferButton<shop::AdBlockHudButtonView>(gameScreen, column, "AdBlockButton", PromoId::NoAds, 4,
                                               "offers/no_ads", "offer_no_ads_button");
    AddOfferButton<shop::HotOfferHudButtonView>(gameScreen, column, "HotOfferButton", PromoId::HotOffer, 5,
                                                "offers/hot_offer", "offer_hot_button");
    AddOfferButton<shop::RentX2HudButtonView>(gameScreen, column, "RentX2Button", PromoId::RentX2, 6,
                                              "offers/double_rent", "offer_rent_button");
    AddOfferButton<shop::JobOfferHudButtonView>(gameScreen, column, "JobOfferButton", PromoId::PremiumJob, 7,
                                                "offers/job_center", "offer_job_button");
    // Stays after the last entry: the trackers are handed over here, and one added later would not
    // be among them.
    auto& seen = column.list->gameObject().AddComponent<CollapsibleViewsStateManager>();
    seen.saveKey = kSeenKey;
    seen.itemTrackers = column.trackers;
}

}  // namespace hw::hud
