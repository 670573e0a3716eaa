#include "game/HouseServicesInstaller.h"

#include "core/economy/DynamicGraphMultiplier.h"
#include "core/house/IHouseChangeListener.h"
#include "core/house/IP2PActionsController.h"
#include "events/nodes/HouseStage.h"
#include "game/CurrentHouseRoomsBuilding.h"
#include "game/HousePetTaps.h"
#include "house/ChangeHouseService.h"
#include "house/House.h"
#include "house/HouseTemplates.h"
#include "house/HousesContainer.h"
#include "house/areas/AreasController.h"
#include "house/areas/IAPAreaCostSettings.h"
#include "house/buying/BuyAreaController.h"
#include "house/buying/BuyAreaUIService.h"
#include "house/buying/LockedNextAreaUIService.h"
#include "house/settings/PeopleHousePointsContainer.h"
#include "hud/MoneyView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/runtime/ContainerBuilder.h"
#include "platform/runtime/IObjectResolver.h"
#include "platform/runtime/Log.h"
#include "progression/TrophyRoadController.h"
#include "progression/goals/SequenceGoalsController.h"
#include "shop/ShopOpening.h"
#include "ui/camera/CameraController.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/GameScreen.h"
#include "ui/screens/ScreenManager.h"
#include "ui/tutorial/TutorialFocusWindow.h"
#include "ui/tutorial/TutorialViewController.h"
#include "work/DoubleRentController.h"
#include "work/WorkJobOfferController.h"

namespace hw::game {

using namespace hw::platform;

namespace {

// An ownership probe of the premium area-price terms: nullopt once the owning controller is gone.
template <class Owner, class Owns>
house::IAPAreaCostSettings::OwnershipProbe OwnedWhileAlive(const std::shared_ptr<Owner>& owner, Owns owns) {
    return [weak = std::weak_ptr<Owner>(owner), owns]() -> std::optional<bool> {
        std::shared_ptr<Owner> alive = weak.lock();
        if (!alive) return std::nullopt;
        return owns(*alive);
    };
}

// A pool service on an object of its own under the tree; the template is set before its Awake makes the
// pool.
template <class Service>
Service& AddPoolService(GameObject& tree, const char* name, const char* viewTemplate) {
    GameObject& holder = GameObject::Create(name, &tree.transform());
    holder.SetActive(false);
    Service& service = holder.AddComponent<Service>();
    service.viewPrefab_ = viewTemplate;
    holder.SetActive(true);
    return service;
}

}  // namespace

void BuildHouseTree(GameObject& tree) {
    AddPoolService<house::BuyAreaUIService>(tree, "BuyAreaUIService", house::kBuyAreaGroundButtonTemplate);
    AddPoolService<house::LockedNextAreaUIService>(tree, "LockedNextAreaUIService",
                                                   house::kLockedAreaGroundButtonTemplate);
}

void InstallHouseServices(ContainerBuilder& builder, GameObject& tree) {
    (void)tree;
    // The room purchase names a stage by the story goal that asks for it.
    house::BuyAreaController::CurrentGoalsChain = []() -> const std::vector<core::GoalsDataHouseEntry>* {
        const progression::SequenceGoalsController* goals = progression::SequenceGoalsController::Instance();
        return goals ? &goals->GoalsData() : nullptr;
    };
    // The money part of a stage price comes from the scripted-event tuning when that asset is there.
    house::AreasController::RoomCostMultiplierSource = []() -> std::optional<float> {
        const core::DynamicGraphMultiplier& tuning = core::DynamicGraphMultiplier::Instance();
        if (!core::DynamicGraphMultiplier::IsLoaded()) return std::nullopt;
        return tuning.GetRoomCostMultiplier();
    };
    // The premium part follows what the player owns, asked of the owning controllers while they exist.
    builder.RegisterBuildCallback([](IObjectResolver& resolver) {
        using Settings = house::IAPAreaCostSettings;
        Settings::HasPurchasedPremiumTrophyRoad =
            OwnedWhileAlive(resolver.Resolve<progression::TrophyRoadController>(),
                            [](const progression::TrophyRoadController& trophyRoad) {
                                return trophyRoad.HasPurchasedPremium();
                            });
        Settings::IsJobOfferPurchased = OwnedWhileAlive(
            resolver.Resolve<work::WorkJobOfferController>(),
            [](const work::WorkJobOfferController& offer) { return offer.IsPurchased().Value(); });
        Settings::IsDoubleRentIncomePurchased = OwnedWhileAlive(
            resolver.Resolve<work::DoubleRentController>(), [](const work::DoubleRentController&) {
                return work::DoubleRentController::IsDoubleRentIncomePurchased();
            });
    });
    builder.RegisterDisposeCallback([](IObjectResolver&) {
        house::IAPAreaCostSettings::HasPurchasedPremiumTrophyRoad = nullptr;
        house::IAPAreaCostSettings::IsJobOfferPurchased = nullptr;
        house::IAPAreaCostSettings::IsDoubleRentIncomePurchased = nullptr;
    });
}

house::BuyAreaPopup::Links BuyAreaPopupLinks() {
    house::BuyAreaPopup::Links links;
    links.isShopUnlocked = [] {
        const progression::TrophyRoadController* trophyRoad = progression::TrophyRoadController::Instance();
        return trophyRoad && trophyRoad->IsFeatureUnlocked(core::TrophyRoadUnlockFeatureType::Shop);
    };
    links.openShop = [] {
        shop::OpenShopAtSection(ui::PopupManager::Instance(), core::ShopSectionType::Money);
    };
    links.blinkNotEnoughMoney = [] {
        ui::ScreenManager* screens = ui::ScreenManager::Instance();
        ui::GameScreen* hud = screens ? screens->GetScreen<ui::GameScreen>() : nullptr;
        if (hud::MoneyView* money = hud ? hud->GetView<hud::MoneyView>() : nullptr)
            money->BlinkNotEnoughMoney();
    };
    return links;
}

void InstallHouseSceneServices(ContainerBuilder& builder, Scene& scene) {
    // World taps, the ground buttons of the purchase flow among them, go through the person selection.
    (void)scene;
    // The first-time room step opens the purchase of rooms in this house.
    builder.Register<CurrentHouseRoomsBuilding>(Lifetime::Singleton).As<life::IRoomsBuildingUnlocker>();
    // A tap on a pet is the pet's, for as long as the house scene lives.
    builder.Register<HousePetTaps>(Lifetime::Singleton);
    builder.RegisterBuildCallback([](IObjectResolver& resolver) { resolver.Resolve<HousePetTaps>(); });
    // Made with the container: the trophy road reaches it through its Instance to move to a new house.
    builder.Register<house::ChangeHouseService>(Lifetime::Singleton);
    builder.RegisterBuildCallback(
        [](IObjectResolver& resolver) { resolver.Resolve<house::ChangeHouseService>(); });
    // Event graphs walk people to the current house's action points.
    events::HouseStagePoints::SetSource([]() -> std::vector<Transform*> {
        house::HousesContainer* houses = house::HousesContainer::Instance();
        house::House* current = houses != nullptr ? houses->CurrentHouse() : nullptr;
        house::PeopleHousePointsContainer* points =
            current != nullptr ? current->PeopleHousePointsContainer() : nullptr;
        return points != nullptr ? points->PeopleActionPoints : std::vector<Transform*>{};
    });
    // Group scenes gather at its sets of meeting points.
    events::HouseStagePoints::SetCommunicationSource([]() -> std::vector<std::vector<Transform*>> {
        house::HousesContainer* houses = house::HousesContainer::Instance();
        house::House* current = houses != nullptr ? houses->CurrentHouse() : nullptr;
        house::PeopleHousePointsContainer* points =
            current != nullptr ? current->PeopleHousePointsContainer() : nullptr;
        std::vector<std::vector<Transform*>> sets;
        if (points != nullptr)
            for (const house::PointsData& set : points->CommunicationPointsDatas) sets.push_back(set.points);
        return sets;
    });
    builder.RegisterDisposeCallback([](IObjectResolver&) {
        events::HouseStagePoints::SetSource(nullptr);
        events::HouseStagePoints::SetCommunicationSource(nullptr);
    });
}

}  // namespace hw::game
