/*
 * Starts and stops the game-wide controllers from one object that shares ownership of them.
 * Initialize publishes the instance, maps two popup types to their ids, sets up the config service
 * when there is one, and then hands over to SetupAllSystems, which runs the controllers one after
 * another on the calling thread. Dispose later shuts down a chosen part of them in an order of its
 * own. SetupOrder gives the same sequence as a list of names, kept by hand beside the calls, so a
 * controller added to one has to be added to the other.
 */
#include "game/GlobalEntryPoint.h"

#include "core/audio/MusicManager.h"
#include "core/audio/SoundsManager.h"
#include "core/economy/HardCurrencyController.h"
#include "core/economy/MoneyController.h"
#include "core/feedback/HapticManager.h"
#include "core/house/HouseIndexContainer.h"
#include "core/time/TotalPlayTimeController.h"
#include "events/GraphRewardsController.h"
#include "events/GraphRewardsSettings.h"
#include "events/GraphsActionSystemController.h"
#include "house/customize/FurniturePrefsController.h"
#include "house/customize/ObjectsCustomizeDataController.h"
#include "house/settings/SettingsContainer.h"
#include "life/AdditionalLightManager.h"
#include "life/DaySystemController.h"
#include "people/clothes/AvailableClothContainer.h"
#include "people/clothes/ClothNotificationController.h"
#include "people/clothes/PeopleCurrentClothContainer.h"
#include "people/household/PeopleNamesContainer.h"
#include "people/household/ResetGameplayController.h"
#include "people/pets/PetsController.h"
#include "people/records/AllPeopleDataContainer.h"
#include "progression/EnergyController.h"
#include "progression/GoalsController.h"
#include "progression/TrophyRoadController.h"
#include "progression/TrophyRoadPopup.h"
#include "progression/TrophyRoadWorksContainer.h"
#include "services/ads/AdBlockerController.h"
#include "services/ads/AdsSkipTicketsController.h"
#include "services/config/ConfigService.h"
#include "shop/OfferController.h"
#include "shop/ShopController.h"
#include "shop/StarterPackOfferController.h"
#include "shop/offers/LowCashOfferManager.h"
#include "shop/offers/LowCashOfferPopup.h"
#include "ui/popups/BasePopup.h"
#include "ui/popups/PopupId.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/GameplayStateChecker.h"
#include "work/DoubleRentController.h"
#include "work/WorkJobOfferController.h"
#include "work/WorkRvController.h"

namespace hw::game {

// Only stores what it is given: each pointer is taken by value and moved into its member, so the
// entry point becomes a co-owner without an extra reference count change. No controller is called
// here, and the static instance is not touched until Initialize, so a constructed object has no
// visible effect yet. The parameters follow the Inject list in the header position by position; a
// new dependency belongs at the same place in both.
GlobalEntryPoint::GlobalEntryPoint(
    std::shared_ptr<work::WorkJobOfferController> workJobOfferController,
    std::shared_ptr<work::DoubleRentController> doubleRentController,
    std::shared_ptr<people::ResetGameplayController> resetGameplayController,
    std::shared_ptr<life::DaySystemController> daySystemController,
    std::shared_ptr<people::AllPeopleDataContainer> allPeopleDataContainer,
    std::shared_ptr<progression::TrophyRoadController> trophyRoadController,
    std::shared_ptr<life::AdditionalLightManager> additionalLightManager,
    std::shared_ptr<house::ObjectsCustomizeDataController> objectsCustomizeDataController,
    std::shared_ptr<people::PeopleCurrentClothContainer> peopleCurrentClothContainer,
    std::shared_ptr<core::HapticManager> hapticManager,
    std::shared_ptr<events::GraphRewardsController> graphRewardsController,
    std::shared_ptr<core::MoneyController> moneyController,
    std::shared_ptr<house::FurniturePrefsController> furniturePrefsController,
    std::shared_ptr<events::GraphsActionSystemController> graphsActionSystemController,
    std::shared_ptr<core::SoundsManager> soundsManager, std::shared_ptr<core::MusicManager> musicManager,
    std::shared_ptr<ui::GameplayStateChecker> gameplayStateChecker,
    std::shared_ptr<progression::EnergyController> energyController,
    std::shared_ptr<people::ClothNotificationController> clothNotificationController,
    std::shared_ptr<progression::GoalsController> goalsController,
    std::shared_ptr<services::AdBlockerController> adBlockerController,
    std::shared_ptr<core::TotalPlayTimeController> totalPlayTimeController,
    std::shared_ptr<people::PeopleNamesContainer> peopleNamesContainer,
    std::shared_ptr<people::PetsController> petsController,
    std::shared_ptr<shop::StarterPackOfferController> starterPackOfferController,
    std::shared_ptr<shop::ShopController> shopController,
    std::shared_ptr<people::AvailableClothContainer> availableClothContainer,
    std::shared_ptr<shop::LowCashOfferManager> lowCashOfferManager,
    std::shared_ptr<services::AdsSkipTicketsController> adsSkipTicketsController,
    std::shared_ptr<core::HardCurrencyController> hardCurrencyController,
    std::shared_ptr<work::WorkRvController> workRvController,
    std::shared_ptr<progression::TrophyRoadWorksContainer> trophyRoadWorksContainer,
    std::shared_ptr<shop::OfferController> offerController, std::shared_ptr<services::ConfigService> config)
    : workJobOfferController_(std::move(workJobOfferController)),
      doubleRentController_(std::move(doubleRentController)),
      resetGameplayController_(std::move(resetGameplayController)),
      daySystemController_(std::move(daySystemController)),
      allPeopleDataContainer_(std::move(allPeopleDataContainer)),
      trophyRoadController_(std::move(trophyRoadController)),
      additionalLightManager_(std::move(additionalLightManager)),
      objectsCustomizeDataController_(std::move(objectsCustomizeDataController)),
      peopleCurrentClothContainer_(std::move(peopleCurrentClothContainer)),
      hapticManager_(std::move(hapticManager)),
      graphRewardsController_(std::move(graphRewardsController)),
      moneyController_(std::move(moneyController)),
      furniturePrefsController_(std::move(furniturePrefsController)),
      graphsActionSystemController_(std::move(graphsActionSystemController)),
      soundsManager_(std::move(soundsManager)),
      musicManager_(std::move(musicManager)),
      gameplayStateChecker_(std::move(gameplayStateChecker)),
      energyController_(std::move(energyController)),
      clothNotificationController_(std::move(clothNotificationController)),
      goalsController_(std::move(goalsController)),
      adBlockerController_(std::move(adBlockerController)),
      totalPlayTimeController_(std::move(totalPlayTimeController)),
      peopleNamesContainer_(std::move(peopleNamesContainer)),
      petsController_(std::move(petsController)),
      starterPackOfferController_(std::move(starterPackOfferController)),
      shopController_(std::move(shopController)),
      availableClothContainer_(std::move(availableClothContainer)),
      lowCashOfferManager_(std::move(lowCashOfferManager)),
      adsSkipTicketsController_(std::move(adsSkipTicketsController)),
      hardCurrencyController_(std::move(hardCurrencyController)),
      workRvController_(std::move(workRvController)),
      trophyRoadWorksContainer_(std::move(trophyRoadWorksContainer)),
      offerController_(std::move(offerController)),
      config_(std::move(config)) {}

GlobalEntryPoint::~GlobalEntryPoint() {
    // The check matters when two entry points overlap. If A is initialized, then B, the static
    // pointer holds B; destroying A must leave it alone, while destroying B clears it. The members
    // are released only after this body, so Instance() no longer returns this object while its
    // controllers are being let go.
    if (s_instance == this) s_instance = nullptr;
}

// The steps run in dependency order: the instance first, then the popup mappings, the config, and
// the controllers last. Code that runs inside a controller's Setup can therefore already reach
// this object through Instance(), although the controllers later in the sequence are not set up at
// that point.
void GlobalEntryPoint::Initialize() {
    s_instance = this;
    // Without a popup manager both mappings are skipped and start-up goes on. They are not tried
    // again later, so the manager has to exist before Initialize runs if these two popups are to
    // be registered from here.
    if (auto* popups = ui::PopupManager::Instance()) {
        // Ties the popup's C++ type to its id. This file includes both popup headers because the
        // template argument is named here.
        popups->RegisterTypeMapping<progression::TrophyRoadPopup>(ui::PopupId::TrophyRoad);
        popups->RegisterTypeMapping<shop::LowCashOfferPopup>(ui::PopupId::LowCashOffer);
    }
    // The remote values are read before the controllers that follow them are set up.
    if (config_) config_->Setup();
    // Reached whether or not a popup manager or a config service was present; neither of the two
    // checks above ends the start early.
    SetupAllSystems();
}

namespace {

// The event reward track of the house the game starts in.
const events::GraphRewardsGroup* CurrentHouseGraphRewards() {
    // The house index is read at the moment of the call, and SetupAllSystems calls this once. A
    // later change of house does not pass through here, so the result describes only the house
    // that was current during set-up.
    const house::HouseSettings* settings =
        house::SettingsContainer::Instance().GetSettings(core::HouseIndexContainer::Instance().HouseIndex());
    // Null has two sources: no settings exist for the index, or the settings hold no reward group.
    // The caller passes the pointer on without telling them apart. It is a plain pointer, so no
    // ownership goes with it and the group must be kept alive elsewhere.
    return settings != nullptr ? settings->graphRewardsGroup.Get() : nullptr;
}

}  // namespace

// Calls Setup on 33 controllers in a fixed sequence. None of the pointers is checked, so the
// container must have supplied every one; only the config service may be null, and it is handled
// in Initialize. Moving a line changes what the following controllers find ready, so a reorder
// needs a look at what each Setup reads, and the same move in SetupOrder.
void GlobalEntryPoint::SetupAllSystems() {
    workJobOfferController_->Setup();
    doubleRentController_->Setup();
    resetGameplayController_->Setup();
    daySystemController_->Setup();
    allPeopleDataContainer_->Setup();
    trophyRoadController_->Setup();
    additionalLightManager_->Setup();
    objectsCustomizeDataController_->Setup();
    peopleCurrentClothContainer_->Setup();
    hapticManager_->Setup();
    // The interval is copied from the shared settings into the controller's public field before
    // its Setup, so that the value is already in place when Setup runs. Swapping the two
    // statements would run Setup with whatever the field held before.
    graphRewardsController_->groupsIntervalInSeconds =
        events::GraphRewardsSettings::Instance().groupsIntervalInSeconds;
    // The one Setup in this sequence that takes an argument. It may be null when the current house
    // has no reward group.
    graphRewardsController_->Setup(CurrentHouseGraphRewards());
    moneyController_->Setup();
    furniturePrefsController_->Setup();
    graphsActionSystemController_->Setup();
    soundsManager_->Setup();
    musicManager_->Setup();
    gameplayStateChecker_->Setup();
    energyController_->Setup();
    clothNotificationController_->Setup();
    goalsController_->Setup();
    adBlockerController_->Setup();
    totalPlayTimeController_->Setup();
    peopleNamesContainer_->Setup();
    petsController_->Setup();
    starterPackOfferController_->Setup();
    shopController_->Setup();
    availableClothContainer_->Setup();
    lowCashOfferManager_->Setup();
    adsSkipTicketsController_->Setup();
    hardCurrencyController_->Setup();
    workRvController_->Setup();
    // Set up much later than the trophy road controller, 32nd against 6th, yet disposed directly
    // after it.
    trophyRoadWorksContainer_->Setup();
    offerController_->Setup();
}

// Disposes 15 of the 33 controllers; the other 18 get no call from here and are simply released
// with the members. The order is neither the set-up order nor its reverse, so a new line needs its
// place chosen on purpose. The static instance stays set, which means Instance() still returns
// this object until the destructor runs.
void GlobalEntryPoint::Dispose() {
    allPeopleDataContainer_->Dispose();
    trophyRoadController_->Dispose();
    trophyRoadWorksContainer_->Dispose();
    additionalLightManager_->Dispose();
    objectsCustomizeDataController_->Dispose();
    peopleCurrentClothContainer_->Dispose();
    gameplayStateChecker_->Dispose();
    adBlockerController_->Dispose();
    totalPlayTimeController_->Dispose();
    availableClothContainer_->Dispose();
    adsSkipTicketsController_->Dispose();
    hardCurrencyController_->Dispose();
    workRvController_->Dispose();
    // The two offer controllers come last, in the opposite order to their set-up: the starter pack
    // was set up before the low cash offer and is disposed after it.
    lowCashOfferManager_->Dispose();
    starterPackOfferController_->Dispose();
}

// Does not look at the controllers, so it can be called without an instance and before Initialize.
// The names are plain text that the compiler cannot compare with SetupAllSystems.
const std::vector<std::string>& GlobalEntryPoint::SetupOrder() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for callers that hold on to it. Entry n stands for the Setup call number n + 1: index
    // 10, "GraphRewardsController", is the eleventh call, and index 32, "OfferController", the
    // last. The config service has no entry because Initialize sets it up before the sequence.
    static const std::vector<std::string> order = {"WorkJobOfferController",
                                                   "DoubleRentController",
                                                   "ResetGameplayController",
                                                   "DaySystemController",
                                                   "AllPeopleDataContainer",
                                                   "TrophyRoadController",
                                                   "AdditionalLightManager",
                                                   "ObjectsCustomizeDataController",
                                                   "PeopleCurrentClothContainer",
                                                   "HapticManager",
                                                   "GraphRewardsController",
                                                   "MoneyController",
                                                   "FurniturePrefsController",
                                                   "GraphsActionSystemController",
                                                   "SoundsManager",
                                                   "MusicManager",
                                                   "GameplayStateChecker",
                                                   "EnergyController",
                                                   "ClothNotificationController",
                                                   "GoalsController",
                                                   "AdBlockerController",
                                                   "TotalPlayTimeController",
                                                   "PeopleNamesContainer",
                                                   "PetsController",
                                                   "StarterPackOfferController",
                                                   "ShopController",
                                                   "AvailableClothContainer",
                                                   "LowCashOfferManager",
                                                   "AdsSkipTicketsController",
                                                   "HardCurrencyController",
                                                   "WorkRvController",
                                                   "TrophyRoadWorksContainer",
                                                   "OfferController"};
    return order;
}

}  // namespace hw::game
