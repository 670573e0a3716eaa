#include "game/LocationsInstaller.h"

#include <string>

#include "core/economy/MoneyController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TemplateRegistry.h"
#include "platform/runtime/ContainerBuilder.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "progression/TrophyRoadController.h"
#include "ui/graphics/UILinerGradient.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/GameScreen.h"
#include "ui/screens/ScreenManager.h"
#include "ui/views/CanvasGroupShowable.h"
#include "ui/views/NotificationCounter.h"
#include "ui/views/UiBuilders.h"
#include "work/DoubleRentController.h"
#include "work/locations/LocationsButtonView.h"
#include "work/locations/LocationsButtonViewController.h"
#include "work/locations/LocationsPointInfoView.h"
#include "work/locations/LocationsPointView.h"
#include "work/locations/LocationsPopup.h"
#include "work/locations/LocationsPopupController.h"
#include "work/rent/RentHouseView.h"
#include "work/rent/RentIncomeContainer.h"

namespace hw::game {

using platform::RectTransform;
using ui::UiBuilders::AddButton;
using ui::UiBuilders::AddStaticLabel;
using ui::UiBuilders::AddText;
using ui::UiBuilders::AnchoredNode;
constexpr auto& Centred = ui::UiBuilders::Node;

void InstallLocationsSceneServices(platform::ContainerBuilder& builder) {
    builder.Register<work::RentIncomeContainer>(platform::Lifetime::Singleton)
        .AsSelf()
        .As<work::IRentIncomeContainer>();
    builder.Register<work::LocationsPopupController>(platform::Lifetime::Singleton);
    builder.Register<work::LocationsButtonViewController>(platform::Lifetime::Singleton);
    builder.RegisterBuildCallback([](platform::IObjectResolver& resolver) {
        resolver.Resolve<work::LocationsButtonViewController>()->Initialize();
    });
}

void BuildLocationsButton(ui::GameScreen& gameScreen) {
    RectTransform& node = ui::UiBuilders::AnchoredNode("LocationsButton", gameScreen.transform(), {0, 0.5f},
                                                       {40, -440}, {200, 200});
    auto& view = node.gameObject().AddComponent<work::LocationsButtonView>();
    auto& group = node.gameObject().AddComponent<platform::CanvasGroup>();
    auto& showable = node.gameObject().AddComponent<ui::CanvasGroupShowable>();
    showable.canvasGroup = &group;
    view.showable = &showable;
    view.Button = &AddButton(node, "hud/locations_button");
    AddStaticLabel(Centred("Label", node, {0, -60}, {200, 60}), 36, "locations_button");
    RectTransform& badge = ui::UiBuilders::AnchoredNode("Badge", node, {1, 1}, {0, 0}, {70, 70});
    auto& counter = badge.gameObject().AddComponent<ui::NotificationCounter>();
    counter.counterLabel = &AddText(badge, 36);
    view.notificationCounter = &counter;
    view.SetNotificationActivity(0);
    gameScreen.views.push_back(&view);
}

void BuildRentHouseView(ui::GameScreen& gameScreen) {
    RectTransform& node =
        ui::UiBuilders::AnchoredNode("RentHouse", gameScreen.transform(), {0.5f, 0}, {0, 160}, {1040, 420});
    // Under the rest of the game screen: the tooltip and the tutorial's hand show over it.
    node.SetAsFirstSibling();
    auto& view = node.gameObject().AddComponent<work::RentHouseView>();
    auto& group = node.gameObject().AddComponent<platform::CanvasGroup>();
    auto& showable = node.gameObject().AddComponent<ui::CanvasGroupShowable>();
    showable.canvasGroup = &group;
    view.showable = &showable;
    view.houseNameLocalized = platform::LocalizedString("RentTable", "rent_hud_house");
    view.collectButtonLocalized = platform::LocalizedString("RentTable", "rent_hud_collect");
    view.incomeFormat = "+{0}/h";
    RectTransform& panel = Centred("Panel", node, {0, 110}, {1040, 200});
    ui::UiBuilders::AddImage(panel, "popups/row", false);
    view.houseNameLabel = &AddText(Centred("Name", panel, {-200, 50}, {600, 70}), 44);
    view.incomeLabel = &AddText(Centred("Income", panel, {300, 50}, {360, 70}), 40);
    view.incomeFullLabel =
        &AddStaticLabel(Centred("IncomeFull", panel, {300, 50}, {360, 70}), 40, "rent_hud_full", "RentTable");
    RectTransform& progress = Centred("Progress", panel, {-140, -45}, {700, 50});
    view.progressSliderFill = &ui::UiBuilders::AddImage(progress, "rent/progress", false);
    view.progressSliderNormalFill = "rent/progress";
    view.progressSliderFullFill = "rent/progress_full";
    view.progressSlider = &progress.gameObject().AddComponent<platform::Slider>();
    view.progressSlider->SetInteractable(false);
    view.progressLabel = &AddText(Centred("Label", progress, {0, 0}, {700, 50}), 34);
    RectTransform& collect = Centred("Collect", panel, {370, -45}, {260, 100});
    view.CollectButton = &AddButton(collect, "popups/button_green");
    view.collectLabel = &AddText(Centred("Label", collect, {0, 0}, {240, 90}), 38);
    RectTransform& waiting = Centred("Waiting", panel, {370, -45}, {260, 100});
    view.TooltipCollectButton = &AddButton(waiting, "popups/button_grey");
    AddStaticLabel(Centred("Label", waiting, {0, 0}, {240, 90}), 36, "locations_renting");
    view.TooltipRoot = &Centred("TooltipRoot", panel, {370, 10}, {0, 0});
    RectTransform& exit = Centred("Exit", node, {-380, -100}, {240, 120});
    view.ExitButton = &AddButton(exit, "popups/button_blue");
    AddStaticLabel(Centred("Label", exit, {0, 0}, {220, 100}), 38, "rent_hud_exit", "RentTable");
    view.ExitFingerPoint = &Centred("FingerPoint", exit, {0, -60}, {0, 0});
    // The box is centred on its point: kept clear of the screen's left edge.
    view.ExitTooltipPoint = &Centred("TooltipPoint", exit, {80, 70}, {0, 0});
    RectTransform& furniture = Centred("BuyFurniture", node, {380, -100}, {240, 120});
    view.BuyFurnitureButton = &AddButton(furniture, "hud/furniture_button");
    AddStaticLabel(Centred("Label", furniture, {0, 0}, {220, 100}), 38, "rent_hud_furniture", "RentTable");
    RectTransform& badge = ui::UiBuilders::AnchoredNode("Badge", furniture, {1, 1}, {0, 0}, {70, 70});
    auto& counter = badge.gameObject().AddComponent<ui::NotificationCounter>();
    counter.counterLabel = &AddText(badge, 36);
    view.buyFurnitureNotificationCounter = &counter;
    view.SetNotificationStatus(0);
    view.BuyFurnitureFingerPoint = &Centred("FingerPoint", furniture, {0, -60}, {0, 0});
    view.BuyFurnitureTooltipPoint = &Centred("TooltipPoint", furniture, {-60, 70}, {0, 0});
    node.gameObject().SetActive(false);
    gameScreen.SetRentHouseView(&view);
}

namespace {

constexpr const char* kTable = "LocationsTable";
constexpr float kSliderSpaceSize = 250;
// Room under the first point and over the last one.
constexpr float kTrackMargin = 170;
constexpr float kMapWidth = 940;
constexpr float kMapHeight = 1380;
// A card sits this far to the right of the track (mirrored to the left for even points).
constexpr float kCardOffset = 250;
const platform::Vector2 kCardSize{400, 220};
const platform::Vector2 kBottom{0.5f, 0};
const platform::Vector2 kTop{0.5f, 1};

platform::GameObject& Group(const char* name, RectTransform& parent) {
    return Centred(name, parent, {0, 0}, kCardSize).gameObject();
}

// A name over an icon, the two every state group of a card begins with.
void AddNameAndIcon(RectTransform& group, platform::Text*& name, platform::Image*& icon) {
    name = &AddText(Centred("Name", group, {40, 75}, {300, 60}), 38);
    icon = &ui::UiBuilders::AddImage(Centred("Icon", group, {-150, 60}, {80, 80}), "", false);
}

// Two small trees at the card's outer corner, one set per look.
platform::GameObject& AddTrees(RectTransform& root, const char* name, const std::string& sprite) {
    RectTransform& trees = Centred(name, root, {kCardSize.x / 2 - 10, -kCardSize.y / 2 + 20}, {90, 90});
    ui::UiBuilders::AddImage(Centred("Tree0", trees, {-20, 0}, {50, 80}), sprite, false);
    ui::UiBuilders::AddImage(Centred("Tree1", trees, {25, -10}, {40, 60}), sprite, false);
    return trees.gameObject();
}

// The card's root, offset to the right of its point; every card template starts with it.
RectTransform& AddCardRoot(platform::GameObject& object, work::LocationsPointInfoView& card) {
    RectTransform& root = Centred("Root", object.transform(), {kCardOffset, 0}, kCardSize);
    card.root = &root;
    card.canvasGroup = &root.gameObject().AddComponent<platform::CanvasGroup>();
    card.ToolTipViewPoint = &Centred("TooltipPoint", root, {0, kCardSize.y / 2}, {0, 0});
    return root;
}

void BuildPointView(platform::GameObject& object, const nlohmann::json*) {
    // A template's root is no UI node: the point's parts hang under it at its centre.
    platform::Transform& rect = object.transform();
    auto& point = object.AddComponent<work::LocationsPointView>();
    RectTransform& effect = Centred("Effect", rect, {0, 0}, {140, 140});
    ui::UiBuilders::AddImage(effect, "locations/point_effect", false);
    effect.gameObject().SetActive(false);
    point.effectCurrentState = &effect.gameObject();
    point.pointImage =
        &ui::UiBuilders::AddImage(Centred("Dot", rect, {0, 0}, {100, 100}), "locations/point", false);
    point.scoreLabel = &AddText(Centred("Number", rect, {0, 0}, {100, 80}), 48);
    point.spriteUnlockedState = "locations/point_passed";
    point.spriteCurrentState = "locations/point_current";
}

void BuildPointInfoView(platform::GameObject& object, const nlohmann::json*) {
    auto& card = object.AddComponent<work::LocationsPointInfoView>();
    RectTransform& root = AddCardRoot(object, card);
    RectTransform& glow = Centred("Glow", root, {0, 0}, {kCardSize.x + 16, kCardSize.y + 16});
    card.glowImage = &ui::UiBuilders::AddImage(glow, "locations/glow", false);
    card.commonRandomTrees = &AddTrees(root, "Trees", "locations/tree");
    card.premiumRandomTrees = &AddTrees(root, "PremiumTrees", "locations/tree_premium");

    platform::GameObject& collected = Group("Collected", root);
    RectTransform& collectedRect = *collected.GetComponent<RectTransform>();
    card.collectedState = &collected;
    card.collectedBackImage = &ui::UiBuilders::AddImage(collectedRect, "", false);
    AddNameAndIcon(collectedRect, card.collectedStateNameLabel, card.collectedStateIcon);
    card.timeUntilCollectLabel = &AddText(Centred("Time", collectedRect, {40, 15}, {300, 50}), 34);
    // The collect button always takes the press: before the rent is ready it says how long is left.
    RectTransform& collect = Centred("Collect", collectedRect, {-70, -60}, {220, 90});
    card.collectButton = &AddButton(collect, "locations/tap");
    card.collectButtonAnimation = &collect.gameObject();
    RectTransform& ready = Centred("Ready", collect, {0, 0}, {220, 90});
    ui::UiBuilders::AddImage(ready, "popups/button_green", false);
    card.rentalCollectButtonLabel = &AddText(Centred("Amount", ready, {0, 0}, {200, 80}), 42);
    card.enabledCollectButtonRoot = &ready.gameObject();
    RectTransform& waiting = Centred("Waiting", collect, {0, 0}, {220, 90});
    ui::UiBuilders::AddImage(waiting, "popups/button_grey", false);
    AddStaticLabel(Centred("Label", waiting, {0, 0}, {200, 80}), 34, "locations_renting");
    card.disabledCollectButtonRoot = &waiting.gameObject();
    RectTransform& visit = Centred("Visit", collectedRect, {115, -60}, {140, 90});
    card.visitButton = &AddButton(visit, "popups/button_blue");
    AddStaticLabel(Centred("Label", visit, {0, 0}, {130, 80}), 34, "locations_visit");

    platform::GameObject& current = Group("Current", root);
    RectTransform& currentRect = *current.GetComponent<RectTransform>();
    card.currentState = &current;
    ui::UiBuilders::AddImage(currentRect, "locations/card_current", false);
    AddNameAndIcon(currentRect, card.currentStateNameLabel, card.currentStateIcon);
    card.currentNowHereLabel =
        &AddStaticLabel(Centred("NowHere", currentRect, {0, -40}, {360, 60}), 38, "locations_here");
    RectTransform& check = Centred("Check", currentRect, {160, -70}, {50, 50});
    ui::UiBuilders::AddImage(check, "locations/check", false);
    card.currentCheckIcon = &check.gameObject();

    platform::GameObject& locked = Group("Locked", root);
    RectTransform& lockedRect = *locked.GetComponent<RectTransform>();
    card.lockedState = &locked;
    card.lockedBackImage = &ui::UiBuilders::AddImage(lockedRect, "", false);
    card.lockedStateNameLabel = &AddText(Centred("Name", lockedRect, {40, 75}, {300, 60}), 38);
    card.lockImage = &ui::UiBuilders::AddImage(Centred("Lock", lockedRect, {-150, 60}, {70, 70}), "", false);
    AddStaticLabel(Centred("Label", lockedRect, {0, -40}, {360, 60}), 36, "locations_locked");

    card.collectedBackCommonSprite = "locations/card_back";
    card.collectedBackPremiumSprite = "locations/card_back_premium";
    card.lockedBackCommonSprite = "locations/card_locked";
    card.lockedBackPremiumSprite = "locations/card_locked_premium";
    card.commonLockSprite = "locations/lock";
    card.premiumLockSprite = "locations/lock_premium";
    card.commonNawHereColor = {0.2f, 0.25f, 0.33f, 1};
    card.premiumNawHereColor = {1, 0.86f, 0.42f, 1};
    card.commonGlowColor = {0.36f, 0.72f, 0.4f, 1};
    card.premiumGlowColor = {0.94f, 0.74f, 0.2f, 1};
    card.SetNextState();
    card.UpdateRentalProgress(-1);
}

// The end of the track: no house yet, a promise of more.
void BuildFinishPointInfoView(platform::GameObject& object, const nlohmann::json*) {
    auto& card = object.AddComponent<work::LocationsPointInfoView>();
    RectTransform& root = AddCardRoot(object, card);
    ui::UiBuilders::AddImage(root, "locations/card_finish", false);
    AddStaticLabel(Centred("Label", root, {0, 0}, {360, 160}), 38, "locations_finish", kTable);
}

}  // namespace

void RegisterLocationsTemplates(platform::TemplateRegistry& templates) {
    templates.Register("LocationsPointView", BuildPointView);
    templates.Register("LocationsPointInfoView", BuildPointInfoView);
    templates.Register("LocationsFinishPointInfoView", BuildFinishPointInfoView);
}

void BuildLocationsMap(work::LocationsPopup& popup, RectTransform& body) {
    // The looks' backdrop, under the title: a gradient from the bottom colour up to the header's.
    RectTransform& background = ui::UiBuilders::Node("Background", body, {0, 0}, body.sizeDelta());
    auto& gradient = background.gameObject().AddComponent<ui::UILinerGradient>();
    gradient.SetRaycastTarget(false);
    popup.backgroundImage = &gradient;
    RectTransform& header = AnchoredNode("Header", body, kTop, {0, 0}, {body.sizeDelta().x, 220});
    popup.headerGradientImage = &ui::UiBuilders::AddImage(header, "locations/header", false);
    header.SetAsFirstSibling();
    background.SetAsFirstSibling();
    RectTransform& bottom = AnchoredNode("Bottom", body, kBottom, {0, 0}, {body.sizeDelta().x, 200});
    popup.bottomGradientImage = &ui::UiBuilders::AddImage(bottom, "locations/bottom", false);
    RectTransform& grass = AnchoredNode("Grass", bottom, kBottom, {0, 0}, {body.sizeDelta().x, 70});
    ui::UiBuilders::AddImage(grass, "locations/grass", false);
    popup.commonOnlyBottomSection = &grass.gameObject();
    // Left of the title, clear of its text.
    RectTransform& clouds = Centred("Clouds", header, {-350, 20}, {200, 80});
    ui::UiBuilders::AddImage(clouds, "locations/clouds", false);
    popup.commonGraphics.push_back(&clouds.gameObject());
    RectTransform& badge = Centred("PremiumBadge", header, {-350, 20}, {230, 80});
    ui::UiBuilders::AddImage(badge, "locations/premium_badge", false);
    AddStaticLabel(Centred("Label", badge, {0, 0}, {220, 70}), 30, "locations_premium", kTable);
    popup.premiumGraphics.push_back(&badge.gameObject());
    RectTransform& stars = AnchoredNode("Stars", bottom, kBottom, {0, 0}, {body.sizeDelta().x, 70});
    ui::UiBuilders::AddImage(stars, "locations/stars", false);
    popup.premiumGraphics.push_back(&stars.gameObject());
    popup.commonHeaderColor = {0.24f, 0.48f, 0.85f, 1};
    popup.commonBottomGradientColor = {0.37f, 0.69f, 0.35f, 1};
    popup.premiumHeaderColor = {0.88f, 0.66f, 0.18f, 1};
    popup.premiumBottomGradientColor = {0.48f, 0.31f, 0.71f, 1};

    // The map: a masked window over the track, which grows upwards from the first house at its bottom.
    RectTransform& map = Centred("Map", body, {0, -40}, {kMapWidth, kMapHeight});
    map.gameObject().AddComponent<platform::RectMask2D>();
    ui::UiBuilders::AddImage(map, "locations/map_back", true);
    popup.canvasGroup = &map.gameObject().AddComponent<platform::CanvasGroup>();
    auto& scroll = map.gameObject().AddComponent<platform::ScrollRect>();
    const float trackLength = kSliderSpaceSize * static_cast<float>(work::LocationsPopup::kHouseCount);
    RectTransform& content =
        AnchoredNode("Track", map, kTop, {0, 0}, {kMapWidth, trackLength + 2 * kTrackMargin});
    scroll.SetContent(&content);
    scroll.SetViewport(&map);
    scroll.SetHorizontal(false);
    popup.scrollRect = &scroll;
    popup.scrollRectTransform = &map;
    popup.sliderSpaceSize = kSliderSpaceSize;

    RectTransform& bar = AnchoredNode("Progress", content, kBottom, {0, kTrackMargin}, {24, trackLength});
    ui::UiBuilders::AddImage(bar, "locations/track_back", false);
    auto& slider = bar.gameObject().AddComponent<platform::Slider>();
    slider.SetInteractable(false);
    slider.SetDirection(platform::Slider::Direction::BottomToTop);
    RectTransform& fill = platform::UiFactory::CreateNode("Fill", &bar);
    platform::UiFactory::Stretch(fill);
    ui::UiBuilders::AddImage(fill, "locations/track_fill", false);
    slider.SetFillRect(&fill);
    RectTransform& handle = platform::UiFactory::CreateNode("Handle", &bar);
    handle.SetSizeDelta({0, 0});
    slider.SetHandleRect(&handle);
    popup.progressSlider = &slider;
    popup.viewsPointRoot = &AnchoredNode("Points", content, kBottom, {0, kTrackMargin}, {0, 0});
    popup.viewsPointInfoRoot = &AnchoredNode("Cards", content, kBottom, {0, kTrackMargin}, {0, 0});
}

}  // namespace hw::game
