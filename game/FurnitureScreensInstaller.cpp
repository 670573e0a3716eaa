#include "game/FurnitureScreensInstaller.h"

#include "core/economy/HardCurrencyController.h"
#include "core/economy/MoneyController.h"
#include "core/progression/ITrophyRoadPopupOpener.h"
#include "game/PopupInstaller.h"
#include "game/TrophyRoadFeatures.h"
#include "house/HousesContainer.h"
#include "house/customize/FurniturePrefsController.h"
#include "house/customize/FurnitureSkinPurchase.h"
#include "house/customize/FurnitureSkinsVisibilityService.h"
#include "house/customize/ISkinMaterialsService.h"
#include "house/customize/ObjectsCustomizeDataController.h"
#include "house/ui/BuyFurnitureButtonView.h"
#include "house/ui/BuyFurniturePopup.h"
#include "house/ui/FurniturePreviewViewControllerFactory.h"
#include "house/ui/FurnitureRoomsNotificationController.h"
#include "house/ui/RoomObjectUpgradePresenter.h"
#include "house/ui/SelectFurnitureRoomController.h"
#include "house/ui/UpgradeRoomPopup.h"
#include "house/ui/UpgradeRoomPopupController.h"
#include "house/ui/UpgradeRoomService.h"
#include "house/ui/UpgradeRoomSkinsCreator.h"
#include "platform/engine/AssetService.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Template.h"
#include "platform/runtime/ContainerBuilder.h"
#include "platform/runtime/IObjectResolver.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "progression/TrophyRoadController.h"
#include "services/ads/AdsSkipTicketsController.h"
#include "services/ads/RewardVideoController.h"
#include "services/analytics/AnalyticsController.h"
#include "ui/popups/IPopupService.h"
#include "ui/popups/PopupConfig.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/GameScreen.h"
#include "ui/screens/ScreenManager.h"
#include "ui/views/LockedFeatureView.h"
#include "ui/views/NotificationCounter.h"
#include "ui/views/PopupShowable.h"
#include "ui/views/UiBuilders.h"

namespace hw::game {

using namespace hw::platform;
using ui::UiBuilders::AddButton;
using ui::UiBuilders::AddImage;
using ui::UiBuilders::AddStaticLabel;
using ui::UiBuilders::AddText;
using ui::UiBuilders::Node;

namespace {

constexpr const char* kUpgradeRoomPopupKey = "UpgradeRoomPopup";

// UpgradeRoomPopup: Dimmer, Content/Body (RoomName, Progress, Cards, Close, Shop).
void BuildUpgradeRoomPopup(GameObject& root, const nlohmann::json*) {
    RectTransform& frame = UiFactory::CreateNode("Frame", &root.transform());
    UiFactory::Stretch(frame);
    RectTransform& dimmer = UiFactory::CreateNode("Dimmer", &frame);
    UiFactory::Stretch(dimmer);
    AddImage(dimmer, "popups/dimmer", true);
    RectTransform& content = UiFactory::CreateNode("Content", &frame);
    UiFactory::Stretch(content);
    RectTransform& body = Node("Body", content, {0, -420}, {1040, 760});
    AddImage(body, "popups/body", true);

    auto& popup = root.AddComponent<house::UpgradeRoomPopup>();
    popup.roomNameLabel = &AddText(Node("RoomName", body, {0, 300}, {900, 80}), 54);
    popup.progressLabel = &AddText(Node("Progress", body, {0, 220}, {600, 60}), 40);
    popup.ViewsRoot = &Node("Cards", body, {0, -40}, {1000, 400});
    RectTransform& close = Node("Close", body, {470, 330}, {100, 100});
    popup.CloseButton = &AddButton(close, "popups/close");
    RectTransform& shop = Node("Shop", body, {-440, 330}, {120, 100});
    popup.ShopButton = &AddButton(shop, "hud/shop_button");
    popup.shopRoot = &shop.gameObject();
    AddStaticLabel(Node("Offer", body, {0, -320}, {900, 60}), 34, "upgrade_room_offer", "FurnitureTable");

    auto& group = root.AddComponent<CanvasGroup>();
    auto& showable = root.AddComponent<ui::PopupShowable>();
    showable.canvasGroup = &group;
    showable.viewRoot = &content;
    popup.showable = &showable;
}

// The HUD's furniture button, bottom left, with its lock and its badge.
void BuildFurnitureButton(ui::GameScreen& screen) {
    RectTransform& node = UiFactory::CreateNode("FurnitureButton", &screen.transform());
    node.SetAnchorMin({0, 0});
    node.SetAnchorMax({0, 0});
    node.SetPivot({0, 0});
    node.SetAnchoredPosition({40, 120});
    node.SetSizeDelta({180, 180});
    auto& view = node.gameObject().AddComponent<house::BuyFurnitureButtonView>();
    view.Button = &AddButton(node, "hud/furniture_button");
    AddStaticLabel(Node("Label", node, {0, -60}, {180, 50}), 30, "furniture_button", "FurnitureTable");
    RectTransform& lock = Node("Lock", node, {0, 10}, {80, 80});
    AddImage(lock, "hud/lock", false);
    view.lockedLook = &lock.gameObject();
    // Customization is on no trophy road of the first house.
    view.lockedFeatureView =
        &ui::LockedFeatureView::AddTo(node, core::TrophyRoadUnlockFeatureType::Customization, 1,
                                      ui::UIToolTipView::DirectionType::DownLeft);
    RectTransform& badge = Node("Badge", node, {70, 70}, {60, 60});
    AddImage(badge, "hud/badge", false);
    auto& counter = badge.gameObject().AddComponent<ui::NotificationCounter>();
    counter.counterLabel = &AddText(Node("Count", badge, {0, 0}, {60, 60}), 34);
    view.notificationCounter = &counter;
    badge.gameObject().SetActive(false);
    screen.views.push_back(&view);
}

// BuyFurniturePopup over the house (taps outside its nodes reach the house and the camera): the room and
// piece buttons, a title with the back button at the top, the close button, and the skin panel below.
void BuildBuyFurniturePopup(ui::PopupManager& manager) {
    RectTransform& root = UiFactory::CreateNode("BuyFurniturePopup", &manager.transform());
    GameObject& obj = root.gameObject();
    obj.SetActive(false);
    UiFactory::Stretch(root);
    auto& popup = obj.AddComponent<house::BuyFurniturePopup>();
    RectTransform& markers = UiFactory::CreateNode("Markers", &root);
    UiFactory::Stretch(markers);
    popup.SelectRoomsViewRoot = &markers;
    RectTransform& title = Node("RoomName", root, {0, 820}, {700, 110});
    AddImage(title, "popups/body", false);
    popup.RoomNameLabel = &AddText(Node("Label", title, {0, 0}, {680, 90}), 50);
    popup.RoomNameRoot = &title.gameObject();
    popup.RoomNameRoot->SetActive(false);
    popup.BackButton = &AddButton(Node("Back", root, {-440, 820}, {130, 110}), "popups/back");
    popup.BackButton->gameObject().SetActive(false);
    popup.CloseButton = &AddButton(Node("Close", root, {440, 820}, {130, 110}), "popups/close");
    RectTransform& panel = Node("Skins", root, {0, -560}, {1080, 800});
    AddImage(panel, "popups/body", true);
    popup.customizationSetupsRoot = &Node("Models", panel, {0, 230}, {1060, 300});
    RectTransform& later = Node("LaterHouses", panel, {0, -360}, {1000, 60});
    AddStaticLabel(later, 30, "furniture_locked_by_house", "FurnitureTable");
    popup.unlockNewHousesRoot = &later.gameObject();
    popup.CustomizationPopup = &panel.gameObject();
    panel.gameObject().SetActive(false);
    manager.popups.push_back(&popup);
}

}  // namespace

namespace FurnitureScreensInstaller {

void BuildTree(GameObject& tree) {
    if (auto* screen = tree.GetComponentInChildren<ui::GameScreen>(true)) BuildFurnitureButton(*screen);
    if (auto* popups = tree.GetComponentInChildren<ui::PopupManager>(true)) BuildBuyFurniturePopup(*popups);
}

void RegisterTemplates(AssetService& assets) {
    auto popup = std::make_shared<Template>(kUpgradeRoomPopupKey, BuildUpgradeRoomPopup);
    assets.Register<Template>(kUpgradeRoomPopupKey, [popup] { return popup; });
}

std::shared_ptr<const ui::PopupConfig> UpgradeRoomPopupConfig() {
    auto config = std::make_shared<ui::PopupConfig>();
    config->Id = ui::PopupId::UpgradeRoom;
    config->AssetReference = core::AssetReference(kUpgradeRoomPopupKey);
    config->IsLegacy = false;
    return config;
}

void Install(ContainerBuilder& builder) {
    builder.Register<TrophyRoadFeatures>(Lifetime::Singleton).As<core::ITrophyRoadFeatures>();
    builder.RegisterFactory<house::FurnitureSkinsVisibilityService>([](IObjectResolver& r) {
        return std::make_shared<house::FurnitureSkinsVisibilityService>(
            r.TryResolve<house::ObjectsCustomizeDataController>().get());
    });
    builder.RegisterFactory<house::FurnitureSkinPurchase>([](IObjectResolver& r) {
        return std::make_shared<house::FurnitureSkinPurchase>(
            r.TryResolve<core::MoneyController>().get(), r.TryResolve<core::HardCurrencyController>().get(),
            r.TryResolve<services::RewardVideoController>().get(),
            r.TryResolve<services::AdsSkipTicketsController>().get(),
            r.TryResolve<house::ObjectsCustomizeDataController>().get(),
            r.TryResolve<house::FurniturePrefsController>().get());
    });
    builder
        .RegisterFactory<house::FurniturePreviewViewControllerFactory>([](IObjectResolver& r) {
            house::FurnitureCardServices services;
            services.purchase = r.TryResolve<house::FurnitureSkinPurchase>();
            services.owned = r.TryResolve<house::ObjectsCustomizeDataController>().get();
            services.money = r.TryResolve<core::MoneyController>().get();
            services.hardCurrency = r.TryResolve<core::HardCurrencyController>().get();
            services.rewardVideo = r.TryResolve<services::RewardVideoController>().get();
            services.tickets = r.TryResolve<services::AdsSkipTicketsController>().get();
            services.analytics = r.TryResolve<services::AnalyticsController>().get();
            services.trophyRoad = r.TryResolve<core::ITrophyRoadPopupOpener>().get();
            return std::make_shared<house::FurniturePreviewViewControllerFactory>(std::move(services));
        })
        .As<house::IFurniturePreviewViewControllerFactory>();
    // One per offer: an offer that is still hiding clears only its own cards.
    builder.Register<house::UpgradeRoomSkinsCreator>(Lifetime::Transient);
    builder.Register<house::RoomObjectUpgradePresenter>(Lifetime::Singleton);
    builder.Register<house::UpgradeRoomService>(Lifetime::Singleton);
    // Made with the scene: the room unlock reaches it through its Instance.
    builder.RegisterBuildCallback([](IObjectResolver& r) { r.Resolve<house::UpgradeRoomService>(); });
    PopupInstaller::RegisterPopupController<house::UpgradeRoomPopupController>(builder,
                                                                               ui::PopupId::UpgradeRoom);

    builder.Register<house::FurnitureRoomsNotificationController>(Lifetime::Singleton);
    builder.Register<house::SelectFurnitureRoomController>(Lifetime::Singleton);
    // The screen is set up once the house is in place, on every visit of the house scene.
    builder.RegisterBuildCallback([](IObjectResolver& r) {
        auto houses = r.Resolve<house::HousesContainer>();
        auto notifications = r.Resolve<house::FurnitureRoomsNotificationController>();
        std::weak_ptr<house::SelectFurnitureRoomController> screen =
            r.Resolve<house::SelectFurnitureRoomController>();
        // Both live in the persistent UI: the HUD's views and the popups' list hold them, so the house
        // loaded by then is not searched for them.
        WeakRef<ui::ScreenManager> screens(r.TryResolve<ui::ScreenManager>().get());
        WeakRef<ui::PopupManager> popups(r.TryResolve<ui::PopupManager>().get());
        notifications->Setup();
        houses->WaitLoadHouse([screen, screens, popups] {
            auto controller = screen.lock();
            if (!controller) return;
            ui::GameScreen* hud = screens.Get() ? screens.Get()->GetScreen<ui::GameScreen>() : nullptr;
            controller->Setup(hud ? hud->GetView<house::BuyFurnitureButtonView>() : nullptr,
                              popups.Get() ? popups.Get()->GetPopup<house::BuyFurniturePopup>() : nullptr);
        });
    });
}

}  // namespace FurnitureScreensInstaller
}  // namespace hw::game
