#include "game/GameScenes.h"

#include "ui/views/UiBuilders.h"

#include "core/assets/IAddressableService.h"
#include "core/audio/RainMusicHandler.h"
#include "core/economy/HardCurrencyController.h"
#include "core/economy/MoneyController.h"
#include "core/effects/EffectTemplates.h"
#include "core/events/IGraphActivity.h"
#include "core/feedback/HapticManager.h"
#include "core/feedback/UIButtonManager.h"
#include "core/house/HouseIndexContainer.h"
#include "core/house/IP2PActionsController.h"
#include "core/hud/IFarmTutorialHudCurrencyShopGate.h"
#include "core/loading/ISceneTransitionReveal.h"
#include "core/loading/LoadingOrchestrator.h"
#include "core/loading/LoadingScreenView.h"
#include "core/utils/DistanceTrigger.h"
#include "debug/CheatsController.h"
#include "debug/CheatsSituations.h"
#include "debug/DebugPanelBuilder.h"
#include "debug/DebugPanelGate.h"
#include "debug/IGameRestart.h"
#include "debug/PrefsConfigManager.h"
#include "events/GraphsActionSystemController.h"
#include "events/nodes/HouseStage.h"
#include "events/selection/SelectPersonForCategory.h"
#include "farm/orders/tutorial/FarmTutorialHudVisibilityPolicy.h"
#include "game/DailyLoginInstaller.h"
#include "game/FarmInstaller.h"
#include "game/FarmLifetimeScope.h"
#include "game/FeatureViews.h"
#include "game/FurnitureScreensInstaller.h"
#include "game/GlobalLifetimeScope.h"
#include "game/GoalsInstaller.h"
#include "game/HouseActionsCheat.h"
#include "game/HouseSceneEntryPoint.h"
#include "game/HouseServicesInstaller.h"
#include "game/LocationsInstaller.h"
#include "game/PopupInstaller.h"
#include "game/SceneComponents.h"
#include "game/SceneObjects.h"
#include "game/SdkInit.h"
#include "game/TrophyRoadInstaller.h"
#include "game/WorkInstaller.h"
#include "game/loading/HouseAssetsPreparation.h"
#include "game/loading/LoadingPipelineFactory.h"
#include "house/House.h"
#include "house/HouseTemplates.h"
#include "life/hudflow/FtueHouseView.h"
#include "house/HousesContainer.h"
#include "house/areas/BuildableAreasContainer.h"
#include "house/customize/ISkinMaterialsService.h"
#include "house/rooms/InteractiveHelperBuilder.h"
#include "house/settings/HouseConfig.h"
#include "hud/BuyPetsButtonViewController.h"
#include "hud/EnergyViewController.h"
#include "hud/HardCurrencyViewController.h"
#include "hud/MoneyView.h"
#include "hud/MoneyViewController.h"
#include "hud/OpenSettingsButtonView.h"
#include "hud/PersonDataButtonViewController.h"
#include "hud/StatChangeVisualController.h"
#include "hud/customization/PersonCustomizeButtonViewController.h"
#include "life/DaySystemController.h"
#include "life/Door.h"
#include "life/HouseStreetContext.h"
#include "life/LosePopupController.h"
#include "life/P2PActionsController.h"
#include "life/actions/P2PActionUses.h"
#include "life/actions/custom/CustomActionsService.h"
#include "life/daylight/DayVisualController.h"
#include "life/flow/HouseActionsModule.h"
#include "life/flow/HouseEntryFlowModule.h"
#include "life/flow/HouseFlowModule.h"
#include "life/flow/HouseFlowService.h"
#include "life/house_events/SituationUses.h"
#include "life/interaction/GhostObject.h"
#include "life/interaction/InteractiveFocusController.h"
#include "life/interaction/InteractivePersonController.h"
#include "life/interaction/PersonInteractiveActionsController.h"
#include "life/interaction/SelectInteractivePersonController.h"
#include "life/sleep/HousePeopleSleepController.h"
#include "life/street/CarModel.h"
#include "life/street/StreetWalker.h"
#include "minigames/MiniGameScene.h"
#include "minigames/shell/MinigameManager.h"
#include "people/clothes/PeopleCurrentClothContainer.h"
#include "people/household/HousePeopleContainer.h"
#include "people/household/HousePersonIdentityProvider.h"
#include "people/household/IPersonDataButton.h"
#include "people/household/PeopleGrowUpController.h"
#include "people/person/FurnitureLiveActions.h"
#include "people/person/NotForHouseSimulationActionsContainer.h"
#include "people/person/PersonIconDrawController.h"
#include "people/person/PersonTemplates.h"
#include "people/pets/PetTemplates.h"
#include "people/pets/PetsController.h"
#include "people/records/AllPeopleDataContainer.h"
#include "platform/engine/Animator.h"
#include "platform/engine/AssetService.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Light.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/TemplateRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "progression/EnergyController.h"
#include "progression/ShopFeatureUnlocker.h"
#include "progression/TrophyRoadController.h"
#include "progression/TrophyRoadPopupController.h"
#include "services/ads/AdsSkipTicketsController.h"
#include "services/ads/RewardVideoController.h"
#include "shop/offers/CommonHudOffersModule.h"
#include "shop/triggers/ShopHouseFlowModule.h"
#include "tutorials/TutorialsFlowModule.h"
#include "tutorials/ftue/FtueFlowLifeTimeModule.h"
#include "ui/camera/CameraController.h"
#include "ui/camera/CameraEffects.h"
#include "ui/camera/FollowCameraHandler.h"
#include "ui/camera/FollowCameraSettings.h"
#include "ui/camera/FreeCameraHandler.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/ScenePopups.h"
#include "ui/screens/GameplayStateChecker.h"
#include "ui/screens/ScreenManager.h"
#include "ui/screens/ViewsHudActivityService.h"
#include "ui/views/MovePointFeedbackView.h"
#include "ui/views/PeopleScreenPositionFollower.h"
#include "ui/views/WorldToUIFollower.h"
#include "work/RentHouseController.h"
#include "work/locations/LocationsViewsBuilder.h"
#include "work/rent/RentHouseTutorial.h"
#include "work/tasks/HouseWorkActionsContainer.h"
#include "work/tasks/WorkTasksController.h"

namespace hw::game {

using namespace hw::platform;

namespace {

// --- the loading scene -------------------------------------------------------------------------------------

// The buildable areas the loading scene hands to the furniture preload. The asset is read once per game
// and kept while it runs: the loading run, which holds it, outlives the loading scene.
std::shared_ptr<house::BuildableAreasContainer>& BuildableAreas() {
    static std::shared_ptr<house::BuildableAreasContainer> asset;
    return asset;
}

Text& AddLabel(const std::string& name, Transform& parent, const std::string& text, Vector2 position) {
    Text& label = ui::UiBuilders::AddText(ui::UiBuilders::Node(name, parent, position, {600, 80}), 36);
    label.SetText(text);
    return label;
}

void BuildLoadingScene(Scene& scene) {
    Canvas& canvas = UiFactory::CreateCanvas("LoadingScreen");
    Transform& root = canvas.transform();
    UiFactory::Stretch(*root.gameObject().GetComponent<RectTransform>());
    core::LoadingScreenView& view = root.gameObject().AddComponent<core::LoadingScreenView>();
    // The game's name over its backdrop while it loads.
    RectTransform& backdrop = UiFactory::CreateNode("Backdrop", &root);
    UiFactory::Stretch(backdrop);
    backdrop.gameObject().AddComponent<Image>().SetSprite("loading/backdrop");
    Text& title = AddLabel("Title", root, "Hearthwick", {0, 260});
    title.SetFontSize(96);
    title.rectTransform()->SetSizeDelta({900, 140});
    AddLabel("Wait", root, "Loading...", {0, 120});

    RectTransform& bar = UiFactory::CreateNode("ProgressBar", &root);
    bar.SetAnchoredPosition({0, -300});
    bar.SetSizeDelta({800, 40});
    bar.gameObject().AddComponent<Image>();
    Slider& slider = bar.gameObject().AddComponent<Slider>();
    slider.SetInteractable(false);
    view.loadingSlider = &slider;
    view.loadingLabel = &AddLabel("Progress", root, "", {0, -360});
    view.versionLabel = &AddLabel("Version", root, "", {0, -860});

    RectTransform& failure = UiFactory::CreateNode("Failure", &root);
    UiFactory::Stretch(failure);
    failure.gameObject().AddComponent<Image>();  // covers the bar while it is shown
    AddLabel("Message", failure, "Loading failed", {0, 100});
    RectTransform& retry = UiFactory::CreateNode("Retry", &failure);
    retry.SetSizeDelta({400, 120});
    retry.gameObject().AddComponent<Image>();
    view.retryButton = &retry.gameObject().AddComponent<Button>();
    AddLabel("Label", retry, "Retry", {0, 0});
    failure.gameObject().SetActive(false);
    view.failurePanel = &failure.gameObject();

    core::LoadingOrchestrator& orchestrator =
        GameObject::Create("LoadingOrchestrator").AddComponent<core::LoadingOrchestrator>();
    orchestrator.view_ = &view;
    if (!BuildableAreas()) BuildableAreas() = house::BuildableAreasContainer::Load();
    orchestrator.buildableAreasContainer_ = BuildableAreas().get();
    GlobalLifetimeScope::CreateSceneScope(
        scene, [&orchestrator](ContainerBuilder& builder) { builder.RegisterComponent(&orchestrator); });
}

}  // namespace

// --- the house scene's objects (the camera and the walk marker the farm scene builds too) ------------------

void BuildCameraRoot() {
    GameObject& root = GameObject::Create("CameraRoot");
    Camera& camera = GameObject::Create("SceneCamera", &root.transform()).AddComponent<Camera>();
    camera.SetTaggedMain(true);
    camera.transform().SetPosition({0, 15, -15});
    camera.transform().SetRotation(Quaternion::Euler(45, 0, 0));
    auto& freeCamera = root.AddComponent<ui::FreeCameraHandler>();
    auto& follow = root.AddComponent<ui::FollowCameraHandler>();
    auto& effects = root.AddComponent<ui::CameraEffects>();
    // The full-screen pass: the fades of the cut scenes and the grey-out behind the lose popup.
    effects.shader = "CameraEffects";
    auto& controller = root.AddComponent<ui::CameraController>();
    freeCamera.SetFollowCameraHandler(&follow);
    follow.SetFreeCameraHandler(&freeCamera);
    // Events' camera moves and the glides of the room purchase stand off from their target by this.
    ui::FollowCameraSettings::Instance().ApplyTo(follow);
    controller.SetSceneCamera(&camera);
    controller.SetFreeCameraHandler(&freeCamera);
    controller.SetFollowCameraHandler(&follow);
    controller.SetCameraEffects(&effects);
}

// The walk marker: a marker object (hidden until the first walk order) with its distance trigger.
ui::MovePointFeedbackView& BuildMovePointFeedback() {
    GameObject& root = GameObject::Create("MovePointFeedback");
    auto& view = root.AddComponent<ui::MovePointFeedbackView>();
    GameObject& marker = GameObject::Create("Marker", &root.transform());
    view.movementTarget = &marker.AddComponent<Animator>();
    view.distanceTrigger = &marker.AddComponent<core::DistanceTrigger>();
    marker.SetActive(false);
    return view;
}

namespace {

// The interface over the house, under the HUD: the roots of world-anchored views and the pointer over the
// selected person, which takes no taps (they go on to the house below).
void BuildWorldToUIFollower() {
    Canvas& canvas = UiFactory::CreateCanvas("WorldToUI", -5);
    RectTransform& root = *canvas.gameObject().GetComponent<RectTransform>();
    UiFactory::Stretch(root);
    auto& follower = canvas.gameObject().AddComponent<ui::WorldToUIFollower>();
    follower.viewParentRoot = &root;
    RectTransform& views = UiFactory::CreateNode("ViewRoot", &canvas.transform());
    UiFactory::Stretch(views);
    follower.viewRoot = &views;
    RectTransform& pointer = ui::UiBuilders::Node("ActivePersonStatus", canvas.transform(), {}, {56, 56});
    ui::UiBuilders::AddImage(pointer, "house/active_person_status", false);
    auto& marker = pointer.gameObject().AddComponent<ui::PeopleScreenPositionFollower>();
    marker.rectTransform = &pointer;
    marker.viewRoot = &root;
    marker.offset = {0, 90};  // clear of the name over the head
    marker.amplitude = {0, 10};
    marker.frequency = 4;
    follower.peopleScreenPositionFollower = &marker;
}

// The house scene's own objects: the household, the controlled person's switch and what a tap means for
// that person, the interface over the house, the rent check, the effects, the shop unlock and the house
// flow's module.
struct HouseSceneObjects {
    people::HousePeopleContainer* household = nullptr;
    life::HouseFlowModule* houseFlow = nullptr;
    people::PersonIconDrawController* portraits = nullptr;
};

// The portrait stage far below the house: the model copies stand there in front of two cameras of
// their own, which only the portraits' layer reaches.
people::PersonIconDrawController& BuildPortraits() {
    GameObject& root = GameObject::Create("PersonIconDrawController");
    root.transform().SetPosition({0, -100, 0});
    auto& icons = root.AddComponent<people::PersonIconDrawController>();
    icons.copiesRoot = &GameObject::Create("Copies", &root.transform());
    icons.copiesRoot->SetActive(false);
    icons.idleClip = {"Idle", 2.0f, true};
    auto point = [&root](const char* name, Vector3 at) {
        GameObject& obj = GameObject::Create(name, &root.transform());
        obj.transform().SetLocalPosition(at);
        obj.transform().SetRotation(Quaternion::Euler(0, 180, 0));
        return &obj.transform();
    };
    icons.mainRoot = point("MainRoot", {0, 0, 0});
    icons.secondaryRoot = point("SecondaryRoot", {10, 0, 0});
    icons.cameraDrawPoint = icons.cameraScreenShotPoint = point("MainCameraPoint", {0, 1.5f, 2});
    icons.secondaryCameraDrawPoint = icons.secondaryCameraScreenShotPoint =
        point("SecondaryCameraPoint", {10, 1.5f, 2});
    for (auto [camera, name] : {std::pair{&icons.camera, "PortraitCamera"},
                                std::pair{&icons.secondaryCamera, "SecondaryPortraitCamera"}}) {
        GameObject& eye = GameObject::Create(name, &root.transform());
        *camera = &eye.AddComponent<platform::Camera>();
        (*camera)->SetTargetTexture(
            std::make_shared<platform::RenderTexture>(platform::RenderTexture{name, 256, 256, 24, 0}));
        (*camera)->SetEnabled(false);
    }
    icons.activePerson = [] {
        auto* selection = life::SelectInteractivePersonController::Instance();
        return selection ? selection->ActivePerson() : nullptr;
    };
    return icons;
}

HouseSceneObjects BuildHouseSceneObjects() {
    HouseSceneObjects objects;
    objects.household =
        &GameObject::Create("HousePeopleContainer").AddComponent<people::HousePeopleContainer>();
    BuildWorldToUIFollower();
    GameObject& selection = GameObject::Create("SelectInteractivePersonController");
    selection.AddComponent<life::SelectInteractivePersonController>();
    selection.AddComponent<life::InteractivePersonController>().movePointFeedbackView =
        &BuildMovePointFeedback();
    auto& rent = GameObject::Create("RentHouseController").AddComponent<work::RentHouseController>();
    // A visit keeps the money counter and the settings button of the house's HUD.
    rent.keptHudViews = {ui::ViewTypeOf<hud::MoneyView>(), ui::ViewTypeOf<hud::OpenSettingsButtonView>()};
    rent.toolTipWaitLocalizedString = platform::LocalizedString("RentTable", "rent_hud_wait");
    rent.rentHouseTutorial = &rent.gameObject().AddComponent<work::RentHouseTutorial>();
    rent.rentHouseTutorial->youCanEditHouseTooltip =
        platform::LocalizedString("RentTable", "rent_tutorial_furnish");
    rent.rentHouseTutorial->toGetBackTooltip = platform::LocalizedString("RentTable", "rent_tutorial_back");
    // The arrow that points the player at a piece of the house (a need's, a hint's).
    GameObject& focus = GameObject::Create("InteractiveFocusController");
    GameObject& arrow = GameObject::Create("FocusArrow", &focus.transform());
    arrow.SetActive(false);
    focus.AddComponent<life::InteractiveFocusController>().focusArrowRoot = &arrow;
    // The sun, turned and tinted by the day clock.
    GameObject& sun = GameObject::Create("Directional Light");
    sun.AddComponent<life::DayVisualController>().directionLight = &sun.AddComponent<platform::Light>();
    // The street's weather: the rain object starts the rain loop while it is on.
    GameObject& street = GameObject::Create("HouseStreetContext");
    GameObject& rain = GameObject::Create("Rain", &street.transform());
    rain.AddComponent<core::RainMusicHandler>();
    rain.SetActive(false);
    street.AddComponent<life::HouseStreetContext>().rainContainer = &rain;
    house::BuildInteractiveHelperController();
    // Opens the shop once the trophy score reaches its point of the track.
    GameObject::Create("ShopFeatureUnlocker").AddComponent<progression::ShopFeatureUnlocker>();
    objects.houseFlow = &GameObject::Create("HouseFlow").AddComponent<life::HouseFlowModule>();
    objects.portraits = &BuildPortraits();
    return objects;
}

// --- the house scene ---------------------------------------------------------------------------------------

// Held weakly: the scene owns its container.
std::weak_ptr<LifetimeScope>& HouseScopeSlot() {
    static std::weak_ptr<LifetimeScope> slot;
    return slot;
}

void BuildGameScene(Scene& scene) {
    BuildCameraRoot();
    HouseSceneObjects objects = BuildHouseSceneObjects();
    // Built hidden; the scope below injects it.
    debug::DebugPanel cheats;
    if (debug::DebugPanelGate::IsOpen()) {
        cheats = debug::DebugPanelBuilder::Build();
        cheats.controller->setupDeviceTier = SdkInit::SetupDeviceTier;
        if (auto* situations =
                cheats.controller->gameObject().GetComponentInChildren<debug::CheatsSituations>(true))
            situations->houseActions = std::make_shared<HouseActionsCheat>();
    }
    // The code modules, after the scene's own module; they must outlive the container's build.
    tutorials::FtueFlowLifeTimeModule ftue;
    life::HouseEntryFlowModule houseEntry;
    // After the house's own entry steps: the welcome back is the last of them.
    shop::ShopHouseFlowModule shopFlow;
    tutorials::TutorialsFlowModule tutorials;
    life::HouseActionsModule houseActions;
    shop::CommonHudOffersModule hudOffers;
    HouseScopeSlot() = GlobalLifetimeScope::CreateSceneScope(scene, [&](ContainerBuilder& builder) {
        builder.AddModule(*objects.houseFlow);
        builder.AddModule(ftue);
        builder.AddModule(houseEntry);
        builder.AddModule(shopFlow);
        builder.AddModule(tutorials);
        builder.AddModule(houseActions);
        builder.AddModule(hudOffers);
        // The house's popup ids exist only while its container lives; its popups open in its scope.
        PopupInstaller::RegisterPopupController<life::LosePopupController>(builder, ui::PopupId::Lose);
        builder.Register<ui::ScenePopups>(Lifetime::Singleton);
        FurnitureScreensInstaller::Install(builder);
        RegisterSceneComponent<ui::CameraController>(builder, scene, "CameraController");
        RegisterSceneComponent<life::SelectInteractivePersonController>(builder, scene,
                                                                        "SelectInteractivePersonController");
        builder.Register<life::PersonInteractiveActionsController>(Lifetime::Singleton);
        builder.RegisterBuildCallback([](IObjectResolver& resolver) {
            resolver.Resolve<life::PersonInteractiveActionsController>()->Setup();
        });
        builder.Register<life::HousePeopleSleepController>(Lifetime::Singleton);
        builder.Register<life::P2PActionsController>(Lifetime::Singleton)
            .AsSelf()
            .As<core::IP2PActionsController>();
        // The house's staged scenes, published for the scripted events from the scene's start.
        builder.Register<life::CustomActionsService>(Lifetime::Singleton);
        builder.RegisterBuildCallback(
            [](IObjectResolver& resolver) { resolver.Resolve<life::CustomActionsService>(); });
        RegisterSceneComponent<work::RentHouseController>(builder, scene, "RentHouseController");
        RegisterSceneComponent<life::DayVisualController>(builder, scene, "Directional Light");
        RegisterSceneComponent<life::HouseStreetContext>(builder, scene, "HouseStreetContext");
        builder.RegisterBuildCallback([](IObjectResolver& resolver) {
            auto config = resolver.Resolve<house::HouseConfig>();
            auto street = resolver.Resolve<life::HouseStreetContext>();
            if (config && street)
                street->config = config->GetStreetConfig(core::HouseIndexContainer::Instance().HouseIndex());
            if (street) street->BuildPaths(core::HouseIndexContainer::Instance().HouseIndex());
        });
        // The house's own HUD rule (and the farm-tutorial policy it asks): the views the house's services
        // register follow the house's popups and events; the global services keep the global rule.
        builder.Register<farm::FarmTutorialHudVisibilityPolicy>(Lifetime::Singleton)
            .As<ui::IFarmTutorialHudVisibilityPolicy>();
        builder.Register<ui::ViewsHudActivityService>(Lifetime::Singleton);
        builder.RegisterBuildCallback(
            [](IObjectResolver& resolver) { resolver.Resolve<ui::ViewsHudActivityService>(); });
        // The household takes its identity provider by hand: it declares no injection of its own.
        people::HousePeopleContainer* household = objects.household;
        builder.RegisterInstance(household);
        // Portraits follow the household of this scene.
        people::PersonIconDrawController* portraits = objects.portraits;
        builder.RegisterComponent(portraits);
        builder.RegisterBuildCallback(
            [portraits, household](IObjectResolver&) { portraits->Setup(household); });
        builder.RegisterBuildCallback([household](IObjectResolver& resolver) {
            household->Construct(resolver.Resolve<people::HousePersonIdentityProvider>());
        });
        // The HUD's customise button counts the new clothes of this household's people.
        builder.RegisterBuildCallback([household](IObjectResolver& resolver) {
            if (auto button = resolver.TryResolve<hud::PersonCustomizeButtonViewController>())
                button->WatchHousehold(*household);
        });
        builder.Register<hud::EnergyViewController>(Lifetime::Singleton);
        builder.Register<hud::MoneyViewController>(Lifetime::Singleton);
        builder.Register<hud::HardCurrencyViewController>(Lifetime::Singleton);
        builder.Register<hud::BuyPetsButtonViewController>(Lifetime::Singleton);
        builder.Register<hud::PersonDataButtonViewController>(Lifetime::Singleton)
            .AsSelf()
            .As<people::IPersonDataButton>();
        // Bound before the household loads, so the first person selected shows on the button.
        builder.RegisterBuildCallback([](IObjectResolver& resolver) {
            resolver.Resolve<hud::PersonDataButtonViewController>()->Setup();
        });
        builder.Register<people::PeopleGrowUpController>(Lifetime::Singleton);
        builder.Register<hud::StatChangeVisualController>(Lifetime::Singleton);
        // Made with the scene, so the house's needs find the card to show their stat changes.
        builder.RegisterBuildCallback(
            [](IObjectResolver& resolver) { resolver.Resolve<hud::StatChangeVisualController>(); });
        // The house's actions people never take up on their own: made with the scene, so it is there for
        // whoever adds to it.
        builder.Register<people::NotForHouseSimulationActionsContainer>(Lifetime::Singleton);
        builder.RegisterBuildCallback([](IObjectResolver& resolver) {
            resolver.Resolve<people::NotForHouseSimulationActionsContainer>();
        });
        InstallHouseSceneServices(builder, scene);
        InstallWorkSceneServices(builder);
        InstallLocationsSceneServices(builder);
        InstallGoalsSceneServices(builder);
        FarmInstaller::InstallHouseScene(builder);
        TrophyRoadInstaller::InstallScene(builder);
        DailyLoginInstaller::InstallScene(builder);
        builder.RegisterFactory<HouseAssetsPreparation>(
            [](IObjectResolver& resolver) {
                auto factory = std::dynamic_pointer_cast<LoadingPipelineFactory>(
                    resolver.TryResolve<core::ILoadingPipelineFactory>());
                return std::make_shared<HouseAssetsPreparation>([factory](int houseIndex) {
                    if (!BuildableAreas()) BuildableAreas() = house::BuildableAreasContainer::Load();
                    return factory ? factory->HouseAssetSteps(houseIndex, BuildableAreas().get())
                                   : std::vector<std::shared_ptr<core::ILoadingStep>>{};
                });
            },
            Lifetime::Singleton);
        builder.RegisterEntryPoint<HouseSceneEntryPoint>();
        RegisterSceneComponent<ui::WorldToUIFollower>(builder, scene, "WorldToUIFollower");
        PopupInstaller::RegisterPopupController<progression::TrophyRoadPopupController>(
            builder, ui::PopupId::TrophyRoad);
        if (cheats.controller) {
            builder.RegisterComponent(cheats.controller);
            builder.RegisterComponent(cheats.snapshots);
        }
    });
}

// Entered from the house HUD's mini-games button, left for the house: both without the loading scene.
void BuildMiniGameScene(Scene& scene) {
    minigames::BuildMiniGameScene(scene);
    GlobalLifetimeScope::CreateSceneScope(scene, [&scene](ContainerBuilder& builder) {
        RegisterSceneComponent<minigames::MinigameManager>(builder, scene, "MinigameManager");
    });
}

}  // namespace

// --- the game's start and stop -----------------------------------------------------------------------------

void RegisterGameScenes() {
    SceneManager::RegisterScene(0, "Loading", BuildLoadingScene);
    SceneManager::RegisterScene(1, "Game", BuildGameScene);
    SceneManager::RegisterScene(2, FarmLifetimeScope::kSceneName, FarmLifetimeScope::BuildScene);
    SceneManager::RegisterScene(3, "MiniGameScene", BuildMiniGameScene);
}

bool StartGame() {
    RegisterGameScenes();
    house::SetRoomObjectUsesBuilder(std::make_shared<life::SituationUses>(
        std::make_shared<life::P2PActionUses>(std::make_shared<people::FurnitureLiveActions>())));
    house::SetHouseTemplateExtension([](house::House& house, const house::HouseLayout& layout) {
        work::HouseWorkActionsContainer::Build(house, layout);
        life::FtueHouseView::Build(house, layout);
        // The doors the house's template places, for the scenes that switch their sensors.
        house.doors = house.GetComponentsInChildren<life::Door>(true);
    });
    events::HouseStageObjects::SetDoorsSource([] {
        std::vector<events::IStageDoor*> doors;
        house::HousesContainer* houses = house::HousesContainer::Instance();
        if (house::House* current = houses ? houses->CurrentHouse() : nullptr)
            for (life::Door* door : current->Doors()) doors.push_back(door);
        return doors;
    });
    house::RegisterHouseTemplates(TemplateRegistry::Global(), AssetService::Default());
    RegisterPopupTemplates(AssetService::Default());
    people::RegisterPersonTemplates(TemplateRegistry::Global());
    people::PetTemplates::Register(TemplateRegistry::Global());
    life::GhostObject::RegisterTemplate(TemplateRegistry::Global());
    life::CarModel::RegisterTemplates(TemplateRegistry::Global());
    life::StreetWalker::RegisterTemplates(TemplateRegistry::Global());
    core::EffectTemplates::Instance().Register(TemplateRegistry::Global());
    work::RegisterLocationsTemplates(TemplateRegistry::Global());
    if (!GlobalLifetimeScope::Build()) return false;
    SceneManager::LoadScene(0);
    return true;
}

std::shared_ptr<LifetimeScope> HouseScope() {
    return HouseScopeSlot().lock();
}

void AllowDebugPanel(bool allowed) {
    debug::DebugPanelGate::Request(allowed);
}

void StopGame() {
    // The services let go of their objects first; then the scenes and the persistent objects go.
    GlobalLifetimeScope::Dispose();
    SceneManager::Reset();
    BuildableAreas().reset();
}

}  // namespace hw::game
