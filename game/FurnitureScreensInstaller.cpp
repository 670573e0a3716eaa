/*
 * Registers the furniture services of the house scene's container and sets up the furniture screen
 * once a house has loaded. Skin visibility, purchases and preview cards are built by factories
 * that look up what they need when the container makes them. The room offer is a service made with
 * the scene plus a popup controller tied to a popup id. The last build callback joins the room
 * notifications and the screen's controller to the views in the persistent interface, which it
 * holds only weakly.
 */
#include "game/FurnitureScreensInstaller.h"

#include "core/audio/SoundsManager.h"
#include "core/economy/HardCurrencyController.h"
#include "core/economy/MoneyController.h"
#include "core/feedback/HapticManager.h"
#include "core/feedback/UIButtonManager.h"
#include "core/hud/IShopOpener.h"
#include "core/progression/ITrophyRoadFeatures.h"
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
#include "house/ui/UpgradeRoomPopupController.h"
#include "house/ui/UpgradeRoomService.h"
#include "house/ui/UpgradeRoomSkinsCreator.h"
#include "platform/runtime/ContainerBuilder.h"
#include "platform/runtime/IObjectResolver.h"
#include "progression/TrophyRoadController.h"
#include "services/ads/AdsSkipTicketsController.h"
#include "services/ads/RewardVideoController.h"
#include "services/analytics/AnalyticsController.h"
#include "ui/popups/IPopupService.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/ScenePopups.h"
#include "ui/screens/GameScreen.h"
#include "ui/screens/ScreenManager.h"

namespace hw::game {

using namespace hw::platform;

namespace FurnitureScreensInstaller {

// Nothing is resolved while this runs: it only records registrations, and the factories and
// callbacks get their resolver later. The lambdas here therefore must not capture the builder,
// which is a reference from the scope's set-up.
void Install(ContainerBuilder& builder) {
    builder.Register<TrophyRoadFeatures>(Lifetime::Singleton).As<core::ITrophyRoadFeatures>();
    builder.RegisterFactory<house::FurnitureSkinsVisibilityService>([](IObjectResolver& r) {
        return std::make_shared<house::FurnitureSkinsVisibilityService>(
            r.TryResolve<house::ObjectsCustomizeDataController>().get());
    });
    // The purchase gets raw pointers from get() and no share in ownership, so these services must
    // outlive it. Each comes from TryResolve, so one that is not found arrives as null.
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
            // The purchase goes in as the resolved pointer itself, while the fields below take raw
            // pointers and leave ownership with the container.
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
    // The id must match the row in FeatureViews.cpp that gives UpgradeRoom its template: the
    // template and this controller meet only through the id.
    PopupInstaller::RegisterPopupController<house::UpgradeRoomPopupController>(builder,
                                                                               ui::PopupId::UpgradeRoom);

    // Singletons, so the callback below sets up the same two objects that other services resolve.
    builder.Register<house::FurnitureRoomsNotificationController>(Lifetime::Singleton);
    builder.Register<house::SelectFurnitureRoomController>(Lifetime::Singleton);
    // The screen is set up once the house is in place, on every visit of the house scene.
    builder.RegisterBuildCallback([](IObjectResolver& r) {
        auto houses = r.Resolve<house::HousesContainer>();
        auto notifications = r.Resolve<house::FurnitureRoomsNotificationController>();
        // The wait for the house may outlast this container. A shared pointer in the waiting
        // callback would keep the controller alive after its scene.
        std::weak_ptr<house::SelectFurnitureRoomController> screen =
            r.Resolve<house::SelectFurnitureRoomController>();
        // Both live in the persistent UI: the HUD's views and the popups' list hold them, so the house
        // loaded by then is not searched for them.
        WeakRef<ui::ScreenManager> screens(r.TryResolve<ui::ScreenManager>().get());
        WeakRef<ui::PopupManager> popups(r.TryResolve<ui::PopupManager>().get());
        // Runs before the wait is started, so the notifications are ready even if the callback
        // fires at once.
        notifications->Setup();
        houses->WaitLoadHouse([screen, screens, popups] {
            auto controller = screen.lock();
            // The scene's container went before the house arrived, so there is no screen left to
            // set up.
            if (!controller) return;
            // Views are looked up when the house is ready, not when the container is built. Setup
            // still runs if one is absent: with a screen manager but no GameScreen, hud is null
            // and the button is passed as null, while the popup is looked up independently.
            ui::GameScreen* hud = screens.Get() ? screens.Get()->GetScreen<ui::GameScreen>() : nullptr;
            controller->Setup(hud ? hud->GetView<house::BuyFurnitureButtonView>() : nullptr,
                              popups.Get() ? popups.Get()->GetPopup<house::BuyFurniturePopup>() : nullptr);
        });
    });
}

}  // namespace FurnitureScreensInstaller
}  // namespace hw::game
