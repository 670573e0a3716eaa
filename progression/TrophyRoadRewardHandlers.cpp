/*
 * Grants claimed trophy-road rewards, each handler passing its payload on to one kind of service.
 * The currency handlers first bring their balance into view, then add the amount with the caller's
 * position; the others ignore the position. Services are optional and tested before use, so a null
 * one skips the grant while the rest of the handler still runs. The factory at the end hands each
 * service to its handler.
 */
#include "progression/TrophyRoadRewardHandlers.h"

#include "core/audio/SoundContainer.h"
#include "core/audio/SoundsManager.h"
#include "core/economy/HardCurrencyController.h"
#include "core/economy/MoneyController.h"
#include "core/hud/IHudVisibility.h"
#include "core/progression/IGrowObjectUnlocks.h"
#include "core/progression/INewCultureBadge.h"
#include "progression/TrophyRoadController.h"
#include "progression/TrophyRoadWorksContainer.h"
#include "progression/farm/GlobalFarmProgressionService.h"
#include "services/ads/AdsSkipTicketsController.h"

namespace hw::progression {

namespace {

// With no sound manager the grant goes on silently.
void PlayUnlockSound() {
    if (core::SoundsManager* sounds = core::SoundsManager::Instance())
        sounds->PlaySound(core::SoundContainer::Instance().UnlockTrophyRoadFeature);
}

// The widget the grant lands on comes into view first: the HUD is hidden while the road is open.
void ShowBalance(core::IHudVisibility::Balance balance) {
    if (core::IHudVisibility* hud = core::IHudVisibility::Current()) hud->ShowBalance(balance);
}

bool IsHouseOpenedBySetupNewHouse(core::TrophyRoadUnlockFeatureType feature) {
    using F = core::TrophyRoadUnlockFeatureType;
    return feature == F::UnlockHouse2 || feature == F::UnlockHouse3 || feature == F::UnlockHouse4 ||
           feature == F::UnlockHouse5;
}

}  // namespace

// The one currency grant here that does not play the unlock sound.
void MoneyRewardHandler::Process(const core::MoneyRewardPayload& payload, platform::Vector3 pos,
                                 bool isScenePos) {
    ShowBalance(core::IHudVisibility::Balance::Money);
    if (money_) money_->AddMoney(kPlacement, payload.amount, pos, isScenePos);
}

void HardCurrencyRewardHandler::Process(const core::HardCurrencyRewardPayload& payload, platform::Vector3 pos,
                                        bool isScenePos) {
    ShowBalance(core::IHudVisibility::Balance::HardCurrency);
    if (hardCurrency_) hardCurrency_->Add(payload.amount, pos, isScenePos);
    PlayUnlockSound();
}

void TicketsRewardHandler::Process(const core::TicketsRewardPayload& payload, platform::Vector3 pos,
                                   bool isScenePos) {
    ShowBalance(core::IHudVisibility::Balance::Tickets);
    if (tickets_) tickets_->AddTickets(payload.amount, pos, isScenePos);
    PlayUnlockSound();
}

void FeatureUnlockRewardHandler::Process(const core::FeatureUnlockRewardPayload& payload, platform::Vector3,
                                         bool) {
    // Returns before the sound as well, so claiming UnlockHouse3, for example, neither unlocks nor
    // plays anything here.
    if (IsHouseOpenedBySetupNewHouse(payload.featureType)) return;
    // Looked up at each use: the controller itself holds the processor.
    if (TrophyRoadController* trophyRoad = TrophyRoadController::Instance())
        trophyRoad->UnlockFeature(payload.featureType);
    PlayUnlockSound();
}

void WorkTypeRewardHandler::Process(const core::WorkTypeRewardPayload& payload, platform::Vector3, bool) {
    if (works_) works_->UnlockWorkType(payload.workType);
    // Outside the null check, so the sound plays even when no container was given.
    PlayUnlockSound();
}

void FarmPlotRewardHandler::Process(const core::FarmPlotRewardPayload& payload, platform::Vector3, bool) {
    // Adds one plot per claim rather than setting a total: two claimed rewards of the same field
    // type add two.
    if (farmProgression_) farmProgression_->AddAvailableTrophyRoadPlot(payload.plotFieldType, 1);
    PlayUnlockSound();
}

void FarmCropRewardHandler::Process(const core::FarmCropRewardPayload& payload, platform::Vector3, bool) {
    // None names no crop, so both the unlock and the badge are skipped; otherwise the two services
    // are tested separately and either can work without the other.
    if (payload.growObjectType != core::GrowObjectType::None) {
        if (growObjects_) growObjects_->UnlockGrowObjectType(payload.growObjectType);
        if (newCultureBadge_) newCultureBadge_->MarkNewCultureUnlocked();
    }
    PlayUnlockSound();
}

// Takes the services by value so their pointers can be moved into the handlers, which then share
// ownership with whoever else holds them. Each member is moved once; a second handler using the
// same service would need a copy, since a moved-from shared_ptr is null and its grants would be
// skipped.
std::vector<std::shared_ptr<ITrophyRoadRewardHandler>> CreateTrophyRoadRewardHandlers(
    TrophyRoadRewardServices services) {
    return {std::make_shared<MoneyRewardHandler>(std::move(services.money)),
            std::make_shared<HardCurrencyRewardHandler>(std::move(services.hardCurrency)),
            std::make_shared<TicketsRewardHandler>(std::move(services.tickets)),
            std::make_shared<FeatureUnlockRewardHandler>(),
            std::make_shared<WorkTypeRewardHandler>(std::move(services.works)),
            std::make_shared<ClothesRewardHandler>(),
            std::make_shared<FurnitureSkinRewardHandler>(),
            std::make_shared<FarmPlotRewardHandler>(std::move(services.farmProgression)),
            std::make_shared<FarmCropRewardHandler>(std::move(services.growObjects),
                                                    std::move(services.newCultureBadge))};
}

}  // namespace hw::progression
