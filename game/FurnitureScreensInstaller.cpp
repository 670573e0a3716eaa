#include "game/FurnitureScreensInstaller.h"

#include "core/economy/HardCurrencyController.h"
#include "core/economy/MoneyController.h"
#include "game/PopupInstaller.h"
#include "game/TrophyRoadFeatures.h"
#include "house/customize/FurniturePrefsController.h"
#include "house/customize/FurnitureSkinPurchase.h"
#include "house/customize/FurnitureSkinsVisibilityService.h"
#include "house/customize/ISkinMaterialsService.h"
#include "house/customize/ObjectsCustomizeDataController.h"
#include "house/ui/FurniturePreviewViewControllerFactory.h"
#include "house/ui/RoomObjectUpgradePresenter.h"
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
#include "ui/popups/IPopupService.h"
#include "ui/popups/PopupConfig.h"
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

}  // namespace

namespace FurnitureScreensInstaller {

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
}

}  // namespace FurnitureScreensInstaller
}  // namespace hw::game
