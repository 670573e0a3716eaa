/*
 * Declares the entry point that holds the game-wide controllers and drives them through their
 * life. The container builds it from the types in the Inject list, Initialize then brings
 * everything up, and Dispose takes part of it down again. The object shares ownership of its
 * controllers, so they live at least as long as it does. A static pointer, set in Initialize and
 * cleared in the destructor, gives other code access to the current instance.
 */
#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/runtime/Disposable.h"
#include "platform/runtime/EntryPoints.h"
#include "platform/runtime/Inject.h"

namespace hw::work {
// Forward declarations are enough in this header, because it only names the controllers inside
// shared_ptr and the dependency list. Their full definitions are needed where Setup and Dispose
// are called, so the includes sit in the .cpp, and code that includes this header does not depend
// on every controller's header.
class WorkJobOfferController;
class DoubleRentController;
class WorkRvController;
}  // namespace hw::work
namespace hw::people {
class ResetGameplayController;
class AllPeopleDataContainer;
class PeopleCurrentClothContainer;
class ClothNotificationController;
class PeopleNamesContainer;
class PetsController;
class AvailableClothContainer;
}  // namespace hw::people
namespace hw::life {
class DaySystemController;
class AdditionalLightManager;
}  // namespace hw::life
namespace hw::progression {
class TrophyRoadController;
class EnergyController;
class GoalsController;
class TrophyRoadWorksContainer;
}  // namespace hw::progression
namespace hw::house {
class ObjectsCustomizeDataController;
class FurniturePrefsController;
}  // namespace hw::house
namespace hw::events {
class GraphRewardsController;
class GraphsActionSystemController;
}  // namespace hw::events
namespace hw::services {
class AdBlockerController;
class AdsSkipTicketsController;
}  // namespace hw::services
namespace hw::shop {
class StarterPackOfferController;
class ShopController;
class LowCashOfferManager;
class OfferController;
}  // namespace hw::shop
namespace hw::services {
// Held apart from the controllers: it is set up before them, may be null, and does not appear in
// SetupOrder.
class ConfigService;
}

namespace hw::core {
class HapticManager;
class MoneyController;
class SoundsManager;
class MusicManager;
class TotalPlayTimeController;
class HardCurrencyController;
}  // namespace hw::core

namespace hw::ui {
class GameplayStateChecker;
}  // namespace hw::ui

namespace hw::game {

// Started last of the global container's entry points: sets up the global controllers in one fixed order
// (later set-ups read what earlier ones prepared: the trophy road's features, the day clock's refresh,
// IsGraphActive, the ticket balance).
class GlobalEntryPoint final : public platform::IInitializable, public platform::IDisposable {
  public:
    using Inject = platform::Deps<
        work::WorkJobOfferController, work::DoubleRentController, people::ResetGameplayController,
        life::DaySystemController, people::AllPeopleDataContainer, progression::TrophyRoadController,
        life::AdditionalLightManager, house::ObjectsCustomizeDataController,
        people::PeopleCurrentClothContainer, core::HapticManager, events::GraphRewardsController,
        core::MoneyController, house::FurniturePrefsController, events::GraphsActionSystemController,
        core::SoundsManager, core::MusicManager, ui::GameplayStateChecker, progression::EnergyController,
        people::ClothNotificationController, progression::GoalsController, services::AdBlockerController,
        core::TotalPlayTimeController, people::PeopleNamesContainer, people::PetsController,
        shop::StarterPackOfferController, shop::ShopController, people::AvailableClothContainer,
        shop::LowCashOfferManager, services::AdsSkipTicketsController, core::HardCurrencyController,
        work::WorkRvController, progression::TrophyRoadWorksContainer, shop::OfferController,
        services::ConfigService>;
    // Takes 34 pointers, the 33 controllers in set-up order and the config service at the end,
    // matching the Inject list above. Keeping the three orders alike makes it possible to check a
    // new dependency by position.
    GlobalEntryPoint(std::shared_ptr<work::WorkJobOfferController> workJobOfferController,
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
                     std::shared_ptr<core::SoundsManager> soundsManager,
                     std::shared_ptr<core::MusicManager> musicManager,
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
                     std::shared_ptr<shop::OfferController> offerController,
                     std::shared_ptr<services::ConfigService> config);
    // Clears the static instance, but only if it still points to this object.
    ~GlobalEntryPoint() override;

    // Null until Initialize has run and again after the current instance is destroyed, so callers
    // have to check. The pointer is not owning and must not be kept beyond the life of the global
    // container's entry point. If a second entry point is initialized, it replaces the first here.
    static GlobalEntryPoint* Instance() { return s_instance; }

    // Makes this object the current instance and then does the whole set-up before it returns.
    // When the call comes back, each controller's Setup has been called.
    void Initialize() override;
    // Also callable on its own, but then the instance pointer, the popup mappings and the config
    // set-up are left out, since those belong to Initialize. Nothing records that it has run, so a
    // second call runs each Setup again.
    void SetupAllSystems();
    // Ends the work of those controllers that need an explicit stop. The pointers are not reset,
    // so the members still refer to their controllers afterwards, and the memory is released only
    // with the last owner.
    void Dispose() override;
    // The names of the controllers in the order SetupAllSystems sets them up.
    static const std::vector<std::string>& SetupOrder();

  private:
    // The controllers are declared in the order of the constructor's parameters, which is also the
    // set-up order. Members are destroyed in reverse, so the config service is released first and
    // this one last; a controller that something else still shares outlives that release.
    std::shared_ptr<work::WorkJobOfferController> workJobOfferController_;
    std::shared_ptr<work::DoubleRentController> doubleRentController_;
    std::shared_ptr<people::ResetGameplayController> resetGameplayController_;
    std::shared_ptr<life::DaySystemController> daySystemController_;
    std::shared_ptr<people::AllPeopleDataContainer> allPeopleDataContainer_;
    std::shared_ptr<progression::TrophyRoadController> trophyRoadController_;
    std::shared_ptr<life::AdditionalLightManager> additionalLightManager_;
    std::shared_ptr<house::ObjectsCustomizeDataController> objectsCustomizeDataController_;
    std::shared_ptr<people::PeopleCurrentClothContainer> peopleCurrentClothContainer_;
    std::shared_ptr<core::HapticManager> hapticManager_;
    // Needs more than a bare Setup call: its interval field is filled from the settings first, and
    // Setup receives the reward group of the current house.
    std::shared_ptr<events::GraphRewardsController> graphRewardsController_;
    std::shared_ptr<core::MoneyController> moneyController_;
    std::shared_ptr<house::FurniturePrefsController> furniturePrefsController_;
    std::shared_ptr<events::GraphsActionSystemController> graphsActionSystemController_;
    std::shared_ptr<core::SoundsManager> soundsManager_;
    std::shared_ptr<core::MusicManager> musicManager_;
    std::shared_ptr<ui::GameplayStateChecker> gameplayStateChecker_;
    std::shared_ptr<progression::EnergyController> energyController_;
    std::shared_ptr<people::ClothNotificationController> clothNotificationController_;
    std::shared_ptr<progression::GoalsController> goalsController_;
    std::shared_ptr<services::AdBlockerController> adBlockerController_;
    std::shared_ptr<core::TotalPlayTimeController> totalPlayTimeController_;
    std::shared_ptr<people::PeopleNamesContainer> peopleNamesContainer_;
    std::shared_ptr<people::PetsController> petsController_;
    std::shared_ptr<shop::StarterPackOfferController> starterPackOfferController_;
    std::shared_ptr<shop::ShopController> shopController_;
    std::shared_ptr<people::AvailableClothContainer> availableClothContainer_;
    std::shared_ptr<shop::LowCashOfferManager> lowCashOfferManager_;
    std::shared_ptr<services::AdsSkipTicketsController> adsSkipTicketsController_;
    std::shared_ptr<core::HardCurrencyController> hardCurrencyController_;
    std::shared_ptr<work::WorkRvController> workRvController_;
    std::shared_ptr<progression::TrophyRoadWorksContainer> trophyRoadWorksContainer_;
    std::shared_ptr<shop::OfferController> offerController_;
    // The only dependency tested for null before use, so the game can start without a config
    // service; its Setup is then skipped.
    std::shared_ptr<services::ConfigService> config_;
    // Shared by all instances and not owning. Being inline, it is defined right here and needs no
    // separate definition in the .cpp. It is a plain pointer with no locking, so reading it on
    // another thread while Initialize or the destructor writes it needs outside synchronization.
    static inline GlobalEntryPoint* s_instance = nullptr;
};

}  // namespace hw::game
