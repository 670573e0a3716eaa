/*
 * Assembles the global dependency container and the persistent object tree its scene components
 * come from, and opens child containers for scenes. Build creates the tree, has Configure register
 * the services and components against it, and then builds the container. The result sits in one
 * process-wide state that Root and Tree read. CreateSceneScope makes a child of that root and
 * hands it to the scene for disposal. Dispose ends the container before the tree, because
 * registered components live on the tree's objects.
 */
#include "core/composition/GlobalLifetimeScope.h"

#include "core/assets/AddressableService.h"
#include "core/assets/GenericAssetHandleCache.h"
#include "core/assets/RoomObjectLoader.h"
#include "core/assets/SceneInstancePoolManager.h"
#include "core/assets/SkinMaterialsService.h"
#include "core/audio/MusicManager.h"
#include "core/audio/SoundsManager.h"
#include "core/composition/GlobalEntryPoint.h"
#include "core/composition/HouseServicesInstaller.h"
#include "core/composition/SceneComponents.h"
#include "core/economy/HardCurrencyController.h"
#include "core/economy/MoneyController.h"
#include "core/feedback/HapticManager.h"
#include "core/feedback/UIButtonManager.h"
#include "core/loading/LoadingContext.h"
#include "core/loading/LoadingPipelineFactory.h"
#include "core/loading/LoadingSessionIntent.h"
#include "core/loading/PopupSceneTransitionCover.h"
#include "core/loading/SceneTransitionRevealService.h"
#include "core/loading/SceneTransitionUiBlocker.h"
#include "core/popups/PopupInstaller.h"
#include "core/popups/PopupRegistry.h"
#include "core/time/TotalPlayTimeController.h"
#include "core/utils/GameplayStateChecker.h"
#include "events/CategoryGroupsLoader.h"
#include "events/GraphRewardsController.h"
#include "events/GraphsActionSystemController.h"
#include "events/popups/EventPopupsBuilder.h"
#include "events/selection/CategoriesScopeModule.h"
#include "events/selection/SelectPersonForCategory.h"
#include "farm/orders/tutorial/FarmTutorialHudCurrencyShopGate.h"
#include "farm/orders/tutorial/FarmTutorialHudVisibilityPolicy.h"
#include "house/CustomizeHousesRegistrySO.h"
#include "house/CustomizeSystemInstaller.h"
#include "house/FurniturePrefsController.h"
#include "house/HouseAreasCostRemoteApplier.h"
#include "house/HouseConfig.h"
#include "house/HouseService.h"
#include "house/HouseTemplates.h"
#include "house/HousesContainer.h"
#include "house/ICustomizeLibraryService.h"
#include "house/ObjectsCustomizeDataController.h"
#include "house/RoomGuidsContainer.h"
#include "life/AdditionalLightManager.h"
#include "life/DaySystemController.h"
#include "life/hudflow/IInterstitialDisplayGate.h"
#include "life/hudflow/InterstitialDisplayGateAggregate.h"
#include "people/AllPeopleDataContainer.h"
#include "people/AvailableClothContainer.h"
#include "people/ClothNotificationController.h"
#include "people/HousePersonIdentityProvider.h"
#include "people/PeopleCurrentClothContainer.h"
#include "people/PeopleNamesContainer.h"
#include "people/PetsController.h"
#include "people/ResetGameplayController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/runtime/ContainerBuilder.h"
#include "platform/runtime/ContainerException.h"
#include "platform/runtime/Log.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiFactory.h"
#include "progression/EnergyController.h"
#include "progression/GoalsController.h"
#include "progression/TrophyRoadController.h"
#include "progression/TrophyRoadWorksContainer.h"
#include "services/ads/AdBlockerController.h"
#include "services/ads/AdsSkipTicketsController.h"
#include "services/ads/BannerController.h"
#include "services/ads/RewardVideoController.h"
#include "services/analytics/AnalyticsController.h"
#include "services/config/ConfigService.h"
#include "shop/LowCashOfferManager.h"
#include "shop/OfferController.h"
#include "shop/ShopController.h"
#include "shop/StarterPackOfferController.h"
#include "ui/hud/GameScreenBuilder.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupsBuilder.h"
#include "ui/screens/GameScreen.h"
#include "ui/screens/GameScreenViewGateway.h"
#include "ui/screens/ScreenManager.h"
#include "ui/screens/ViewsHudActivityService.h"
#include "work/DoubleRentController.h"
#include "work/WorkJobOfferController.h"
#include "work/WorkRvController.h"

namespace hw::core {

using namespace hw::platform;

namespace {

// The container is held by a shared pointer, the tree only by a weak reference. The engine owns
// the tree, so its pointer has to be fetched with Get and checked before each use.
struct GlobalState {
    std::shared_ptr<LifetimeScope> root;
    WeakRef<GameObject> tree;
};

// The state is created on the first call and then shared by all the static methods of the scope.
GlobalState& State() {
    static GlobalState state;
    return state;
}

// The persistent objects the global scope finds its scene components in.
GameObject& BuildTree() {
    GameObject& tree = GameObject::Create("[Global]");
    // Marking the top object is enough for what is created below it, since the children are
    // parented to this transform.
    GameObject::DontDestroyOnLoad(&tree);
    GameObject::Create("SoundsManager", &tree.transform()).AddComponent<SoundsManager>();
    // Turns the frame's touches into taps on the persistent canvases (and every scene's).
    GameObject::Create("EventSystem", &tree.transform()).AddComponent<EventSystem>();
    // The game screen and the scene popups are persistent: the HUD survives every scene change.
    ui::GameScreen& gameScreen = ui::BuildGameScreen(tree.transform());
    // The screen manager is given the game screen, so the screen has to be built first.
    ui::BuildScreenManager(tree.transform(), gameScreen);
    ui::PopupManager& popups = ui::BuildScenePopups(tree.transform());
    // The scripted events' dialogue, event and monologue cards sit with the other scene popups.
    events::BuildEventPopups(popups, popups.transform());
    BuildHouseTree(tree);
    return tree;
}

// Only registers; the container itself is built afterwards by Build. The tree must already be
// complete, because the screen manager, game screen, popup manager and sounds manager are looked
// up in it here. Registrations under an interface are what other services ask for, so dropping an
// As or AsSelf can break a consumer that names that type.
void Configure(ContainerBuilder& builder, GameObject& tree) {
    // Kept in a local because it is used twice: registered as an instance here and captured by the
    // loading pipeline factory below.
    auto houseConfig = house::HouseConfig::Load();
    builder.RegisterInstance(houseConfig);

    // The asset system: handle cache, pools on a persistent object of their own, the asset service and
    // the skin materials.
    builder.Register<GenericAssetHandleCache>(Lifetime::Singleton).As<IGenericAssetHandleCache>();
    // The pool object is a root of its own and not a child of the tree, so destroying the tree in
    // Dispose does not remove it.
    GameObject& pools = GameObject::Create("Pool_SceneInstancePoolManager");
    GameObject::DontDestroyOnLoad(&pools);
    builder.RegisterComponent(&pools.AddComponent<SceneInstancePoolManager>()).As<IInstancePoolManager>();
    builder.Register<AddressableService>(Lifetime::Singleton).As<IAddressableService>();
    // Registered only when the container loads. The loading pipeline factory therefore asks for it
    // with TryResolve and can do without it.
    if (auto roomGuids = house::RoomGuidsContainer::Load()) builder.RegisterInstance(roomGuids);
    GameObject* popupRoot = nullptr;
    // The search includes inactive objects. Without a popup manager in the tree, the popup system
    // is registered with a null parent.
    if (ui::PopupManager* popups = tree.GetComponentInChildren<ui::PopupManager>(true))
        popupRoot = &popups->gameObject();
    PopupInstaller::RegisterPopupSystem(builder, std::make_shared<PopupRegistry>(),
                                        popupRoot ? &popupRoot->transform() : nullptr);
    builder.Register<SkinMaterialsService>(Lifetime::Singleton).As<ISkinMaterialsService>();

    builder.Register<RoomObjectLoader>(Lifetime::Singleton);
    house::CustomizeSystemInstaller::RegisterCustomizeSystem(builder, house::CreateCustomizeRegistry());
    builder.Register<house::HouseService>(Lifetime::Singleton);
    builder.Register<house::HousesContainer>(Lifetime::Singleton);

    // The services over the outside SDKs.
    builder.Register<services::AnalyticsController>(Lifetime::Singleton);
    // Each applier is registered separately under the same interface, so the container holds
    // several registrations for IRemoteApplier and a new applier needs no change here.
    for (auto& applier : house::HouseAreasCostRemoteApplier::CreateAll())
        builder.RegisterInstance(applier).As<services::IRemoteApplier>();
    // Both forms are needed: GlobalEntryPoint asks for the class itself, while other code can
    // depend on the interface. They lead to the same singleton.
    builder.Register<services::ConfigService>(Lifetime::Singleton).AsSelf().As<services::IConfigService>();
    builder.Register<services::BannerController>(Lifetime::Singleton);
    builder.Register<services::RewardVideoController>(Lifetime::Singleton);
    // A factory is used because the object needs its Construct call after creation. Whoever
    // resolves it gets it with that step done, and as a singleton it goes through it once.
    builder.RegisterFactory<events::SelectPersonForCategory>(
        [](IObjectResolver&) {
            auto rotation = std::make_shared<events::SelectPersonForCategory>();
            rotation->Construct();
            return rotation;
        },
        Lifetime::Singleton);

    builder.Register<work::WorkJobOfferController>(Lifetime::Singleton);
    builder.Register<work::DoubleRentController>(Lifetime::Singleton);
    builder.Register<life::DaySystemController>(Lifetime::Singleton);
    builder.Register<people::AllPeopleDataContainer>(Lifetime::Singleton);
    builder.Register<progression::TrophyRoadController>(Lifetime::Singleton);
    builder.Register<people::HousePersonIdentityProvider>(Lifetime::Singleton)
        .As<people::IPersonIdentityProvider>()
        .AsSelf();
    builder.Register<MoneyController>(Lifetime::Singleton);
    builder.Register<house::ObjectsCustomizeDataController>(Lifetime::Singleton);
    builder.Register<events::GraphsActionSystemController>(Lifetime::Singleton);
    builder.Register<people::PeopleCurrentClothContainer>(Lifetime::Singleton);
    builder.Register<HapticManager>(Lifetime::Singleton);
    builder.Register<UIButtonManager>(Lifetime::Singleton);
    builder.Register<GameplayStateChecker>(Lifetime::Singleton);
    builder.Register<people::ClothNotificationController>(Lifetime::Singleton);
    builder.Register<services::AdBlockerController>(Lifetime::Singleton);
    builder.Register<TotalPlayTimeController>(Lifetime::Singleton);
    builder.Register<people::AvailableClothContainer>(Lifetime::Singleton);
    builder.Register<shop::LowCashOfferManager>(Lifetime::Singleton);
    builder.Register<HardCurrencyController>(Lifetime::Singleton);
    builder.Register<progression::TrophyRoadWorksContainer>(Lifetime::Singleton);
    builder.Register<people::ResetGameplayController>(Lifetime::Singleton);
    builder.Register<work::WorkRvController>(Lifetime::Singleton);
    builder.Register<shop::OfferController>(Lifetime::Singleton);
    builder.Register<shop::StarterPackOfferController>(Lifetime::Singleton);
    builder.Register<services::AdsSkipTicketsController>(Lifetime::Singleton);

    builder.Register<LoadingContext>(Lifetime::Singleton);
    builder.Register<LoadingSessionIntent>(Lifetime::Singleton).As<ILoadingSessionIntent>();
    // Mixes required and optional parts. Those fetched with Resolve must be registered, among them
    // CategoryGroupsLoader, which Configure itself does not register. The customize library and
    // the room guids come through TryResolve and may be absent. The argument order has to follow
    // the LoadingPipelineFactory constructor.
    builder.RegisterFactory<ILoadingPipelineFactory>(
        [houseConfig](IObjectResolver& r) {
            return std::make_shared<LoadingPipelineFactory>(
                r.Resolve<ILoadingSessionIntent>(), houseConfig, r.Resolve<house::HouseService>(),
                r.Resolve<events::CategoryGroupsLoader>(), r.Resolve<IAddressableService>(),
                r.Resolve<ISkinMaterialsService>(), r.TryResolve<house::ICustomizeLibraryService>(),
                r.TryResolve<house::RoomGuidsContainer>());
        },
        Lifetime::Singleton);

    builder.Register<PopupSceneTransitionCover>(Lifetime::Singleton).As<ISceneTransitionCover>();
    builder.Register<SceneTransitionRevealService>(Lifetime::Singleton).As<ISceneTransitionReveal>();
    builder.Register<SceneTransitionUiBlocker>(Lifetime::Singleton);
    builder.Register<farm::FarmTutorialHudVisibilityPolicy>(Lifetime::Singleton)
        .As<farm::IFarmTutorialHudVisibilityPolicy>();
    builder.Register<farm::FarmTutorialHudCurrencyShopGate>(Lifetime::Singleton)
        .As<farm::IFarmTutorialHudCurrencyShopGate>();
    // Gathers the registrations of IInterstitialDisplayGate into one object when it is first
    // resolved, so a further gate only has to be registered under that interface.
    builder.RegisterFactory<life::IInterstitialDisplayGateAggregate>(
        [](IObjectResolver& r) {
            return std::make_shared<life::InterstitialDisplayGateAggregate>(
                r.ResolveAll<life::IInterstitialDisplayGate>());
        },
        Lifetime::Singleton);
    builder.Register<ui::ViewsHudActivityService>(Lifetime::Singleton);

    RegisterTreeComponent<ui::ScreenManager>(builder, tree, "ScreenManager");
    // The parts of the HUD are registered only if the tree has a game screen; the search also
    // covers inactive objects.
    if (auto* screen = tree.GetComponentInChildren<ui::GameScreen>(true))
        ui::RegisterGameScreenComponents(builder, *screen);
    builder.Register<ui::GameScreenViewGateway>(Lifetime::Singleton).As<ui::IGameScreenViewGateway>();
    // The global scene components, in the order their Setup relies on.
    RegisterTreeComponent<ui::PopupManager>(builder, tree, "PopupManager");
    RegisterTreeComponent<SoundsManager>(builder, tree, "SoundsManager");
    builder.Register<events::GraphRewardsController>(Lifetime::Singleton);
    builder.Register<MusicManager>(Lifetime::Singleton);
    builder.Register<progression::EnergyController>(Lifetime::Singleton);
    builder.Register<progression::GoalsController>(Lifetime::Singleton);
    builder.Register<people::PeopleNamesContainer>(Lifetime::Singleton);
    builder.Register<people::PetsController>(Lifetime::Singleton);
    builder.Register<shop::ShopController>(Lifetime::Singleton);
    builder.Register<house::FurniturePrefsController>(Lifetime::Singleton);
    builder.Register<life::AdditionalLightManager>(Lifetime::Singleton);

    InstallHouseServices(builder, tree);

    // Stays the last registration, since this entry point sets up controllers and should start
    // after the other global entry points.
    builder.RegisterEntryPoint<GlobalEntryPoint>();
}

}  // namespace

// Returns false in two cases. If a live root exists, nothing is touched and the running scope
// stays as it is. If the container cannot be built, the reason is logged and the root is left
// unset or disposed as before. A disposed root does not block a new build, so the game can be
// started again after Dispose.
bool GlobalLifetimeScope::Build() {
    GlobalState& state = State();
    if (state.root && !state.root->IsDisposed()) return false;
    GameObject& tree = BuildTree();
    // Recorded before the container is built, so that Dispose can find and destroy the tree even
    // when the build below fails.
    state.tree = WeakRef<GameObject>(&tree);
    ContainerBuilder builder;
    // The scripted-event categories: catalogue, group factory, registry and loader.
    events::CategoriesScopeModule categories;
    // The module is a local of this function and so stays alive until builder.Build() has run.
    builder.AddModule(categories);
    Configure(builder, tree);
    // Only container errors become a false result; an exception of another type passes on to the
    // caller.
    try {
        state.root = builder.Build();
    } catch (const ContainerException& e) {
        Log::Error(std::string("[GlobalLifetimeScope] ") + e.what());
        return false;
    }
    return true;
}

// Null before a successful Build and after Dispose. The caller receives a shared pointer, so
// holding on to it keeps the scope object in memory even after it has been disposed.
std::shared_ptr<LifetimeScope> GlobalLifetimeScope::Root() {
    return State().root;
}

GameObject* GlobalLifetimeScope::Tree() {
    return State().tree.Get();
}

// The services are disposed while the tree still exists, so they can still reach their components
// as they let go. Then the root is dropped and the tree destroyed. With nothing built, or on a
// second call, both checks fail and nothing happens.
void GlobalLifetimeScope::Dispose() {
    GlobalState& state = State();
    if (state.root) state.root->Dispose();
    state.root.reset();
    if (GameObject* tree = state.tree.Get()) GameObject::Destroy(tree);
    state.tree = WeakRef<GameObject>();
}

// Returns null, after logging the scene's name, when there is no global scope or when the child
// cannot be built. In both cases the scene has no container, though the objects its builder has
// created remain. The configure callback adds the registrations that belong to this scene alone.
std::shared_ptr<LifetimeScope> GlobalLifetimeScope::CreateSceneScope(
    Scene& scene, const std::function<void(ContainerBuilder&)>& configure) {
    auto root = Root();
    if (!root) {
        Log::Error("[LifetimeScope] The global scope is not built; scene '" + scene.name() +
                   "' has no container.");
        return nullptr;
    }
    std::shared_ptr<LifetimeScope> child;
    try {
        child = root->CreateChild(configure);
    } catch (const ContainerException& e) {
        Log::Error("[LifetimeScope] Scene '" + scene.name() + "': " + e.what());
        return nullptr;
    }
    // The scene now holds the child and disposes it with its other disposables. That is why the
    // scene builders can ignore the returned pointer.
    scene.AddDisposable(child);
    return child;
}

}  // namespace hw::core
