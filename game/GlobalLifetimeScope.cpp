/*
 * Builds the game's lasting objects and the container of services over them, and opens a child
 * container for a scene on request. Build first makes the "[Global]" object tree, then registers
 * the services, then builds the root container; the registration step searches the finished tree
 * for components, so that order is fixed. Most entries are only recipes at that point: factories
 * and build callbacks run later and fetch their own dependencies. One static state holds the root
 * and a weak reference to the tree. Scene scopes need a built root, and Dispose ends the container
 * before the tree.
 */
#include "game/GlobalLifetimeScope.h"

#include "core/assets/AddressableService.h"
#include "core/assets/GenericAssetHandleCache.h"
#include "core/assets/SceneInstancePoolManager.h"
#include "core/audio/MusicManager.h"
#include "core/audio/MusicPlaylist.h"
#include "core/audio/SoundsManager.h"
#include "core/economy/HardCurrencyController.h"
#include "core/economy/HardCurrencySkipConfig.h"
#include "core/economy/INotEnoughFlow.h"
#include "core/economy/MoneyController.h"
#include "core/economy/NotEnoughFlowConfig.h"
#include "core/economy/SkipTimerPricingService.h"
#include "core/economy/StatItemsApplier.h"
#include "core/effects/EffectsManager.h"
#include "core/events/IEventGraphPlayer.h"
#include "core/events/IEventResultParticipant.h"
#include "core/events/IGraphActivity.h"
#include "core/feedback/HapticManager.h"
#include "core/feedback/UIButtonManager.h"
#include "core/house/IHouseChangeListener.h"
#include "core/house/ILoseResetParticipant.h"
#include "core/house/INewHouseListener.h"
#include "core/loading/LoadingContext.h"
#include "core/loading/LoadingSessionIntent.h"
#include "core/localization/InitializationManager.h"
#include "core/progression/IWeddingProgress.h"
#include "core/time/IDayClock.h"
#include "core/time/TotalPlayTimeController.h"
#include "events/CategoryGroupsLoader.h"
#include "events/EventGraphPlayer.h"
#include "events/GoButtonRvOptionService.h"
#include "events/GraphRewardsController.h"
#include "events/GraphsActionSystemController.h"
#include "events/popups/GraphResultPopup.h"
#include "events/popups/QuizPopup.h"
#include "events/popups/RateUsPopup.h"
#include "events/selection/BaseCategoryGroup.h"
#include "events/selection/CategoriesScopeModule.h"
#include "events/selection/CategoryGroupRegistry.h"
#include "events/selection/SelectPersonForCategory.h"
#include "farm/orders/tutorial/FarmTutorialHudCurrencyShopGate.h"
#include "farm/orders/tutorial/FarmTutorialHudVisibilityPolicy.h"
#include "game/AdBlockerWiring.h"
#include "game/AdsSkipTicketsHost.h"
#include "game/DeepLinksBootstrapper.h"
#include "game/FarmInstaller.h"
#include "game/FeatureViews.h"
#include "game/GameRestart.h"
#include "game/GlobalEntryPoint.h"
#include "game/GoalsInstaller.h"
#include "game/HouseServicesInstaller.h"
#include "game/OfferServicesInstaller.h"
#include "game/PopupInstaller.h"
#include "game/SceneComponents.h"
#include "game/SdkInit.h"
#include "game/TrophyRoadInstaller.h"
#include "game/loading/LoadingPipelineFactory.h"
#include "house/HouseService.h"
#include "house/HouseTemplates.h"
#include "house/HousesContainer.h"
#include "house/areas/HouseAreasCostRemoteApplier.h"
#include "house/customize/CustomizeHousesRegistrySO.h"
#include "house/customize/CustomizeSystemInstaller.h"
#include "house/customize/FurniturePrefsController.h"
#include "house/customize/ICustomizeLibraryService.h"
#include "house/customize/ObjectsCustomizeDataController.h"
#include "house/customize/RoomGuidsContainer.h"
#include "house/customize/SkinMaterialsService.h"
#include "house/rooms/RoomObjectLoader.h"
#include "house/settings/HouseConfig.h"
#include "hud/GameScreenBuilder.h"
#include "hud/NotEnoughFlow.h"
#include "hud/PersonDataPopup.h"
#include "hud/RewardVideoOverlay.h"
#include "hud/SelectGenderPopup.h"
#include "hud/SelectNamePopup.h"
#include "hud/SettingsPopup.h"
#include "hud/StartNewGamePopup.h"
#include "hud/customization/PersonCustomizationPopup.h"
#include "hud/customization/PersonCustomizeButtonView.h"
#include "hud/customization/PersonCustomizeButtonViewController.h"
#include "hud/rewards/StatItemHandlers.h"
#include "life/AdditionalLightManager.h"
#include "life/DaySystemController.h"
#include "life/hudflow/IInterstitialDisplayGate.h"
#include "life/hudflow/InterstitialDisplayGateAggregate.h"
#include "life/ui/SelectPersonPopup.h"
#include "people/clothes/AvailableClothContainer.h"
#include "people/clothes/ClothNotificationController.h"
#include "people/clothes/PeopleCurrentClothContainer.h"
#include "people/household/HousePeopleContainer.h"
#include "people/household/HousePersonIdentityProvider.h"
#include "people/household/PeopleNamesContainer.h"
#include "people/household/ResetGameplayController.h"
#include "people/household/SelectedPersonForFarmPersistence.h"
#include "people/pets/PetsController.h"
#include "people/records/AllPeopleDataContainer.h"
#include "people/types/WorkNamesContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/runtime/ContainerBuilder.h"
#include "platform/runtime/ContainerException.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"
#include "platform/sdk/StoreSdk.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiFactory.h"
#include "progression/EnergyController.h"
#include "progression/GoalsController.h"
#include "progression/ShopFeatureUnlockRemoteApplier.h"
#include "progression/TrophyRoadController.h"
#include "progression/TrophyRoadWorksContainer.h"
#include "services/ads/AdBlockerController.h"
#include "services/ads/AdsSkipTicketsController.h"
#include "services/ads/BannerController.h"
#include "services/ads/MultiRewardVideoHandler.h"
#include "services/ads/RewardVideoController.h"
#include "services/analytics/AnalyticsController.h"
#include "services/config/ConfigService.h"
#include "services/config/JsonConfigApplier.h"
#include "services/config/RemoteConfigSdkProvider.h"
#include "services/config/ServicesRemoteAppliers.h"
#include "services/notifications/NotificationManager.h"
#include "shop/OfferController.h"
#include "shop/ShopController.h"
#include "shop/ShopOpening.h"
#include "shop/ShopSettings.h"
#include "shop/ShopTicketsService.h"
#include "shop/StarterPackOfferController.h"
#include "shop/grants/CashPackPurchaseStrategy.h"
#include "shop/grants/EmptyPurchaseStrategy.h"
#include "shop/grants/HouseGiftPurchaseStrategy.h"
#include "shop/grants/LowCashPurchaseStrategy.h"
#include "shop/grants/OfferPurchase.h"
#include "shop/grants/PremiumTrophyRoadPurchaseStrategy.h"
#include "shop/grants/StarterPackPurchaseStrategy.h"
#include "shop/offers/AdOfferSettings.h"
#include "shop/offers/DefaultLowCashOfferShowCondition.h"
#include "shop/offers/LowCashOfferManager.h"
#include "shop/offers/LowCashOfferPopupController.h"
#include "shop/offers/StarterPackOfferFullPopup.h"
#include "shop/offers/TrophyPremiumAdvertPopup.h"
#include "shop/offers/TrophyPremiumPopup.h"
#include "shop/offers/WeddingProgressService.h"
#include "shop/popup/EnergyPopup.h"
#include "shop/popup/ShopPopup.h"
#include "shop/popup/ShopSectionsOrderRemoteApplier.h"
#include "shop/popup/UnlockOfferPresenters.h"
#include "shop/triggers/TrophyGoalRemoteConfig.h"
#include "shop/triggers/WelcomeBackPopup.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupRegistry.h"
#include "ui/popups/TimerSkipPopup.h"
#include "ui/screens/GameScreen.h"
#include "ui/screens/GameScreenViewGateway.h"
#include "ui/screens/GameplayStateChecker.h"
#include "ui/screens/ScreenManager.h"
#include "ui/screens/ViewsHudActivityService.h"
#include "ui/transition/PopupSceneTransitionCover.h"
#include "ui/transition/SceneTransitionRevealService.h"
#include "ui/transition/SceneTransitionUiBlocker.h"
#include "ui/tutorial/TutorialFocusWindow.h"
#include "ui/tutorial/TutorialHandView.h"
#include "ui/tutorial/TutorialViewController.h"
#include "work/DoubleRentController.h"
#include "work/WorkJobOfferController.h"
#include "work/WorkRvController.h"
#include "work/rent/RentIncomeContainer.h"
#include "work/tasks/WorkRvCapRemoteApplier.h"
#include "work/tasks/WorkTasksController.h"

namespace hw::game {

using namespace hw::platform;

namespace {

// --- the persistent tree -----------------------------------------------------------------------------------

struct GlobalState {
    // The strong reference to the root container. It is empty until Build succeeds and again after
    // Dispose.
    std::shared_ptr<LifetimeScope> root;
    // Weak because the engine owns the object: if the tree is destroyed elsewhere, this must not
    // leave a dangling pointer behind for Tree or Dispose.
    WeakRef<GameObject> tree;
};

// A function-local static, made on the first call, so there is no dependence on the order in which
// the program's static objects start up.
GlobalState& State() {
    static GlobalState state;
    return state;
}

// The persistent objects the global scope finds its scene components in.
GameObject& BuildTree() {
    // The caller stores the tree in the state only after this function returns. Components that
    // run code while being added here therefore cannot find this tree through
    // GlobalLifetimeScope::Tree, nor a container through Root.
    GameObject& tree = GameObject::Create("[Global]");
    GameObject::DontDestroyOnLoad(&tree);
    // First: the stored language must be known before any label asks for a text.
    GameObject::Create("InitializationManager", &tree.transform())
        .AddComponent<core::InitializationManager>();
    GameObject::Create("SoundsManager", &tree.transform()).AddComponent<core::SoundsManager>();
    // Effects are pooled for the whole run: the house and the farm play them alike.
    GameObject::Create("EffectsManager", &tree.transform()).AddComponent<core::EffectsManager>();
    // The manager receives the playlist when it is created, so the playlist instance has to be
    // obtainable before any service is registered.
    core::MusicManager::Create(tree.transform(), core::MusicPlaylist::Instance());
    // Turns the frame's touches into taps on the persistent canvases (and every scene's).
    GameObject::Create("EventSystem", &tree.transform()).AddComponent<EventSystem>();
    // The tutorial overlay and its focus window; the house change puts them back to rest.
    ui::TutorialViewController::Create(tree.transform());
    // Created under the tree like its neighbours, because Configure later looks this window up
    // among the tree's components and registers it; an object placed outside the tree would not be
    // found there.
    ui::TutorialFocusWindow::Create(tree.transform());
    hud::RewardVideoOverlay::Create(tree.transform());
    // The game screen and the scene popups are persistent: the HUD survives every scene change.
    ui::GameScreen& gameScreen = hud::BuildGameScreen(tree.transform());
    // The feature views and the screen manager both take the finished game screen as an argument,
    // so the screen has to be built before these two calls.
    BuildFeatureViews(gameScreen);
    hud::BuildScreenManager(tree.transform(), gameScreen);
    // The popups have to exist before BuildTree returns: Configure registers them one by one from
    // the tree, and the popup manager's object also becomes the parent handed to the popup system.
    BuildScenePopups(tree.transform());
    // Takes the launch address at once; its popup waits until the HUD is free.
    GameObject::Create("DeepLinksBootstrapper", &tree.transform()).AddComponent<DeepLinksBootstrapper>();
    // The job names of the work popup, the person info popup and the job event's answers.
    GameObject::Create("WorkNamesContainer", &tree.transform())
        .AddComponent<people::WorkNamesContainer>()
        .Load();
    // The house part gets the tree object itself, not just its transform. It is the last addition,
    // so everything above already exists when it runs.
    BuildHouseTree(tree);
    return tree;
}

// --- what an event's end saves and a lose resets -----------------------------------------------------------

// One entry of an ordered list of participants (event results, the lose reset): a function over a
// service of the container.
template <class Interface, class Wrapper, class T, class... Args>
void AddParticipant(ContainerBuilder& builder, std::function<void(T&, Args...)> action) {
    // Nothing is fetched while registering. The service T is resolved when the container makes the
    // participant, so T may be registered before or after this entry. The order of these calls, on
    // the other hand, is the order the participants are listed in.
    builder.RegisterFactory<Interface>(
        [action](IObjectResolver& r) {
            // The participant shares ownership of the service, so the service lives at least as
            // long as its participant. An empty result is tolerated: the check inside the action
            // turns that participant into one that does nothing.
            std::shared_ptr<T> store = r.Resolve<T>();
            return std::make_shared<Wrapper>([store, action](Args... args) {
                if (store) action(*store, args...);
            });
        },
        Lifetime::Singleton);
}

// The form for a service held by the container. T must be named at the call, since it cannot be
// deduced from a lambda; naming it also lets the lambda convert to the std::function and gives its
// "auto&" parameter a type.
template <class T>
void AddEventResult(ContainerBuilder& builder, std::function<void(T&, int)> save) {
    // The explicit int is the person id that accompanies the end of an event. It makes the wrapper
    // call the action as action(store, personId).
    AddParticipant<core::IEventResultParticipant, core::EventResultParticipant, T, int>(builder,
                                                                                        std::move(save));
}

// The form for objects the container does not hold, such as those of the house scene. The action
// receives only the person id and must find its target itself each time it runs. A call without a
// template argument lands here, because T of the other form cannot be deduced.
void AddEventResult(ContainerBuilder& builder, std::function<void(int)> save) {
    builder.RegisterInstance<core::IEventResultParticipant>(
        std::make_shared<core::EventResultParticipant>(std::move(save)));
}

// A store of items the trophy road locks (clothes, furniture skins) reads the road's rewards, builds its
// locks again when the catalogue changes, and lets collected rewards go when the road's popup closes.
template <class Store>
void ListenToTrophyRoadLocks(progression::TrophyRoadController& road, const std::shared_ptr<Store>& store) {
    // The store ends up with a plain pointer to the road inside its two callbacks. It does not
    // keep the road alive, so the road must exist for as long as the store may ask it about
    // rewards.
    progression::TrophyRoadController* source = &road;
    // Both answers are read from the road at the moment of asking, not copied here. Asking about
    // index 3, for example, calls IsTrophyRoadCollected(3) then, so a reward collected a moment
    // ago already counts.
    store->SetTrophyRoad({[source] { return source->RewardData(); },
                          [source](std::int32_t index) { return source->IsTrophyRoadCollected(index); }});
    // The road's events hold the store weakly. A strong reference in the handlers would let the
    // road keep the store alive; with the weak one, an event raised after the store is gone does
    // nothing.
    std::weak_ptr<Store> weak = store;
    // This must follow SetTrophyRoad above: the handler makes the store rebuild its locks from the
    // road, which it can only read once it has the callbacks.
    road.OnRewardsCatalogChanged().Add([weak] {
        if (auto alive = weak.lock()) alive->OnTrophyRoadRewardsCatalogChanged();
    });
    // Collected rewards are let go on closing, not on collecting, so the store hears nothing from
    // here while the popup is still open.
    road.OnPopupClosed().Add([weak] {
        if (auto alive = weak.lock()) alive->TrophyRoadPopup_OnClose();
    });
}

// What an event's end saves, in this order (never during a rent visit).
void RegisterEventResults(ContainerBuilder& builder) {
    // The person id is unused here, as in most of these actions: saving does not depend on whose
    // event ended. The one exception is the rotation entry further down.
    AddEventResult<people::AllPeopleDataContainer>(builder, [](auto& store, int) { store.Save(); });
    // The household belongs to the house scene.
    AddEventResult(builder, [](int) {
        // The instance is looked up on each run, not captured, because it comes and goes with its
        // scene. When no house is loaded the entry does nothing and the rest of the list is
        // unaffected.
        if (people::HousePeopleContainer* household = people::HousePeopleContainer::Instance())
            household->Save();
    });
    // Only the money of the event graph is addressed here, through its own save method, unlike the
    // plain Save calls of the people, pets and rewards.
    AddEventResult<core::MoneyController>(builder, [](auto& money, int) { money.SaveGraphMoney(); });
    // The category group of the event that ends; the controller holds it until after the save.
    AddEventResult(builder, [](int) {
        // Two things may be missing: the controller itself, and an active category on it. In both
        // cases there is no group to save and the entry is skipped. Clearing the active category
        // before the participants run would lose the group's save without any error.
        events::GraphsActionSystemController* graphs = events::GraphsActionSystemController::Instance();
        if (graphs && graphs->ActiveCategory()) graphs->ActiveCategory()->Save();
    });
    // The pets come from the container, so this entry works whether or not a house scene is
    // loaded.
    AddEventResult<people::PetsController>(builder, [](auto& pets, int) { pets.Save(); });
    // Saves the score alone, by its own method, and not the whole state of the road.
    AddEventResult<progression::TrophyRoadController>(builder,
                                                      [](auto& trophy, int) { trophy.SaveTrophyScore(); });
    // The only entry that uses the id. If the event that ends belonged to person 7, it calls
    // SetNextPerson(7); the rotation, not this list, works out what follows from that.
    AddEventResult<events::SelectPersonForCategory>(
        builder, [](auto& rotation, int personId) { rotation.SetNextPerson(personId); });
    AddEventResult<events::GraphRewardsController>(builder, [](auto& rewards, int) { rewards.Save(); });
}

// The counterpart of AddEventResult for the lose reset. No further argument types are given, so
// the wrapper's action takes only the service.
template <class T>
void AddLoseReset(ContainerBuilder& builder, std::function<void(T&)> reset) {
    AddParticipant<core::ILoseResetParticipant, core::LoseResetParticipant, T>(builder, std::move(reset));
}

// For resets whose target is no service of the container. The participant is made at once, but the
// target is looked up when the reset runs.
void AddLoseReset(ContainerBuilder& builder, std::function<void()> reset) {
    builder.RegisterInstance<core::ILoseResetParticipant>(
        std::make_shared<core::LoseResetParticipant>(std::move(reset)));
}

// What a lose sets back for the new family, in this order.
void RegisterLoseReset(ContainerBuilder& builder) {
    // A tutorial hand may still be on the screen when the family is lost, so the hands are put
    // away before any data changes. Any of the three may be unset, and without a tutorial
    // controller there is nothing to hide.
    AddLoseReset(builder, [] {
        if (!ui::TutorialViewController::Instance()) return;
        auto* controller = ui::TutorialViewController::Instance();
        for (ui::TutorialHandView* hand :
             {controller->tutorialHandView_, controller->tutorialHandPressAndHold,
              controller->tutorialHandReversedView})
            if (hand) hand->Hide(true);
    });
    // Money is set back ahead of the household and the people. Moving an entry in this function
    // changes the order in which the reset runs, so check what a SetupLose reads before
    // reordering.
    AddLoseReset<core::MoneyController>(builder, [](auto& money) { money.SetupLose(); });
    // The household belongs to the house scene.
    AddLoseReset(builder, [] {
        // Skipped when no house scene is loaded; the container-held people data in the next entry
        // is reset in either case.
        if (people::HousePeopleContainer* household = people::HousePeopleContainer::Instance())
            household->SetupLose();
    });
    // Comes after the household on purpose of the list's order: the household's SetupLose still
    // sees the people data as it was before this reset.
    AddLoseReset<people::AllPeopleDataContainer>(builder, [](auto& store) { store.SetupLose(); });
    // The work tasks belong to the house scene; the repeat during the next load finds only their record,
    // which the new first person (who takes the old first id) must not inherit.
    AddLoseReset(builder, [] {
        // Two ways to the same end. With the controller alive, it resets itself and so its memory
        // too; without it, only the stored record exists and its key is deleted. Deleting the key
        // while a controller is alive would leave that controller's tasks in memory.
        if (work::WorkTasksController* tasks = work::WorkTasksController::Instance())
            tasks->SetupLose();
        else
            platform::Preferences::Current().DeleteKey(work::WorkTasksController::kPrefsKey);
    });
    AddLoseReset(builder, [] {
        // Goes over the groups registered at the time of the reset, so a group added later needs
        // no entry of its own here. Empty slots are passed over, and with no registry the step
        // does nothing.
        if (auto* registry = events::CategoryGroupRegistry::Instance())
            for (const auto& group : registry->GetAll())
                if (group) group->SetupLose();
    });
    AddLoseReset<people::PetsController>(builder, [](auto& pets) { pets.SetupLose(); });
    // Resolves the concrete clock, not IDayClock, because SetupLose is called on the controller
    // type itself. The registration must therefore keep offering the controller under its own
    // type.
    AddLoseReset<life::DaySystemController>(builder, [](auto& clock) { clock.SetupLose(); });
    // The rotation that event results move on with SetNextPerson is reset last, after the people
    // it chooses among.
    AddLoseReset<events::SelectPersonForCategory>(builder, [](auto& rotation) { rotation.SetupLose(); });
}

// --- the global container ----------------------------------------------------------------------------------

// Every remote applier, in one place: the services' own keys and the house area prices.
void RegisterRemoteAppliers(ContainerBuilder& builder) {
    // All the entries of this function end up under the one interface IRemoteApplier, whichever of
    // the two registration styles is used. A new applier that is not registered under that
    // interface would not be found by code asking for the appliers.
    for (auto& applier : services::CreateServicesRemoteAppliers())
        builder.RegisterInstance(applier).As<services::IRemoteApplier>();
    // One applier object per element of the returned list, so the number of entries follows the
    // house areas and is not fixed here.
    for (auto& applier : house::HouseAreasCostRemoteApplier::CreateAll())
        builder.RegisterInstance(applier).As<services::IRemoteApplier>();
    builder.RegisterInstance<services::IRemoteApplier>(
        std::make_shared<progression::ShopFeatureUnlockRemoteApplier>());
    // The applier is generic: the config type says what the JSON is applied to, and the type's own
    // kRemoteKey says which remote value it comes from. The same pattern serves the next entry
    // with another config.
    builder
        .RegisterInstance(std::make_shared<services::JsonConfigApplier<core::NotEnoughFlowConfig>>(
            core::NotEnoughFlowConfig::kRemoteKey))
        .As<services::IRemoteApplier>();
    builder
        .RegisterInstance(std::make_shared<services::JsonConfigApplier<core::HardCurrencySkipConfig>>(
            core::HardCurrencySkipConfig::kRemoteKey))
        .As<services::IRemoteApplier>();
    builder.RegisterInstance(std::make_shared<work::WorkRvCapRemoteApplier>()).As<services::IRemoteApplier>();
    builder.RegisterInstance(std::make_shared<shop::ShopSectionsOrderRemoteApplier>())
        .As<services::IRemoteApplier>();
    // Two entries of the trophy goal kind follow: the plain one here and the one RetroPack makes.
    // They are separate objects, so removing one leaves the other in effect.
    builder.RegisterInstance(std::make_shared<shop::TrophyGoalRemoteApplier>())
        .As<services::IRemoteApplier>();
    builder.RegisterInstance(shop::TrophyGoalRemoteApplier::RetroPack()).As<services::IRemoteApplier>();
    // These appliers are created over the shop settings right here, during registration, so the
    // settings instance has to be available before the container is built.
    for (auto& applier : shop::ShopTicketsService::CreateRemoteAppliers(shop::ShopSettings::Instance()))
        builder.RegisterInstance(applier).As<services::IRemoteApplier>();
}

// The shop: its services, the grant steps of its packs and offers, the store that a take asks to pay
// (the stand-in approves every purchase), and what its popup's sections share.
void RegisterShop(ContainerBuilder& builder) {
    builder.Register<shop::ShopTicketsService>(Lifetime::Singleton);
    builder.Register<shop::ShopController>(Lifetime::Singleton);
    builder.Register<shop::DefaultLowCashOfferShowCondition>(Lifetime::Singleton)
        .As<shop::ILowCashOfferShowCondition>();
    // Registered under its own type because LowCashPurchaseStrategy, below, asks for exactly this
    // class.
    builder.Register<shop::LowCashOfferManager>(Lifetime::Singleton);
    // OfferPurchase knows only a function: an offer key goes in, and the answer comes back through
    // the "paid" callback as true or false. The outcome may not be taken from the call's return,
    // which is void.
    builder.RegisterInstance(std::make_shared<shop::OfferPurchase>(
        [](const std::string& offerKey, std::function<void(bool)> paid) {
            // The SDK instance is fetched at each purchase, not at registration, so creating the
            // shop's services does not touch the store.
            platform::StoreSdk::Instance().Purchase(offerKey, paid);
        }));
    builder.Register<shop::EmptyPurchaseStrategy>(Lifetime::Singleton);
    builder.Register<shop::CashPackPurchaseStrategy>(Lifetime::Singleton);
    builder.Register<shop::HouseGiftPurchaseStrategy>(Lifetime::Singleton);
    builder.Register<shop::StarterPackPurchaseStrategy>(Lifetime::Singleton);
    builder.Register<shop::PremiumTrophyRoadPurchaseStrategy>(Lifetime::Singleton);
    // Written as a factory because its two dependencies differ in weight: the money controller is
    // required through Resolve, while the low cash manager is asked for with TryResolve and may be
    // absent.
    builder.RegisterFactory<shop::LowCashPurchaseStrategy>(
        [](IObjectResolver& r) {
            return std::make_shared<shop::LowCashPurchaseStrategy>(r.Resolve<core::MoneyController>(),
                                                                   r.TryResolve<shop::LowCashOfferManager>());
        },
        Lifetime::Singleton);
    PopupInstaller::RegisterPopupController<shop::LowCashOfferPopupController>(builder,
                                                                               ui::PopupId::LowCashOffer);
    // Registered by address: code that resolves the settings works on the global instance itself,
    // so a value changed there is seen by everyone who holds it.
    builder.RegisterInstance(&shop::AdOfferSettings::Instance());
    builder.RegisterFactory<shop::ShopPopupDependencies>(
        [](IObjectResolver& r) {
            // The bundle is filled once, when it is first asked for, and is then shared. Each
            // member comes from TryResolve, so one missing service leaves an empty pointer instead
            // of stopping the popup; code that uses a member has to reckon with that. A new
            // dependency of a section needs a member in the struct and a line here.
            auto dependencies = std::make_shared<shop::ShopPopupDependencies>();
            dependencies->AdsSkipTicketsController = r.TryResolve<services::AdsSkipTicketsController>();
            dependencies->HardCurrencyController = r.TryResolve<core::HardCurrencyController>();
            dependencies->RewardVideoController = r.TryResolve<services::RewardVideoController>();
            dependencies->EnergyController = r.TryResolve<progression::EnergyController>();
            dependencies->MoneyController = r.TryResolve<core::MoneyController>();
            dependencies->UIButtonManager = r.TryResolve<core::UIButtonManager>();
            dependencies->ShopController = r.TryResolve<shop::ShopController>();
            dependencies->ScreenManager = r.TryResolve<ui::ScreenManager>();
            dependencies->PopupManager = r.TryResolve<ui::PopupManager>();
            dependencies->TrophyRoadController = r.TryResolve<progression::TrophyRoadController>();
            dependencies->StatItemsApplier = r.TryResolve<core::StatItemsApplier>();
            dependencies->ShopTicketsService = r.TryResolve<shop::ShopTicketsService>();
            dependencies->OfferPurchase = r.TryResolve<shop::OfferPurchase>();
            dependencies->CashPackPurchaseStrategy = r.TryResolve<shop::CashPackPurchaseStrategy>();
            dependencies->EmptyPurchaseStrategy = r.TryResolve<shop::EmptyPurchaseStrategy>();
            dependencies->PremiumTrophyRoadPurchaseStrategy =
                r.TryResolve<shop::PremiumTrophyRoadPurchaseStrategy>();
            return dependencies;
        },
        Lifetime::Singleton);
    // The special offers' kinds each add a card maker (with the single offers' own, InstallSingleOffers).
}

// Records everything the root container offers, but builds none of it except what is loaded or
// created directly in this body. The tree must be complete before the call. Since factories
// resolve late, a factory may name a type that is registered further down.
void Configure(ContainerBuilder& builder, GameObject& tree) {
    // The tree is complete: its components are looked at once for all the lookups below.
    const TreeComponents components(tree);
    // Loaded at registration time, because the same object is both registered and captured by the
    // loading pipeline's factory below; both then work with one config.
    auto houseConfig = house::HouseConfig::Load();
    builder.RegisterInstance(houseConfig);

    // The asset system: handle cache, pools on a persistent object of their own, the asset service and
    // the skin materials.
    builder.Register<core::GenericAssetHandleCache>(Lifetime::Singleton).As<core::IGenericAssetHandleCache>();
    // The pool manager is a component, so it needs an object to sit on, and has to be registered
    // as an existing component instead of being created by the container.
    GameObject& pools = GameObject::Create("Pool_SceneInstancePoolManager");
    GameObject::DontDestroyOnLoad(&pools);
    builder.RegisterComponent(&pools.AddComponent<core::SceneInstancePoolManager>())
        .As<core::IInstancePoolManager>();
    builder.Register<core::AddressableService>(Lifetime::Singleton).As<core::IAddressableService>();
    // Optional: when nothing can be loaded the type stays unregistered. That is why the factories
    // below that want the room guids ask with TryResolve; a plain Resolve there would turn a
    // missing asset into a failed start.
    if (auto roomGuids = house::RoomGuidsContainer::Load()) builder.RegisterInstance(roomGuids);
    GameObject* popupRoot = nullptr;
    // Without a popup manager in the tree the parent stays null, and the popup system is
    // registered with a null transform.
    if (ui::PopupManager* popups = components.Find<ui::PopupManager>()) popupRoot = &popups->gameObject();
    auto popupRegistry = std::make_shared<ui::PopupRegistry>();
    // The configs must be in place before the registry is handed to the popup system on the next
    // line, so that the system never sees an empty registry.
    popupRegistry->configs = PopupConfigs();
    PopupInstaller::RegisterPopupSystem(builder, popupRegistry,
                                        popupRoot ? &popupRoot->transform() : nullptr);
    builder.Register<house::SkinMaterialsService>(Lifetime::Singleton).As<house::ISkinMaterialsService>();

    builder.Register<house::RoomObjectLoader>(Lifetime::Singleton);
    house::CustomizeSystemInstaller::RegisterCustomizeSystem(builder, house::CreateCustomizeRegistry());
    builder.Register<house::HouseService>(Lifetime::Singleton);
    builder.Register<house::HousesContainer>(Lifetime::Singleton);

    // The services over the outside SDKs, and their start-up (an entry point started before the global one).
    builder.RegisterEntryPoint<SdkInit>();
    builder.Register<GameRestart>(Lifetime::Singleton).As<debug::IGameRestart>();
    builder.Register<services::AnalyticsController>(Lifetime::Singleton);
    RegisterRemoteAppliers(builder);
    // One object under two types: AsSelf serves code that needs the class, As serves code that
    // knows only the interface. Without AsSelf next to As, the class itself should not be relied
    // on as a way to resolve it.
    builder.Register<services::ConfigService>(Lifetime::Singleton).AsSelf().As<services::IConfigService>();
    builder.RegisterInstance<services::IRemoteProvider>(
        std::make_shared<services::RemoteConfigSdkProvider>());
    builder.Register<services::BannerController>(Lifetime::Singleton);
    builder.Register<services::RewardVideoController>(Lifetime::Singleton);
    builder.RegisterFactory<services::NotificationManager>(
        [](IObjectResolver&) { return std::make_shared<services::NotificationManager>(); },
        Lifetime::Singleton);
    // A factory is used so that Construct runs before anyone gets the object. The event result and
    // the lose reset both resolve this type and so share the one rotation.
    builder.RegisterFactory<events::SelectPersonForCategory>(
        [](IObjectResolver&) {
            auto rotation = std::make_shared<events::SelectPersonForCategory>();
            rotation->Construct();
            return rotation;
        },
        Lifetime::Singleton);

    builder.Register<work::WorkJobOfferController>(Lifetime::Singleton);
    // The quiz takes one wrong answer away at once for the owner of the job-center offer.
    builder.RegisterBuildCallback([](IObjectResolver& r) {
        auto popups = r.TryResolve<ui::PopupManager>();
        events::QuizPopup* quiz = popups ? popups->GetPopup<events::QuizPopup>() : nullptr;
        if (!quiz) return;
        // The popup holds the offer weakly, so it does not prolong the service's life. Once the
        // service is gone the answer is false, and the quiz treats the offer as not owned.
        std::weak_ptr<work::WorkJobOfferController> offer = r.Resolve<work::WorkJobOfferController>();
        // The quiz gets a question to ask, not an answer. IsPurchased is read on each call, so an
        // offer bought during the session counts from the next question on without wiring it
        // again.
        quiz->isJobOfferPurchased = [offer] {
            auto owned = offer.lock();
            return owned && owned->IsPurchased().Value();
        };
    });
    builder.Register<work::DoubleRentController>(Lifetime::Singleton);
    // Both names are in use: the lose reset resolves DaySystemController, while other code can
    // depend on IDayClock alone. Dropping AsSelf would put that reset at risk.
    builder.Register<life::DaySystemController>(Lifetime::Singleton).AsSelf().As<core::IDayClock>();
    builder.Register<people::AllPeopleDataContainer>(Lifetime::Singleton);
    TrophyRoadInstaller::InstallGlobal(builder);
    builder.Register<people::HousePersonIdentityProvider>(Lifetime::Singleton)
        .As<people::IPersonIdentityProvider>()
        .AsSelf();
    builder.Register<core::MoneyController>(Lifetime::Singleton);
    // The owned skins learn which trophy-road rewards still lock skins, as the bought clothes do.
    builder.RegisterFactory<house::ObjectsCustomizeDataController>(
        [](IObjectResolver& r) {
            auto owned = std::make_shared<house::ObjectsCustomizeDataController>(
                r.Resolve<house::ICustomizeLibraryService>());
            ListenToTrophyRoadLocks(*r.Resolve<progression::TrophyRoadController>(), owned);
            return owned;
        },
        Lifetime::Singleton);
    builder.Register<events::GraphsActionSystemController>(Lifetime::Singleton)
        .AsSelf()
        .As<core::IGraphActivity>();
    // Published when made: a finished room plays its event through it.
    builder.Register<events::EventGraphPlayer>(Lifetime::Singleton).AsSelf().As<core::IEventGraphPlayer>();
    // The result is thrown away on purpose: resolving is what makes the object exist. Without this
    // callback the player would be created only when some other service first asked for it, and a
    // room finished before then would find none published.
    builder.RegisterBuildCallback([](IObjectResolver& r) { (void)r.Resolve<core::IEventGraphPlayer>(); });
    builder.Register<people::PeopleCurrentClothContainer>(Lifetime::Singleton);
    builder.Register<core::HapticManager>(Lifetime::Singleton);
    builder.Register<core::UIButtonManager>(Lifetime::Singleton);
    builder.Register<ui::GameplayStateChecker>(Lifetime::Singleton);
    builder.Register<people::ClothNotificationController>(Lifetime::Singleton);
    builder.Register<services::AdBlockerController>(Lifetime::Singleton);
    // As with the person rotation above, the factory calls Construct itself, so that nobody
    // receives a controller that has not been set up.
    builder.RegisterFactory<core::TotalPlayTimeController>(
        [](IObjectResolver&) {
            auto playTime = std::make_shared<core::TotalPlayTimeController>();
            playTime->Construct();
            return playTime;
        },
        Lifetime::Singleton);
    // The bought clothes learn which trophy-road rewards still hold clothes back from the trophy road.
    builder.RegisterFactory<people::AvailableClothContainer>(
        [](IObjectResolver& r) {
            auto clothes = std::make_shared<people::AvailableClothContainer>();
            ListenToTrophyRoadLocks(*r.Resolve<progression::TrophyRoadController>(), clothes);
            return clothes;
        },
        Lifetime::Singleton);
    builder.Register<shop::ShopOpener>(Lifetime::Singleton).As<core::IShopOpener>();
    builder.Register<core::HardCurrencyController>(Lifetime::Singleton);
    builder.Register<core::SkipTimerPricingService>(Lifetime::Singleton)
        .AsSelf()
        .As<core::ISkipTimerPricing>();
    // Built with the container: the answer buttons find it through its Instance.
    builder.Register<hud::NotEnoughFlow>(Lifetime::Singleton).AsSelf().As<core::INotEnoughFlow>();
    // Resolves the class and not INotEnoughFlow, which relies on the AsSelf of the registration.
    // The instance must be created here because the buttons do not ask the container for it.
    builder.RegisterBuildCallback([](IObjectResolver& r) { r.Resolve<hud::NotEnoughFlow>(); });
    builder.Register<progression::TrophyRoadWorksContainer>(Lifetime::Singleton);
    // One object answers under three types, so a house change and a new house reach the same
    // controller that other code resolves directly. Registering the listeners separately would
    // split its state over several objects.
    builder.Register<people::ResetGameplayController>(Lifetime::Singleton)
        .AsSelf()
        .As<core::IHouseChangeListener>()
        .As<core::INewHouseListener>();
    builder.Register<work::WorkRvController>(Lifetime::Singleton);
    // Published when built: the trophy road lets the house being left.
    builder.Register<work::LeftHouseRent>(Lifetime::Singleton);
    builder.RegisterBuildCallback([](IObjectResolver& r) { r.Resolve<work::LeftHouseRent>(); });
    builder.Register<shop::OfferController>(Lifetime::Singleton);
    builder.Register<shop::StarterPackOfferController>(Lifetime::Singleton);
    builder.Register<shop::WeddingProgressService>(Lifetime::Singleton).AsSelf().As<core::IWeddingProgress>();
    // The screen is looked up now, while the component list exists, but is kept as a weak
    // reference, because the factory may run later and the screen belongs to the tree. Analytics
    // is optional here.
    builder.RegisterFactory<services::AdsSkipTicketsController>(
        [screen = WeakRef<ui::GameScreen>(components.Find<ui::GameScreen>())](IObjectResolver& r) {
            return std::make_shared<services::AdsSkipTicketsController>(
                r.TryResolve<services::AnalyticsController>(), std::make_shared<AdsSkipTicketsHost>(screen));
        },
        Lifetime::Singleton);

    builder.Register<core::LoadingContext>(Lifetime::Singleton);
    builder.Register<core::LoadingSessionIntent>(Lifetime::Singleton).As<core::ILoadingSessionIntent>();
    // The config is captured from the local above, the rest is resolved when the factory is first
    // needed. The customize library and the room guids are the two optional parts and may arrive
    // empty; the others are required.
    builder.RegisterFactory<core::ILoadingPipelineFactory>(
        [houseConfig](IObjectResolver& r) {
            return std::make_shared<LoadingPipelineFactory>(
                r.Resolve<core::ILoadingSessionIntent>(), houseConfig, r.Resolve<house::HouseService>(),
                r.Resolve<events::CategoryGroupsLoader>(), r.Resolve<core::IAddressableService>(),
                r.Resolve<house::ISkinMaterialsService>(), r.TryResolve<house::ICustomizeLibraryService>(),
                r.TryResolve<house::RoomGuidsContainer>());
        },
        Lifetime::Singleton);

    builder.Register<ui::PopupSceneTransitionCover>(Lifetime::Singleton).As<core::ISceneTransitionCover>();
    builder.Register<ui::SceneTransitionRevealService>(Lifetime::Singleton)
        .As<core::ISceneTransitionReveal>();
    builder.Register<ui::SceneTransitionUiBlocker>(Lifetime::Singleton);
    builder.Register<farm::FarmTutorialHudVisibilityPolicy>(Lifetime::Singleton)
        .As<ui::IFarmTutorialHudVisibilityPolicy>();
    builder.Register<farm::FarmTutorialHudCurrencyShopGate>(Lifetime::Singleton)
        .As<core::IFarmTutorialHudCurrencyShopGate>();
    // Collects the gates registered under IInterstitialDisplayGate into one object. ResolveAll is
    // called once, when the aggregate is made, so a gate has to be registered in the container;
    // one created by hand afterwards would not take part.
    builder.RegisterFactory<life::IInterstitialDisplayGateAggregate>(
        [](IObjectResolver& r) {
            return std::make_shared<life::InterstitialDisplayGateAggregate>(
                r.ResolveAll<life::IInterstitialDisplayGate>());
        },
        Lifetime::Singleton);
    builder.Register<ui::ViewsHudActivityService>(Lifetime::Singleton);

    RegisterTreeComponent<ui::ScreenManager>(builder, components, "ScreenManager");
    // The screen's own components are registered from the screen object, and only if the tree has
    // one.
    if (auto* screen = components.Find<ui::GameScreen>()) hud::RegisterGameScreenComponents(builder, *screen);
    // The customise button's presenter needs the clothes stores, which only the game's container has.
    if (auto* screen = components.Find<ui::GameScreen>())
        if (auto* customize = screen->GetView<hud::PersonCustomizeButtonView>())
            if (auto* controller = customize->GetComponent<hud::PersonCustomizeButtonViewController>())
                builder.RegisterComponent(controller);
    // Offered through its interface, so users of the game screen can depend on the gateway and not
    // on the screen component itself.
    builder.Register<ui::GameScreenViewGateway>(Lifetime::Singleton).As<ui::IGameScreenViewGateway>();
    // The global scene components, in the order their Setup relies on.
    RegisterTreeComponent<ui::PopupManager>(builder, components, "PopupManager");
    // Each of these lines takes an object that already exists in the tree; the container does not
    // create the popups. To add a global popup, build it in the tree first and then register it at
    // the place in this sequence where its Setup finds what it needs.
    RegisterTreeComponent<hud::SettingsPopup>(builder, components, "SettingsPopup");
    RegisterTreeComponent<hud::PersonCustomizationPopup>(builder, components, "PersonCustomizationPopup");
    RegisterTreeComponent<ui::TimerSkipPopup>(builder, components, "TimerSkipPopup");
    RegisterTreeComponent<events::RateUsPopup>(builder, components, "RateUsPopup");
    RegisterTreeComponent<events::GraphResultPopup>(builder, components, "GraphResultPopup");
    RegisterTreeComponent<hud::StartNewGamePopup>(builder, components, "StartNewGamePopup");
    RegisterTreeComponent<hud::SelectNamePopup>(builder, components, "SelectNamePopup");
    RegisterTreeComponent<hud::SelectGenderPopup>(builder, components, "SelectGenderPopup");
    RegisterTreeComponent<hud::PersonDataPopup>(builder, components, "PersonDataPopup");
    RegisterTreeComponent<life::SelectPersonPopup>(builder, components, "SelectPersonPopup");
    RegisterTreeComponent<shop::ShopPopup>(builder, components, "ShopPopup");
    RegisterTreeComponent<shop::EnergyPopup>(builder, components, "EnergyPopup");
    RegisterTreeComponent<shop::WelcomeBackPopup>(builder, components, "WelcomeBackPopup");
    // The name passed here is shorter than the type's name, unlike in the neighbouring lines, so
    // do not derive one from the other when searching.
    RegisterTreeComponent<shop::StarterPackOfferFullPopup>(builder, components, "StarterPackOfferPopup");
    RegisterTreeComponent<shop::TrophyPremiumAdvertPopup>(builder, components, "TrophyPremiumAdvertPopup");
    RegisterTreeComponent<shop::TrophyPremiumPopup>(builder, components, "TrophyPremiumPopup");
    // The sound, effects, music and tutorial components come after the popups in the sequence,
    // although BuildTree creates them before the popups. The two orders are independent: one is
    // about creation, the other about registration.
    RegisterTreeComponent<core::SoundsManager>(builder, components, "SoundsManager");
    RegisterTreeComponent<core::EffectsManager>(builder, components, "EffectsManager");
    RegisterTreeComponent<core::MusicManager>(builder, components, "MusicManager");
    RegisterTreeComponent<ui::TutorialViewController>(builder, components, "TutorialViewController");
    RegisterTreeComponent<ui::TutorialFocusWindow>(builder, components, "TutorialFocusWindow");
    builder.Register<events::GraphRewardsController>(Lifetime::Singleton);
    // Exists from the start: it keeps the video allowance of the hard-currency choice of video answers.
    builder.Register<events::GoButtonRvOptionService>(Lifetime::Singleton);
    // Same device as for the event player: resolving once, right after the build, brings the
    // service into being before any answer button needs it.
    builder.RegisterBuildCallback(
        [](IObjectResolver& r) { (void)r.Resolve<events::GoButtonRvOptionService>(); });
    builder.Register<progression::EnergyController>(Lifetime::Singleton);
    // Every reward item, routed by kind to the service it credits.
    builder.RegisterFactory<core::StatItemsApplier>(
        [](IObjectResolver& r) {
            return std::make_shared<core::StatItemsApplier>(hud::CreateStatItemHandlers(
                {r.Resolve<core::MoneyController>(), r.Resolve<core::HardCurrencyController>(),
                 r.Resolve<progression::EnergyController>(), r.Resolve<services::AdsSkipTicketsController>(),
                 r.Resolve<progression::TrophyRoadController>(),
                 r.Resolve<people::AllPeopleDataContainer>()}));
        },
        Lifetime::Singleton);
    builder.Register<progression::GoalsController>(Lifetime::Singleton);
    InstallGoalsGlobalServices(builder);
    builder.Register<people::PeopleNamesContainer>(Lifetime::Singleton);
    // Its names were already loaded when the tree was built, so whoever resolves it can read them
    // at once.
    RegisterTreeComponent<people::WorkNamesContainer>(builder, components, "WorkNamesContainer");
    builder.RegisterFactory<people::PetsController>(
        [](IObjectResolver&) {
            auto pets = std::make_shared<people::PetsController>();
            // The pets are given a function and so need no knowledge of the video service. A new
            // handler is made for each call, and the placement alone tells it whose progress to
            // reset.
            pets->resetVideoProgress = [](std::string_view placement) {
                services::MultiRewardVideoHandler().ResetProgress(placement);
            };
            return pets;
        },
        Lifetime::Singleton);
    // The farm reads whom the house sent.
    builder.Register<people::SelectedPersonForFarmPersistenceService>(Lifetime::Singleton)
        .As<people::ISelectedPersonForFarmPersistence>();
    RegisterShop(builder);
    InstallSingleOffers(builder, components);
    // All three dependencies are optional, in keeping with the room guids that may not have been
    // registered at all.
    builder.RegisterFactory<house::FurniturePrefsController>(
        [](IObjectResolver& r) {
            return std::make_shared<house::FurniturePrefsController>(
                r.TryResolve<house::ICustomizeLibraryService>(), r.TryResolve<house::RoomGuidsContainer>(),
                r.TryResolve<house::ObjectsCustomizeDataController>());
        },
        Lifetime::Singleton);
    builder.Register<life::AdditionalLightManager>(Lifetime::Singleton);

    InstallHouseServices(builder, tree);
    // The two lists name services that are registered above, but their order relative to those
    // lines is free, since each participant resolves its service late. What counts is the order
    // inside each list.
    RegisterEventResults(builder);
    RegisterLoseReset(builder);
    FarmInstaller::InstallGlobal(builder);

    // Registered at the end of the function, well after SdkInit, so among the entry points of this
    // function the SDK start-up stands first and this one second. Keep that sequence when adding
    // another.
    builder.RegisterEntryPoint<GlobalEntryPoint>();
    builder.RegisterEntryPoint<AdBlockerWiring>();
}

}  // namespace

// --- the scope ---------------------------------------------------------------------------------------------

bool GlobalLifetimeScope::Build() {
    // Builds at most one living root. A second call while the root is alive returns false and
    // changes nothing, so false does not by itself mean an error; a failed container build also
    // gives false, but writes to the log.
    GlobalState& state = State();
    if (state.root && !state.root->IsDisposed()) return false;
    // Has to come before Configure, which searches this tree for components once and does not look
    // again.
    GameObject& tree = BuildTree();
    state.tree = WeakRef<GameObject>(&tree);
    ContainerBuilder builder;
    // The scripted-event categories: catalogue, group factory, registry and loader.
    events::CategoriesScopeModule categories;
    // The module object is a local of this function and so outlives the Build call below, whether
    // or not the builder still refers to it by then.
    builder.AddModule(categories);
    Configure(builder, tree);
    try {
        // The root is assigned only if Build returns, so a failure leaves the state's root as it
        // was. The tree is already stored by then and stays; Dispose removes it.
        state.root = builder.Build();
    } catch (const ContainerException& e) {
        Log::Error(std::string("[GlobalLifetimeScope] ") + e.what());
        return false;
    }
    return true;
}

// Empty before a successful Build and after Dispose, so callers must check it. A returned copy
// keeps the scope object alive but does not keep it from being disposed.
std::shared_ptr<LifetimeScope> GlobalLifetimeScope::Root() {
    return State().root;
}

// Null when no tree was made or it has been destroyed. It can be non-null while Root is empty,
// namely after a container build that failed.
GameObject* GlobalLifetimeScope::Tree() {
    return State().tree.Get();
}

// The container goes first, so services that shut down can still reach the components of the tree;
// destroying the tree first would take those away from them. Both parts are checked, so a second
// call, or one without a successful Build, does nothing harmful to the state.
void GlobalLifetimeScope::Dispose() {
    GlobalState& state = State();
    if (state.root) state.root->Dispose();
    state.root.reset();
    if (GameObject* tree = state.tree.Get()) GameObject::Destroy(tree);
    state.tree = WeakRef<GameObject>();
}

// The global scope must be built first; without it the function logs and returns null, as it does
// when the child container cannot be built. Callers have to check the result. Only
// ContainerException is caught, so other exceptions thrown by the configure function reach the
// caller.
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
        // The child is opened from the root, so the scene's registrations go into a scope of their
        // own and do not alter the global one.
        child = root->CreateChild(configure);
    } catch (const ContainerException& e) {
        Log::Error("[LifetimeScope] Scene '" + scene.name() + "': " + e.what());
        return nullptr;
    }
    // Hands the child to the scene as something to dispose of, which ties the container to the
    // scene and not to the caller's pointer. It is done only after success, so the scene never
    // receives an empty scope.
    scene.AddDisposable(child);
    return child;
}

}  // namespace hw::game
