#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/progression/ITrophyRoadFeatureCatalog.h"
#include "core/progression/TrophyRoadRewardItem.h"
#include "core/progression/TrophyRoadUnlockFeatureType.h"
#include "platform/engine/EngineEvent.h"
#include "platform/engine/Math.h"
#include "platform/runtime/Inject.h"
#include "platform/runtime/Reactive.h"
#include "progression/TrophyRoadCollectedDataMigration.h"
#include "progression/TrophyRoadCollectedRewardsSaveService.h"
#include "progression/TrophyRoadPreferencesStore.h"
#include "progression/TrophyRoadRewardsVariantResolver.h"

namespace hw::services {
class AdsSkipTicketsController;
class AnalyticsController;
class IConfigService;
}  // namespace hw::services
namespace hw::house {
struct SettingsContainer;
}
namespace hw::core {
class HardCurrencyController;
class IGrowObjectUnlocks;
class INewCultureBadge;
class INewHouseListener;
class MoneyController;
}  // namespace hw::core

namespace hw::progression {

class GlobalFarmProgressionService;
class ITrophyRoadHudPort;
class TrophyRoadRewardProcessor;
class TrophyRoadWorksContainer;

// The trophy road: the score, the claimed rewards of both tiers and the unlocked features, which are the
// game's feature gate. One track of points runs through all houses; a point's position in it (its step
// index) keys everything that is saved. One instance for the whole process.
class TrophyRoadController : public core::ITrophyRoadFeatureCatalog {
  public:
    using FeatureEvent = platform::EngineEvent<core::TrophyRoadUnlockFeatureType>;

    // What the trophy road works with; a part left empty is done without (a road of a test).
    struct Services {
        // Where a claim's reward goes (the default reward handlers).
        std::shared_ptr<core::MoneyController> money;
        std::shared_ptr<core::HardCurrencyController> hardCurrency;
        std::shared_ptr<services::AdsSkipTicketsController> tickets;
        std::shared_ptr<TrophyRoadWorksContainer> works;
        // The farm's: the plots granted (also re-applied from the claims), the crops unlocked and the
        // house's new-crop badge.
        std::shared_ptr<GlobalFarmProgressionService> farmProgression;
        std::shared_ptr<core::IGrowObjectUnlocks> growObjects;
        std::shared_ptr<core::INewCultureBadge> newCultureBadge;
        // Carries a newly opened house across the reload to the next house scene.
        std::shared_ptr<core::INewHouseListener> newHouseListener;
        // Replays the remote reward variant.
        std::shared_ptr<services::IConfigService> config;
        // Records the claims and the houses opened.
        std::shared_ptr<services::AnalyticsController> analytics;
        // The HUD's trophy-road button.
        std::shared_ptr<ITrophyRoadHudPort> hudPort;
    };

    // Publishes Instance and reads the unlocked features; Setup reads the rest of the stored road.
    explicit TrophyRoadController(Services services = {});
    ~TrophyRoadController() override;
    TrophyRoadController(const TrophyRoadController&) = delete;
    TrophyRoadController& operator=(const TrophyRoadController&) = delete;

    // May be absent.
    static TrophyRoadController* Instance() { return instance_; }

    void Setup();
    void Dispose();

    // --- score
    std::int32_t CurrentTrophyScore() const { return currentTrophyScore_; }
    std::int32_t LastOpenedTrophyScore() const { return lastOpenedTrophyScore_; }
    // Nothing for 0; save writes the score and announces it (only while saving is allowed).
    void AddTrophyScore(std::int32_t amount, bool save);
    void SaveTrophyScore();
    // The fly effect only; the score is not changed. Nothing (no callback either) for 0.
    void AddTrophyScoreVisual(std::int32_t amount, platform::Vector3 pos, bool isScene,
                              std::function<void()> callback);
    void SetLastTrophyScore(std::int32_t value);
    // Sets the score and drops claims of points above it.
    void ForceTrophyScores(std::int32_t score);

    // --- rewards
    // The catalogue snapshot: every house's points, house after house.
    const TrophyRoadCatalogue& RewardData() const { return trophyRoadRewardData_; }
    // Claims one tier of a point of RewardData() (found by identity); a second claim does nothing.
    void CollectReward(const core::TrophyRoadRewardItem& item, bool isPremium, platform::Vector3 collectPos,
                       bool isScenePos);
    bool IsTrophyRoadCollected(std::int32_t stepIndex) const;
    bool IsPremiumTrophyRoadCollected(std::int32_t stepIndex) const;
    const CollectedRewardList& CollectedTrophyRoadData() const { return collectedTrophyRoadData_; }
    const CollectedRewardList& PremiumCollectedTrophyRoadData() const {
        return premiumCollectedTrophyRoadData_;
    }
    bool IsStepReached(int houseIndex, int houseStep) const;
    // The step's index along the whole road; -1 for a house or step the road does not have.
    std::int32_t StepIndexOf(int houseIndex, int houseStep) const;
    // Emits once (then completes) when the saved score reaches the step; empty for a step off the track.
    platform::Observable<platform::Unit> WaitForStepUnlockObservable(std::int32_t stepIndex) const;
    platform::Observable<platform::Unit> WaitForStepUnlockObservable(int houseIndex, int houseStep) const;
    // Reached common points with an unclaimed free reward, plus unclaimed premium ones when owned.
    std::int32_t CountUnlockedNotCollectedRewards() const;
    // The badge count: CountUnlockedNotCollectedRewards plus reached, unclaimed milestones.
    std::int32_t NotificationCount() const;

    // --- houses
    // Opens the next house and changes to it; only for the features of houses 2 to 6.
    void SetupNewHouse(core::TrophyRoadUnlockFeatureType houseFeature);
    bool IsHouseUnlocked(int houseIndex) const;
    // The next scene's entry point: reloads the free list for the reached house and allows saving again.
    void LoadCurrentHouseData();
    void PostGoalsInitialized();

    // --- feature gate
    bool IsFeatureUnlocked(core::TrophyRoadUnlockFeatureType feature) const override;
    // Records, saves and announces; nothing for a feature already unlocked.
    void UnlockFeature(core::TrophyRoadUnlockFeatureType feature);
    // Announces without recording.
    void CallUnlockFeature(core::TrophyRoadUnlockFeatureType feature);
    // Runs the callback at once when unlocked already, otherwise once at the unlock.
    void WaitFeatureUnlock(core::TrophyRoadUnlockFeatureType feature, std::function<void()> callback);
    // Unlocked already: true, then completes. Otherwise false at once, true at the unlock, then completes.
    platform::Observable<bool> WaitFeatureUnlockObservable(core::TrophyRoadUnlockFeatureType feature) const;
    const std::vector<core::TrophyRoadUnlockFeatureType>& UnlockedFeatures() const {
        return unlockedFeatures_;
    }
    FeatureEvent& OnUnlockFeature() { return *onUnlockFeature_; }

    // --- premium track
    bool HasPurchasedPremium() const { return prefs_->HasPurchasedPremium(); }
    platform::ReadOnlyReactiveProperty<bool> IsPurchased() const { return isPurchased_.AsReadOnly(); }
    platform::ReadOnlyReactiveProperty<bool> CanBeShown() const { return canBeShown_.AsReadOnly(); }
    void PurchasePremiumTrophyRoad();

    platform::EngineEvent<>& OnRefreshTrophyScore() { return *onRefreshTrophyScore_; }
    platform::EngineEvent<>& OnRewardsCatalogChanged() override { return onRewardsCatalogChanged_; }
    // The trophy-road popup has closed: what its claims freed (clothes held back for a reward) is let go.
    platform::EngineEvent<>& OnPopupClosed() { return onPopupClosed_; }
    bool IsFeatureInCurrentHouseRewards(core::TrophyRoadUnlockFeatureType feature) const override;

    // --- reward variant
    const TrophyRoadRewardsVariantResolver& VariantResolver() const { return *variantResolver_; }
    // A remote variant value (replayed by the config service); applied at once after Setup.
    void OnRewardsVariantRemoteConfig(const services::TrophyRoadRewardsVariantRemoteConfig& config);

  private:
    static inline TrophyRoadController* instance_ = nullptr;

    void LoadUnlockedFeatures();
    void SaveUnlockedFeatures();
    house::SettingsContainer& Settings() const;
    bool HasAnyProgress() const;
    // The player's progress locks the variant in use.
    void RequestVariantLock();
    void ApplyVariantChangeIfNeeded(std::int32_t target);
    bool TryMigrateCatalogToVariantIndex(std::int32_t newIndex);
    void SyncTrophyRoadCatalogAfterVariantChange();
    void ReconcileBothTiers();
    // The re-apply of claimed feature rewards: like UnlockFeature, but None is ignored.
    void EnsureFeatureUnlocked(core::TrophyRoadUnlockFeatureType feature);
    void LoadFreeCollected();
    void LoadPremiumCollected();
    void PersistTier(bool isPremium);
    void RecomputeCanBeShown();
    void UpdateNotification();
    void UpdateTrophyRoadButtonProgress();
    bool IsReached(std::int32_t stepIndex) const;
    platform::ReactiveProperty<bool> canBeShown_{false};
    platform::ReactiveProperty<bool> isPurchased_{false};
    bool canSaveData_ = true;
    CollectedRewardList collectedTrophyRoadData_;
    std::shared_ptr<FeatureEvent> onUnlockFeature_ = std::make_shared<FeatureEvent>();
    CollectedRewardList premiumCollectedTrophyRoadData_;
    std::shared_ptr<TrophyRoadRewardProcessor> rewardProcessor_;
    std::shared_ptr<TrophyRoadPreferencesStore> prefs_;
    std::shared_ptr<TrophyRoadCollectedDataMigration> collectedMigration_;
    std::shared_ptr<TrophyRoadCollectedRewardsSaveService> collectedSave_;
    std::shared_ptr<ITrophyRoadHudPort> hudPort_;
    std::shared_ptr<services::AnalyticsController> analytics_;
    // Carries a newly opened house across the reload to the next house scene.
    std::shared_ptr<core::INewHouseListener> newHouseListener_;
    TrophyRoadCatalogue trophyRoadRewardData_;
    bool setupCompleted_ = false;
    std::vector<core::TrophyRoadUnlockFeatureType> unlockedFeatures_;
    std::int32_t currentTrophyScore_ = 0;
    std::int32_t lastOpenedTrophyScore_ = 0;
    std::shared_ptr<platform::EngineEvent<>> onRefreshTrophyScore_ =
        std::make_shared<platform::EngineEvent<>>();
    platform::EngineEvent<> onRewardsCatalogChanged_;
    platform::EngineEvent<> onPopupClosed_;
    std::vector<FeatureEvent::Id> waits_;
    std::shared_ptr<TrophyRoadRewardsVariantResolver> variantResolver_;
    std::int32_t pendingVariantTarget_ = -1;
    std::int32_t lastAppliedVariantIndex_ = -1;
    platform::CompositeDisposable subscriptions_;
};

}  // namespace hw::progression
