/*
 * Holds whether the retro pack is owned, loaded and available, as observable flags. Setup restores
 * ownership from the saved flag, takes the target step from remote config and watches the trophy
 * road for it; SetGoalToReach repeats that watch with a new step. PurchaseRetroPack writes the
 * same flag that Setup reads, so a later Setup finds the pack owned.
 */
#include "shop/offers/RetroPackController.h"

#include "house/customize/ObjectsCustomizeDataController.h"
#include "platform/runtime/Preferences.h"
#include "progression/TrophyRoadController.h"
#include "services/config/IConfigService.h"
#include "shop/triggers/TrophyGoalRemoteConfig.h"

namespace hw::shop {

// data is kept by reference, not copied, so it has to outlive the controller.
RetroPackController::RetroPackController(std::shared_ptr<progression::TrophyRoadController> trophyRoad,
                                         std::shared_ptr<house::ObjectsCustomizeDataController> customize,
                                         std::shared_ptr<services::IConfigService> config,
                                         const RetroPackData& data)
    : trophyRoad_(std::move(trophyRoad)),
      customize_(std::move(customize)),
      config_(std::move(config)),
      data_(data) {
    instance_ = this;
}

RetroPackController::~RetroPackController() {
    goalSubscription_.Dispose();
    configSubscription_.Dispose();
    // A newer controller may have taken over instance_ by now; only the current one clears it.
    if (instance_ == this) instance_ = nullptr;
}

void RetroPackController::Setup() {
    if (platform::Preferences::Current().GetInt(kRetroPackSaveKey, 0) == 1) {
        UnlockSkins();
        isPurchased_.SetValue(true);
    }
    // Setup can run again on the same controller; dropping the former subscription keeps one
    // config change from being applied twice.
    configSubscription_.Dispose();
    if (config_)
        configSubscription_ =
            config_->GetConfig<TrophyGoalRemoteConfig>(TrophyGoalRemoteApplier::kRetroPackKey)
                .Subscribe([this](const TrophyGoalRemoteConfig& goal) {
                    // The config counts from 1 and the fields from 0: house 2, goal 7 becomes 1
                    // and 6, the same step as the defaults.
                    SetGoalToReach(goal.houseIndex - 1, goal.trophyRoadIndex - 1);
                });
    TrySubscribeToGoals();
    // Last: whoever waits for the pack to load finds whether it is available already.
    isInitialized_.SetValue(true);
}

void RetroPackController::Dispose() {
    goalSubscription_.Dispose();
    configSubscription_.Dispose();
}

void RetroPackController::UnlockSkins() {
    if (!customize_) return;
    for (const FurnitureSkinId& skin : data_.furnitureSkinIds)
        customize_->AddUnlockedSkin(skin.objectGuid, skin.modelGuid, skin.skinGuid);
}

void RetroPackController::TrySubscribeToGoals() {
    // The watch on a former step must go first, or reaching that step would still make the pack
    // available.
    goalSubscription_.Dispose();
    if (!trophyRoad_) return;
    if (trophyRoad_->IsStepReached(targetHouseIndex_, targetTrophyGoalIndex_)) {
        isAvailable_.SetValue(true);
        return;
    }
    goalSubscription_ = trophyRoad_->WaitForStepUnlockObservable(targetHouseIndex_, targetTrophyGoalIndex_)
                            .Subscribe([this](const platform::Unit&) { isAvailable_.SetValue(true); });
}

void RetroPackController::SetGoalToReach(int targetHouse, int targetGoal) {
    targetHouseIndex_ = targetHouse;
    targetTrophyGoalIndex_ = targetGoal;
    if (!isPurchased_.Value()) TrySubscribeToGoals();
}

void RetroPackController::PurchaseRetroPack(const std::function<void(bool)>& callback) {
    platform::Preferences& prefs = platform::Preferences::Current();
    // Saved before isPurchased_ changes, so whoever reacts to the flag finds the purchase already
    // stored.
    prefs.SetInt(kRetroPackSaveKey, 1);
    prefs.Save();
    UnlockSkins();
    isPurchased_.SetValue(true);
    if (callback) callback(true);
}

}  // namespace hw::shop
