/*
 * Puts the farm scene together in two stages: the scene objects are created first, then a
 * container is configured around them. The first stage collects raw pointers in a
 * FarmSceneObjects, which the second registers as components beside the farm's services, entry
 * points, feature modules and popups. The debug panel joins only when its gate is open. The
 * resulting scope is remembered weakly, so Current() can hand it out while it lives without
 * prolonging its life. Small adapters connect the farm's interfaces to the shop's offer and promo
 * classes.
 */
#include "game/FarmLifetimeScope.h"

#include "core/assets/IAddressableService.h"
#include "core/assets/ScopedAddressableService.h"
#include "core/economy/HardCurrencyController.h"
#include "core/economy/INotEnoughFlow.h"
#include "core/economy/MoneyController.h"
#include "core/feedback/HapticManager.h"
#include "core/feedback/UIButtonManager.h"
#include "core/hud/IFarmTutorialHudCurrencyShopGate.h"
#include "core/loading/ILoadingSessionIntent.h"
#include "core/loading/ISceneTransitionReveal.h"
#include "debug/CheatsController.h"
#include "debug/DebugPanelBuilder.h"
#include "debug/DebugPanelGate.h"
#include "debug/FarmCheatsController.h"
#include "debug/IGameRestart.h"
#include "farm/fields/FarmConfig.h"
#include "farm/fields/FarmFieldsModules.h"
#include "farm/fields/FarmLayout.h"
#include "farm/fields/FarmWorldBuilder.h"
#include "farm/fields/ILowCashOffer.h"
#include "farm/fields/LocationEntryPoint.h"
#include "farm/fields/LocationView.h"
#include "farm/fields/barn/InventoryService.h"
#include "farm/fields/barn/StoragePopupController.h"
#include "farm/fields/barn/StorageViewController.h"
#include "farm/fields/expansion/MoreFieldsOfferController.h"
#include "farm/fields/expansion/PlotExpansionPopupController.h"
#include "farm/fields/input/WorldClickHandlerService.h"
#include "farm/fields/plots/FarmPlotsService.h"
#include "farm/fields/plots/IPlotTimerPersistenceService.h"
#include "farm/fields/plots/PlotActionMenuView.h"
#include "farm/fields/plots/PlotBuyViewsController.h"
#include "farm/fields/plots/PlotFactory.h"
#include "farm/fields/plots/PlotSaveService.h"
#include "farm/fields/plots/PlotSkipService.h"
#include "farm/fields/plots/PlotUnlockProgressionService.h"
#include "farm/fields/plots/PlotUpgradePopupController.h"
#include "farm/fields/plots/PlotsRegistry.h"
#include "farm/fields/plots/RemoveGrowingPlotConfirmPopupController.h"
#include "farm/orders/crops/OrdersModule.h"
#include "farm/orders/crops/board/FarmOrderQuickPlantHintService.h"
#include "farm/orders/crops/board/FarmOrdersPopupController.h"
#include "farm/orders/crops/board/HudOrderViews.h"
#include "farm/orders/crops/board/OrdersViewsBuilder.h"
#include "farm/orders/crops/pickup/OrdersPickupCollectViewsController.h"
#include "farm/orders/crops/pickup/OrdersPickupService.h"
#include "farm/orders/crops/pickup/PickupView.h"
#include "farm/orders/crops/pool/OrdersPoolService.h"
#include "farm/orders/crops/pool/OrdersPoolTimers.h"
#include "farm/orders/shell/FarmShellModules.h"
#include "farm/orders/shell/ads/FarmIntersGate.h"
#include "farm/orders/shell/ads/FarmIntersRunner.h"
#include "farm/orders/shell/badges/FarmNotificationService.h"
#include "farm/orders/shell/badges/FarmPushNotificationsCoordinator.h"
#include "farm/orders/shell/entry/FarmAddressablePreload.h"
#include "farm/orders/shell/entry/FarmEntryFlowRunner.h"
#include "farm/orders/shell/entry/FarmIntroCutsceneController.h"
#include "farm/orders/shell/entry/FarmSceneReadiness.h"
#include "farm/orders/shell/entry/FarmTransitionRevealEntryPoint.h"
#include "farm/orders/shell/hud/GameScreenHudOrchestrator.h"
#include "farm/orders/shell/people/FarmIdlePoints.h"
#include "farm/orders/shell/people/FarmPeopleEntryPoint.h"
#include "farm/orders/shell/people/FarmPeopleSpawner.h"
#include "farm/orders/shell/people/FarmPersonClickHandler.h"
#include "farm/orders/tutorial/FarmTutorialOrdersUiGate.h"
#include "farm/orders/tutorial/FarmTutorialModule.h"
#include "farm/orders/tutorial/FarmTutorialSceneBuilder.h"
#include "farm/orders/tutorial/FarmTutorialSettings.h"
#include "farm/orders/tutorial/FarmTutorialWelcomePopup.h"
#include "game/GlobalLifetimeScope.h"
#include "game/PopupInstaller.h"
#include "game/SceneObjects.h"
#include "game/SdkInit.h"
#include "game/TrophyRoadInstaller.h"
#include "house/rooms/InteractiveHelperBuilder.h"
#include "house/rooms/InteractiveHelperController.h"
#include "hud/HardCurrencyViewController.h"
#include "hud/MoneyViewController.h"
#include "life/DaySystemController.h"
#include "life/hudflow/GameIntersService.h"
#include "life/hudflow/IInterstitialDisplayGateAggregate.h"
#include "people/records/AllPeopleDataContainer.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SettingsLoader.h"
#include "platform/runtime/ContainerBuilder.h"
#include "platform/runtime/IObjectResolver.h"
#include "platform/runtime/LifetimeScope.h"
#include "platform/ui/RectTransform.h"
#include "progression/TrophyRoadController.h"
#include "progression/TrophyRoadPopupController.h"
#include "services/ads/AdBlockerController.h"
#include "services/ads/AdsSkipTicketsController.h"
#include "services/ads/RewardVideoController.h"
#include "services/analytics/AnalyticsController.h"
#include "services/config/IConfigService.h"
#include "shop/offers/LowCashOfferManager.h"
#include "shop/promo/FarmPromoCarouselRequestExecutor.h"
#include "shop/promo/PromoCarouselScenario.h"
#include "ui/camera/CameraController.h"
#include "ui/camera/CameraModule.h"
#include "ui/camera/FarmCameraView.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/ScenePopups.h"
#include "ui/screens/IGameScreenViewGateway.h"
#include "ui/screens/ScreenManager.h"
#include "ui/views/MovePointFeedbackView.h"
#include "ui/views/WorldToUIFollower.h"

namespace hw::game {

using namespace hw::platform;

namespace {

// The static is created on first use and holds a weak reference, so it never keeps a farm scope
// alive after its owner lets go. Building another farm simply overwrites it.
std::weak_ptr<LifetimeScope>& Slot() {
    static std::weak_ptr<LifetimeScope> slot;
    return slot;
}

// The farm's way to the shop's low-cash offer.
class LowCashOfferPort final : public farm::ILowCashOffer {
  public:
    using Inject = Deps<shop::LowCashOfferManager>;
    explicit LowCashOfferPort(std::shared_ptr<shop::LowCashOfferManager> offer) : offer_(std::move(offer)) {}
    // Without an offer manager the answer is false, the same as when the manager shows nothing, so
    // callers need no separate case.
    bool TryShowOffer() override { return offer_ && offer_->TryShowOffer(); }

  private:
    std::shared_ptr<shop::LowCashOfferManager> offer_;
};

// The farm's own promo carousel: it starts only when the reveal asks, once the intro and the tutorial
// are over.
std::shared_ptr<shop::PromoCarouselScenario> MakeFarmPromoCarousel(IObjectResolver& r) {
    // Dependencies are taken with TryResolve, so one that is not registered arrives empty instead
    // of failing here.
    auto carousel = std::make_shared<shop::PromoCarouselScenario>(
        r.TryResolve<progression::TrophyRoadController>(), r.TryResolve<services::IConfigService>(),
        r.TryResolve<ui::PopupManager>(), r.TryResolve<ui::IGameScreenViewGateway>(),
        r.TryResolve<shop::IPromoHandlers>(), r.TryResolve<ui::ScenePopups>());
    // Set before the carousel is handed out, so no user of it can meet it in its self-starting
    // mode.
    carousel->TriggerOnlyWhenAsked();
    return carousel;
}

// Lets the farm ask for the carousel through its own interface, without depending on the shop's
// scenario class. A null carousel turns the request into a no-op.
class FarmPromoCarouselTrigger final : public farm::IFarmPromoCarousel {
  public:
    explicit FarmPromoCarouselTrigger(std::shared_ptr<shop::PromoCarouselScenario> carousel)
        : carousel_(std::move(carousel)) {}
    void TryTriggerCarousel() override {
        if (carousel_) carousel_->TryTriggerCarousel();
    }

  private:
    std::shared_ptr<shop::PromoCarouselScenario> carousel_;
};

// The farm's interstitial service, its cooldown starting with the farm.
std::shared_ptr<life::GameIntersService> MakeFarmInters(IObjectResolver& r) {
    // The farm creates its own service instead of sharing one from another scope, while the ad
    // blocker, video controller, gates and screens are whatever its resolver finds.
    return std::make_shared<life::GameIntersService>(
        r.TryResolve<services::AdBlockerController>(), r.TryResolve<services::RewardVideoController>(),
        r.TryResolve<life::IInterstitialDisplayGateAggregate>(), r.TryResolve<ui::ScreenManager>());
}

// Carries the objects from BuildFarmObjects to Configure. The pointers own nothing, and the struct
// itself is a local of BuildScene, so code that runs later must copy the pointers it needs and not
// refer to the struct.
struct FarmSceneObjects {
    farm::LocationView* location = nullptr;
    ui::WorldToUIFollower* follower = nullptr;
    farm::PlotActionMenuView* menu = nullptr;
    ui::MovePointFeedbackView* marker = nullptr;
    GameObject* cutscene = nullptr;
    farm::FarmTutorialSettings* tutorialSettings = nullptr;
    ui::CameraModule* camera = nullptr;
    farm::PickupView* truck = nullptr;
    farm::OrdersPoolResetTimerView* ordersCountdown = nullptr;
    farm::OrdersPickupCollectView* truckCollect = nullptr;
    house::InteractiveHelperController* highlight = nullptr;
};

// Creates an empty child object that only marks a camera pose. The layout stores the rotation as
// Euler angles, which are converted to a quaternion here.
Transform& Viewpoint(const char* name, Transform& parent, const farm::FarmCameraPose& pose) {
    GameObject& point = GameObject::Create(name, &parent);
    point.transform().SetPosition(pose.position);
    point.transform().SetRotation(Quaternion::Euler(pose.euler));
    return point.transform();
}

// Creates the scene objects in dependency order: the location comes before the interface, truck
// and camera bounds that are built on it, and the interface before the views placed under its
// viewRoot. The container does not exist yet, so nothing here can resolve a service.
FarmSceneObjects BuildFarmObjects() {
    const farm::FarmLayout& layout = farm::FarmLayout::Instance();
    FarmSceneObjects objects;
    BuildCameraRoot();
    // Finds by name the object that BuildCameraRoot has just made, so the two must stay in this
    // order and agree on the name. The controller found here is also given to the camera module
    // below.
    auto* controller = GameObject::Find("CameraRoot")->GetComponent<ui::CameraController>();
    // A controller without a scene camera is accepted; the starting pose from the layout is then
    // skipped.
    if (Camera* camera = controller->SceneCamera()) {
        camera->transform().SetPosition(layout.camera.position);
        camera->transform().SetRotation(Quaternion::Euler(layout.camera.euler));
    }
    // Before the truck, whose highlight joins it when the truck starts.
    objects.highlight = &house::BuildInteractiveHelperController();
    objects.location = &farm::BuildFarmLocation(layout);
    objects.follower = &farm::BuildFarmWorldInterface(*objects.location);
    // The menu is created as part of the world interface, so it is looked up under the follower
    // and not built separately.
    objects.menu = objects.follower->GetComponentInChildren<farm::PlotActionMenuView>(true);
    objects.truck = &farm::BuildPickupTruck(*objects.location, layout.truck);
    objects.ordersCountdown = &farm::BuildOrdersPoolResetTimerView(*objects.follower->viewRoot);
    objects.truckCollect = &farm::BuildOrdersPickupCollectView(*objects.follower->viewRoot);
    objects.marker = &BuildMovePointFeedback();

    GameObject& cameraData = GameObject::Create("FarmCamera");
    auto& bounds = cameraData.AddComponent<ui::FarmCameraView>();
    // The camera's limits come from a box collider under the location, so the location must be
    // complete by now. Adding another box collider to it may change which one is found.
    bounds.SetCameraBoundsCollider(objects.location->GetComponentInChildren<BoxCollider>());
    objects.camera = &cameraData.AddComponent<ui::CameraModule>();
    objects.camera->SetCameraController(controller);
    // The module needs both the controller and the bounds before Configure calls on it to make its
    // registrations.
    objects.camera->SetFarmCameraView(&bounds);

    // The intro's object waits, inactive, until the first visit plays it.
    GameObject& cutscene = GameObject::Create("FarmIntroCutscene");
    auto& intro = cutscene.AddComponent<farm::FarmIntroCutsceneConfig>();
    // The two poses are children of the cutscene object and so share its lifetime. The intro keeps
    // pointers to their transforms.
    intro.camera2PointA = &Viewpoint("PointA", cutscene.transform(), layout.introCutscene.pointA);
    intro.camera2PointB = &Viewpoint("PointB", cutscene.transform(), layout.introCutscene.pointB);
    intro.camera2FadeInDuration = layout.introCutscene.fadeInDuration;
    intro.camera2FadeOutDuration = layout.introCutscene.fadeOutDuration;
    intro.camera2Duration = layout.introCutscene.duration;
    cutscene.SetActive(false);
    objects.cutscene = &cutscene;

    GameObject& tutorial = GameObject::Create("FarmTutorialSettings");
    objects.tutorialSettings = &tutorial.AddComponent<farm::FarmTutorialSettings>();
    // Fills the component's data in place, before the scene points are built from the same
    // component.
    SettingsLoader::LoadInto("FarmTutorialSettings", objects.tutorialSettings->data);
    // The tutorial points need a UI rectangle to sit in. If the follower's transform is not a
    // RectTransform, the cast gives null and the points are left unbuilt, while the settings are
    // still returned.
    if (auto* overlay = dynamic_cast<RectTransform*>(&objects.follower->transform()))
        farm::BuildFarmTutorialScenePoints(*objects.tutorialSettings, *overlay, objects.truck->transform());
    return objects;
}

// Declares what the farm's container holds; apart from the camera module and the scene pointers,
// it works through registrations, and objects are resolved later by factories and build callbacks.
// The sequence of entry points and modules is deliberate, so add new ones with care for what must
// arrive earlier.
void Configure(ContainerBuilder& builder, const FarmSceneObjects& objects,
               const debug::FarmDebugPanel& cheats) {
    builder.Register<farm::FarmSceneReadiness>(Lifetime::Singleton).As<farm::IFarmSceneReadiness>();
    // Wraps the wider addressable service so that what the farm spawns is tied to the farm's
    // scope. The scope name is the constant of the entry point registered below; both must use the
    // same one.
    builder.RegisterFactory<core::IAddressableSpawnService>([](IObjectResolver& r) {
        return std::make_shared<core::ScopedAddressableService>(
            r.Resolve<core::IAddressableService>(), farm::FarmAddressableScopeEntryPoint::kFarmScope);
    });
    // In the order the farm arrives; the reveal starts once every entry point has.
    builder.RegisterEntryPoint<farm::FarmAddressableScopeEntryPoint>();
    builder.RegisterEntryPoint<farm::FarmTransitionRevealEntryPoint>().AsSelf();
    builder.RegisterEntryPoint<farm::FarmPeopleEntryPoint>();
    builder.RegisterEntryPoint<farm::LocationEntryPoint>().AsSelf();
    // The remote orders configuration, then the orders themselves.
    farm::OrdersModule().Configure(builder);
    // These objects already exist in the scene, so the container receives the pointers instead of
    // creating instances.
    builder.RegisterComponent(objects.truck);
    builder.RegisterComponent(objects.highlight);
    builder.RegisterComponent(objects.ordersCountdown);
    builder.RegisterComponent(objects.truckCollect);
    // The bare GameObject is wrapped in a dedicated type, since a resolver asking for a GameObject
    // could not tell which one was meant.
    builder.RegisterInstance(
        std::make_shared<farm::FarmIntroCutsceneObject>(farm::FarmIntroCutsceneObject{objects.cutscene}));
    builder.RegisterComponent(objects.tutorialSettings);

    // The scene's module first, then the farm's code modules.
    objects.camera->Configure(builder);
    farm::FarmClickModule().Configure(builder);
    farm::PlotActionsModule().Configure(builder);
    farm::FarmPeopleModule().Configure(builder);
    farm::FarmEntryFlowModule().Configure(builder);
    farm::FarmHudFarmModule().Configure(builder);
    farm::FieldOffersModule().Configure(builder);
    farm::FarmHudOffersModule().Configure(builder);
    // The promo carousel of the farm, its requests served at once (the farm has no popup queue).
    builder.RegisterFactory<shop::PromoCarouselScenario>(MakeFarmPromoCarousel);
    builder.RegisterEntryPoint<shop::FarmPromoCarouselRequestExecutor>();
    // Uses Resolve and not TryResolve: the scenario is registered just above, so its absence would
    // be a setup mistake and not a normal case.
    builder.RegisterFactory<farm::IFarmPromoCarousel>([](IObjectResolver& r) {
        return std::make_shared<FarmPromoCarouselTrigger>(r.Resolve<shop::PromoCarouselScenario>());
    });
    farm::GrowObjectsModule().Configure(builder);
    farm::StorageModule().Configure(builder);
    farm::BuyPlotModule().Configure(builder);
    farm::FarmTutorialModule().Configure(builder);
    // The currency widgets of the farm's HUD.
    builder.Register<hud::MoneyViewController>(Lifetime::Singleton);
    builder.Register<hud::HardCurrencyViewController>(Lifetime::Singleton);
    builder.RegisterBuildCallback([](IObjectResolver& r) {
        r.Resolve<hud::MoneyViewController>()->Initialize();
        r.Resolve<hud::HardCurrencyViewController>()->Initialize();
    });
    // The trophy road's scene services are added here, while its popup is registered with the
    // farm's own popups further down.
    TrophyRoadInstaller::InstallScene(builder);

    builder.RegisterFactory<life::GameIntersService>(MakeFarmInters);
    // The runner and the interstitial service stay separate from the gate, which is published only
    // through its interface.
    builder.Register<farm::FarmIntersGate>(Lifetime::Singleton).As<farm::IFarmIntersGate>();
    builder.RegisterEntryPoint<farm::FarmIntersRunner>().AsSelf();
    builder.RegisterEntryPoint<farm::FarmPushNotificationsCoordinator>().AsSelf();

    // The farm's numbered popups open through this scene's container, and so do the trophy road's.
    builder.Register<ui::ScenePopups>(Lifetime::Singleton);
    // The farm's popup ids exist only while its container lives.
    PopupInstaller::RegisterPopupController<farm::PlotUpgradePopupController>(builder,
                                                                              ui::PopupId::PlotUpgrade);
    PopupInstaller::RegisterPopupController<farm::StoragePopupController>(builder, ui::PopupId::Storage);
    PopupInstaller::RegisterPopupController<farm::FarmOrdersPopupController>(builder,
                                                                             ui::PopupId::FarmOrders);
    PopupInstaller::RegisterPopupController<farm::RemoveGrowingPlotConfirmPopupController>(
        builder, ui::PopupId::RemoveGrowingPlotConfirm);
    // One controller class serves two popup ids, flowers here and vegetables next, so it is
    // registered once for each. Dropping either line leaves that id without a controller in this
    // scene.
    PopupInstaller::RegisterPopupController<farm::PlotExpansionPopupController>(
        builder, ui::PopupId::PlotExpansionFlowers);
    PopupInstaller::RegisterPopupController<farm::PlotExpansionPopupController>(
        builder, ui::PopupId::PlotExpansionVegetables);
    PopupInstaller::RegisterPopupController<farm::FarmTutorialWelcomePopupController>(
        builder, ui::PopupId::FarmTutorialWelcome);
    // The tutorial's closing popup reuses the welcome controller under a second id, so a change to
    // that class affects both ends of the tutorial.
    PopupInstaller::RegisterPopupController<farm::FarmTutorialWelcomePopupController>(
        builder, ui::PopupId::FarmTutorialConclusion);
    PopupInstaller::RegisterPopupController<progression::TrophyRoadPopupController>(builder,
                                                                                    ui::PopupId::TrophyRoad);

    // The location, its interface and the plot menu go in as existing components, for the plot
    // services and modules to resolve.
    builder.RegisterComponent(objects.location);
    builder.RegisterComponent(objects.follower);
    builder.RegisterComponent(objects.menu);
    // Available both as the concrete class and as the interface, so either kind of request is
    // served by this registration.
    builder.Register<farm::PlotSaveService>(Lifetime::Singleton).AsSelf().As<farm::IPlotSaveService>();
    builder.Register<farm::PlotsRegistry>(Lifetime::Singleton);
    builder.Register<farm::PlotFactory>(Lifetime::Singleton);
    builder.Register<LowCashOfferPort>(Lifetime::Singleton).As<farm::ILowCashOffer>();
    // Copied to a local so that the callback captures the pointer by value. Capturing objects
    // would tie it to a reference whose target ends with BuildScene.
    ui::MovePointFeedbackView* marker = objects.marker;
    builder.RegisterBuildCallback([marker](IObjectResolver& r) {
        // The click handler comes from a module, and the marker is a scene object, so the two are
        // joined once the container can resolve. If no handler is registered, the marker is simply
        // left unassigned.
        if (auto taps = r.TryResolve<farm::FarmPersonClickHandler>()) taps->movePointFeedbackView = marker;
    });
    // The panel is filled only when the debug gate was open, so a null controller means there is
    // nothing to register. The two components go in together.
    if (cheats.controller) {
        builder.RegisterComponent(cheats.controller);
        builder.RegisterComponent(cheats.farm);
    }
}

}  // namespace

// Runs the stages in their required order: scene objects, optional debug panel, container, then
// the highlight's setup. Configure reads the finished objects, so everything it registers has to
// be created before the scope is.
void FarmLifetimeScope::BuildScene(Scene& scene) {
    FarmSceneObjects objects = BuildFarmObjects();
    debug::FarmDebugPanel cheats;
    if (debug::DebugPanelGate::IsOpen()) {
        cheats = debug::DebugPanelBuilder::BuildFarm();
        // The hook is set before the container is built, so the controller already has it when
        // services start to resolve.
        cheats.controller->setupDeviceTier = SdkInit::SetupDeviceTier;
    }
    // The lambda captures both locals by reference, which holds only while it runs during this
    // call; it must not be stored for later. Assigning to the slot keeps a weak reference, so the
    // scope needs an owner elsewhere.
    Slot() = GlobalLifetimeScope::CreateSceneScope(
        scene, [&objects, &cheats](ContainerBuilder& builder) { Configure(builder, objects, cheats); });
    // Left until the scope has been created, although the highlight object itself was made early
    // for the truck.
    objects.highlight->Setup();
}

std::shared_ptr<LifetimeScope> FarmLifetimeScope::Current() {
    // Gives null before the first farm is built and again once its scope has been released, so
    // callers must check. A non-null result keeps the scope alive for as long as the caller holds
    // it, so it should not be stored.
    return Slot().lock();
}

}  // namespace hw::game
