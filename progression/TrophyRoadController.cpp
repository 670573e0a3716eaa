/*
 * Keeps the player's trophy score, the claimed rewards of a free and a premium tier, and the list
 * of unlocked features, and ties them to a reward catalogue that can switch variant. Claims are
 * saved as positions in that catalogue, so Setup reads the catalogue and the unlocked features
 * first, then the claims, and applies a variant change last. A claim runs through the reward
 * processor, joins its tier's list, is saved, and leads to a recount of farm plots over both
 * tiers. Saving a score or unlocking a feature fires an event that the wait methods listen to.
 * While the house changes, score writes are held back until LoadCurrentHouseData runs.
 */
#include "progression/TrophyRoadController.h"

#include <algorithm>

#include "core/economy/CurrentPlayerTotals.h"
#include "core/economy/HardCurrencyController.h"
#include "core/economy/MoneyController.h"
#include "core/house/HouseIndexContainer.h"
#include "core/house/ILeftHouseRent.h"
#include "core/house/INewHouseListener.h"
#include "core/progression/IGrowObjectUnlocks.h"
#include "core/progression/INewCultureBadge.h"
#include "core/time/IDayClock.h"
#include "house/ChangeHouseService.h"
#include "house/settings/HouseSettings.h"
#include "house/settings/SettingsContainer.h"
#include "platform/runtime/Json.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/TextFormat.h"
#include "progression/EnergyController.h"
#include "progression/ITrophyRoadHudPort.h"
#include "progression/TrophyRoadPayloadStamp.h"
#include "progression/TrophyRoadRewardHandlers.h"
#include "progression/TrophyRoadRewardProcessor.h"
#include "progression/TrophyRoadWorksContainer.h"
#include "progression/farm/GlobalFarmProgressionService.h"
#include "services/ads/AdsSkipTicketsController.h"
#include "services/analytics/AnalyticsController.h"
#include "services/config/IConfigService.h"
#include "services/config/TrophyRoadRewardsVariantRemoteApplier.h"

namespace hw::progression {

using F = core::TrophyRoadUnlockFeatureType;

namespace {

// Matches on the index alone; the stamp plays no part in deciding whether a step is claimed.
bool Contains(const CollectedRewardList& list, std::int32_t index) {
    return std::any_of(list.begin(), list.end(), [index](const auto& e) { return e.index == index; });
}

// The feature that opens each house after the first; the index is the house.
constexpr F kHouseFeatures[] = {F::None,         F::UnlockHouse2, F::UnlockHouse3,
                                F::UnlockHouse4, F::UnlockHouse5, F::UnlockHouse6};

// None fills slot 0 of the table so that the index equals the house. It has to be ruled out first,
// or the search would find it and take it for a house feature.
bool IsHouseFeature(F feature) {
    return feature != F::None && std::find(std::begin(kHouseFeatures), std::end(kHouseFeatures), feature) !=
                                     std::end(kHouseFeatures);
}

}  // namespace

// One preferences store is shared by the claim migration, the claim saving and the variant
// resolver, so all of them see the same stored state. Each service is built from deps in the order
// below, and the last user of a dependency moves it out.
TrophyRoadController::TrophyRoadController(Services deps)
    : hudPort_(std::move(deps.hudPort)),
      analytics_(std::move(deps.analytics)),
      newHouseListener_(std::move(deps.newHouseListener)) {
    prefs_ = std::make_shared<TrophyRoadPreferencesStore>();
    collectedMigration_ = std::make_shared<TrophyRoadCollectedDataMigration>(prefs_);
    // works and farmProgression are copied here because the reward handlers in the next statement
    // take them by move. With the two statements swapped, the save service would receive null
    // pointers.
    collectedSave_ =
        std::make_shared<TrophyRoadCollectedRewardsSaveService>(prefs_, deps.works, deps.farmProgression);
    rewardProcessor_ = std::make_shared<TrophyRoadRewardProcessor>(CreateTrophyRoadRewardHandlers(
        {std::move(deps.money), std::move(deps.hardCurrency), std::move(deps.tickets), std::move(deps.works),
         std::move(deps.farmProgression), std::move(deps.growObjects), std::move(deps.newCultureBadge)}));
    variantResolver_ = std::make_shared<TrophyRoadRewardsVariantResolver>(prefs_);
    // The subscription captures this, so the destructor disposes subscriptions_ before the members
    // go away. Without a config service no remote variant arrives, and Setup works with the
    // resolver's own index.
    if (deps.config) {
        deps.config
            ->GetConfig<services::TrophyRoadRewardsVariantRemoteConfig>(
                services::TrophyRoadRewardsVariantRemoteApplier::kKey)
            .Subscribe([this](const services::TrophyRoadRewardsVariantRemoteConfig& c) {
                OnRewardsVariantRemoteConfig(c);
            })
            .AddTo(subscriptions_);
    }
    instance_ = this;
    Publish(this);
    // Loaded already here so that feature queries made between construction and Setup get the
    // stored answer. Setup loads the list again.
    LoadUnlockedFeatures();
}

// Everything that holds a pointer to this object is detached before the members die: feature
// waits, the config subscription, the resolver bound in the settings container, and the global
// instance.
TrophyRoadController::~TrophyRoadController() {
    Dispose();
    subscriptions_.Dispose();
    // The loaded check keeps teardown from going through Instance() when no settings are loaded.
    // The container holds a raw pointer to the resolver, so it has to be cleared while the
    // resolver still exists.
    if (house::SettingsContainer::IsLoaded())
        house::SettingsContainer::Instance().SetTrophyRoadVariantResolver(nullptr);
    // Compared first so that a controller created later, which has already taken over the slot,
    // stays registered.
    if (instance_ == this) instance_ = nullptr;
    Withdraw(this);
}

void TrophyRoadController::Setup() {
    currentTrophyScore_ = prefs_->GetScore();
    lastOpenedTrophyScore_ = prefs_->GetLastOpenScore();
    // The score at the last opening may not exceed the current one. With a stored score of 80 and
    // a last opening at 120, the latter is pulled down to 80.
    if (currentTrophyScore_ < lastOpenedTrophyScore_) SetLastTrophyScore(currentTrophyScore_);
    // Has to come before the claim lists are loaded: their indices, stamps and milestones are all
    // resolved against this catalogue.
    trophyRoadRewardData_ = Settings().GetAllTrophyRoadRewards();
    // The catalogue is re-synced below only when the variant differs from the one it was read with.
    lastAppliedVariantIndex_ = variantResolver_->ClampedVariantIndex();
    isPurchased_.SetValue(prefs_->HasPurchasedPremium());
    // The reconciliation inside both claim loads asks which features are unlocked and may unlock
    // more, so the feature list must be in place before them.
    LoadUnlockedFeatures();
    LoadFreeCollected();
    LoadPremiumCollected();
    RecomputeCanBeShown();
    // When the premium road is not bought, the Shop feature is the one condition still missing, so
    // a single wait on it is enough to bring canBeShown_ up to date.
    if (!canBeShown_.Value() && !prefs_->HasPurchasedPremium())
        WaitFeatureUnlock(F::Shop, [this] { RecomputeCanBeShown(); });
    // From here on a remote config is applied directly instead of being parked in
    // pendingVariantTarget_.
    setupCompleted_ = true;

    // A player with progress asks for the lock before any fallback or remote target is looked at.
    // HasAnyProgress reads the claim lists, which is why they are loaded by now.
    if (HasAnyProgress()) variantResolver_->TryRequestLock();
    if (!variantResolver_->HasAuthoritativeRemote()) variantResolver_->ApplyOfflineFallbackDefault();
    // A target parked by a config that arrived before Setup wins. A negative value means none was
    // parked, and the resolver is asked instead.
    const std::int32_t target =
        pendingVariantTarget_ >= 0 ? pendingVariantTarget_ : variantResolver_->AuthoritativeResolvedIndex();
    pendingVariantTarget_ = -1;
    ApplyVariantChangeIfNeeded(target);
    lastAppliedVariantIndex_ = variantResolver_->ClampedVariantIndex();
}

void TrophyRoadController::Dispose() {
    // Removes the handlers WaitFeatureUnlock left behind, since they capture this. Clearing the
    // list makes a second call harmless, as happens when the destructor follows an explicit
    // Dispose.
    for (FeatureEvent::Id id : waits_) onUnlockFeature_->Remove(id);
    waits_.clear();
}

// --- score -------------------------------------------------------------------------------------------------

void TrophyRoadController::AddTrophyScore(std::int32_t amount, bool save) {
    // A zero amount returns before the save, so save = true with nothing to add neither writes nor
    // fires the refresh event.
    if (amount == 0) return;
    currentTrophyScore_ += amount;
    if (save) SaveTrophyScore();
}

void TrophyRoadController::SaveTrophyScore() {
    if (!canSaveData_) return;  // between a house change and the next scene's load
    prefs_->SetScore(currentTrophyScore_);
    RequestVariantLock();
    // Wakes the observers of WaitForStepUnlockObservable, which compare the new score with their
    // threshold. It comes after the write, so listeners find the stored score up to date.
    onRefreshTrophyScore_->Invoke();
}

void TrophyRoadController::AddTrophyScoreVisual(std::int32_t amount, platform::Vector3 pos, bool isScene,
                                                std::function<void()> callback) {
    // Purely visual: the score itself is changed by AddTrophyScore. A zero amount also skips the
    // callback, so a caller must not rely on it in that case.
    if (amount == 0) return;
    auto after = [this, callback = std::move(callback)] {
        UpdateTrophyRoadButtonProgress();
        if (callback) callback();
    };
    if (ITrophyRoadHudPort* port = hudPort_.get()) {
        port->AddScoreVisual(pos, amount, isScene, std::move(after));
    } else {
        // Without a HUD there is nothing to animate, but the caller's callback still has to run,
        // so the follow-up is called at once.
        after();
    }
}

void TrophyRoadController::SetLastTrophyScore(std::int32_t value) {
    // The value in memory changes even while saving is held back; just the write to the store is
    // skipped.
    lastOpenedTrophyScore_ = value;
    if (canSaveData_) prefs_->SetLastOpenScore(value);
}

void TrophyRoadController::ForceTrophyScores(std::int32_t score) {
    // Sets the score outright and takes back the claims it no longer covers. With a score of 100,
    // a claim on a step at 150 is dropped and one on a step at exactly 100 stays.
    currentTrophyScore_ = score;
    // The last opened score is lowered to fit but not raised when the forced score is higher.
    if (score < lastOpenedTrophyScore_) SetLastTrophyScore(score);
    const TrophyRoadCatalogue catalogue = Settings().GetAllTrophyRoadRewards();
    auto above = [&](const CollectedRewardSaveEntry& e) {
        // An index outside the catalogue has no threshold to compare with, so such a claim is
        // kept. The range test also guards the lookup that follows it.
        return e.index >= 0 && static_cast<std::size_t>(e.index) < catalogue.size() &&
               catalogue[static_cast<std::size_t>(e.index)].scoreCountToUnlock > score;
    };
    std::erase_if(collectedTrophyRoadData_, above);
    std::erase_if(premiumCollectedTrophyRoadData_, above);
    collectedSave_->SaveCollectedTrophyRoadData(false, collectedTrophyRoadData_);
    collectedSave_->SaveCollectedTrophyRoadData(true, premiumCollectedTrophyRoadData_);
    // The recount needs both lists after the removal, so that plots granted by dropped claims are
    // no longer counted.
    collectedSave_->ReconcileFarmPlotsFromTrophyRoadCollected(collectedTrophyRoadData_,
                                                              premiumCollectedTrophyRoadData_, catalogue);
    SaveTrophyScore();
}

// --- rewards -----------------------------------------------------------------------------------------------

void TrophyRoadController::CollectReward(const core::TrophyRoadRewardItem& item, bool isPremium,
                                         platform::Vector3 collectPos, bool isScenePos) {
    std::int32_t stepIndex = -1;
    // The step is found by address, not by content. Callers must pass a reference to an element of
    // trophyRoadRewardData_; a copy with equal values leaves stepIndex at -1.
    for (std::size_t i = 0; i < trophyRoadRewardData_.size(); ++i)
        if (&trophyRoadRewardData_[i] == &item) stepIndex = static_cast<std::int32_t>(i);
    // A point that is not in the current catalogue (a copy kept from before a catalogue change) has no
    // step to save its claim under: granting it would pay it again at every tap.
    if (stepIndex < 0) {
        platform::Log::Warning("[TrophyRoad] Claim of a point that is not on the current road ignored.");
        return;
    }
    CollectedRewardList& list = isPremium ? premiumCollectedTrophyRoadData_ : collectedTrophyRoadData_;
    // A second claim of the same step in the same tier ends here, before anything is granted or
    // reported.
    if (Contains(list, stepIndex)) return;
    // Just free claims are reported, and before the grant, so the totals sent are those the player
    // had without this reward.
    if (!isPremium && analytics_)
        analytics_->RecordTrophyRoad(core::HouseIndexContainer::Instance().HouseIndex(), stepIndex,
                                     core::CurrentPlayerTotals());
    // Copied first: a grant may re-enter the controller.
    const std::string stamp = TrophyRoadPayloadStamp::Compute(&item, isPremium);
    rewardProcessor_->ProcessReward(item.Payload(isPremium), collectPos, isScenePos);
    list.push_back({stepIndex, stamp});
    RequestVariantLock();
    UpdateNotification();
    collectedSave_->SaveCollectedTrophyRoadData(isPremium, list);
    // Plots are recounted from the complete lists instead of added one by one, so this must follow
    // the push_back or the new claim would be left out.
    collectedSave_->ReconcileFarmPlotsFromTrophyRoadCollected(
        collectedTrophyRoadData_, premiumCollectedTrophyRoadData_, trophyRoadRewardData_);
}

bool TrophyRoadController::IsTrophyRoadCollected(std::int32_t stepIndex) const {
    return Contains(collectedTrophyRoadData_, stepIndex);
}

bool TrophyRoadController::IsPremiumTrophyRoadCollected(std::int32_t stepIndex) const {
    return Contains(premiumCollectedTrophyRoadData_, stepIndex);
}

bool TrophyRoadController::IsReached(std::int32_t stepIndex) const {
    // The threshold is inclusive: a score of 50 reaches a step at 50. An index off the road,
    // including the -1 of StepIndexOf, reads as not reached.
    return stepIndex >= 0 && static_cast<std::size_t>(stepIndex) < trophyRoadRewardData_.size() &&
           currentTrophyScore_ >=
               trophyRoadRewardData_[static_cast<std::size_t>(stepIndex)].scoreCountToUnlock;
}

// Turns a step within a house into a position on the whole road by adding the reward counts of the
// houses before it. If houses 0 and 1 have 10 and 12 rewards, step 3 of house 2 is 10 + 12 + 3 =
// 25.
std::int32_t TrophyRoadController::StepIndexOf(int houseIndex, int houseStep) const {
    const house::SettingsContainer& settings = Settings();
    if (houseIndex < 0 || houseIndex >= settings.GetSettingsCount()) return -1;
    // Summed in 64 bits so that a very large houseStep cannot overflow before the range check
    // below.
    std::int64_t index = houseStep;
    for (int h = 0; h < houseIndex; ++h) index += settings.GetHouseTrophyRoadRewardCount(h);
    if (index < 0 || index >= static_cast<std::int64_t>(trophyRoadRewardData_.size())) return -1;
    return static_cast<std::int32_t>(index);
}

bool TrophyRoadController::IsFeatureInCurrentHouseRewards(core::TrophyRoadUnlockFeatureType feature) const {
    // The house's own track is searched because the joined catalogue does not mark where a house
    // begins. Missing settings or a missing track answer false.
    const house::SettingsContainer& settings = Settings();
    const house::HouseSettings* houseSettings = settings.GetSettings(-1);
    const core::HouseTrophyRoadSettings* track =
        houseSettings
            ? houseSettings->GetActiveTrophyRoadSettingsForRewards(settings.TrophyRoadRewardVariantIndex())
            : nullptr;
    if (!track) return false;
    return std::any_of(
        track->Rewards.begin(), track->Rewards.end(),
        [feature](const core::TrophyRoadRewardItem& item) { return item.unlockFeatureType() == feature; });
}

bool TrophyRoadController::IsStepReached(int houseIndex, int houseStep) const {
    // An unknown house or step becomes -1 here, which IsReached answers with false.
    return IsReached(StepIndexOf(houseIndex, houseStep));
}

// An index off the road completes without a value, a reached step emits at once, and any other
// step emits once when a saved score meets its threshold. Callers that count on a value must
// therefore handle an empty sequence.
platform::Observable<platform::Unit> TrophyRoadController::WaitForStepUnlockObservable(
    std::int32_t stepIndex) const {
    using platform::Unit;
    if (stepIndex < 0 || static_cast<std::size_t>(stepIndex) >= trophyRoadRewardData_.size())
        return platform::Observables::Empty<Unit>();
    if (IsReached(stepIndex)) return platform::Observables::Return(Unit{});
    // Copied now, so an observable already handed out keeps this threshold even if the catalogue
    // is replaced later.
    const std::int32_t threshold =
        trophyRoadRewardData_[static_cast<std::size_t>(stepIndex)].scoreCountToUnlock;
    // Held weakly so that a waiting observer does not keep the event alive after the controller is
    // gone. Subscribing after that point yields neither a value nor a completion.
    std::weak_ptr<platform::EngineEvent<>> weakEvent = onRefreshTrophyScore_;
    const TrophyRoadController* self = this;
    return platform::Observables::Create<Unit>(
        [weakEvent, self, threshold](platform::Observer<Unit> observer) {
            auto event = weakEvent.lock();
            if (!event) return platform::Disposable([] {});
            // Wakes only on a saved score: an unsaved change does not fire it.
            const auto id = event->Add([self, threshold, observer] {
                if (self->CurrentTrophyScore() < threshold) return;
                observer.OnNext(Unit{});
                observer.OnCompleted();
            });
            return platform::Disposable([weakEvent, id] {
                if (auto alive = weakEvent.lock()) alive->Remove(id);
            });
        });
}

platform::Observable<platform::Unit> TrophyRoadController::WaitForStepUnlockObservable(int houseIndex,
                                                                                       int houseStep) const {
    // An unknown house gives the empty sequence before any reward counts are summed. The sum
    // follows the same rule as StepIndexOf.
    if (houseIndex < 0 || houseIndex >= Settings().GetSettingsCount())
        return platform::Observables::Empty<platform::Unit>();
    std::int64_t index = houseStep;
    for (int h = 0; h < houseIndex; ++h) index += Settings().GetHouseTrophyRoadRewardCount(h);
    if (index < 0 || index >= static_cast<std::int64_t>(trophyRoadRewardData_.size()))
        return platform::Observables::Empty<platform::Unit>();
    return WaitForStepUnlockObservable(static_cast<std::int32_t>(index));
}

std::int32_t TrophyRoadController::CountUnlockedNotCollectedRewards() const {
    const bool premium = prefs_->HasPurchasedPremium();
    std::int32_t count = 0;
    for (std::size_t i = 0; i < trophyRoadRewardData_.size(); ++i) {
        const auto index = static_cast<std::int32_t>(i);
        const core::TrophyRoadRewardItem& item = trophyRoadRewardData_[i];
        // Milestones are left out here, unlike in NotificationCount; this count covers Common
        // points that can be claimed.
        if (item.goalType != core::TrophyRoadGoalType::Common || !IsReached(index)) continue;
        if (item.HasFreeReward() && !IsTrophyRoadCollected(index)) ++count;
        // Each tier counts separately: a reached point with both rewards open adds 2 for a premium
        // owner and 1 for others.
        if (premium && item.HasPremiumReward() && !IsPremiumTrophyRoadCollected(index)) ++count;
    }
    return count;
}

std::int32_t TrophyRoadController::NotificationCount() const {
    const bool premium = prefs_->HasPurchasedPremium();
    std::int32_t count = 0;
    for (std::size_t i = 0; i < trophyRoadRewardData_.size(); ++i) {
        const auto index = static_cast<std::int32_t>(i);
        const core::TrophyRoadRewardItem& item = trophyRoadRewardData_[i];
        if (!IsReached(index)) continue;
        // An unclaimed milestone counts once even if it carries no free reward, and the continue
        // keeps its rewards from being counted on top. A claimed milestone falls through, so an
        // open premium reward on it still counts.
        if (item.goalType == core::TrophyRoadGoalType::Milestone && !IsTrophyRoadCollected(index)) {
            ++count;
            continue;
        }
        if (item.HasFreeReward() && !IsTrophyRoadCollected(index)) ++count;
        if (premium && item.HasPremiumReward() && !IsPremiumTrophyRoadCollected(index)) ++count;
    }
    return count;
}

void TrophyRoadController::UpdateNotification() {
    if (ITrophyRoadHudPort* port = hudPort_.get()) port->SetNotificationActivity(NotificationCount());
}

void TrophyRoadController::UpdateTrophyRoadButtonProgress() {
    // With an empty catalogue there is no range to show, so the bar is left as it is.
    if (trophyRoadRewardData_.empty()) return;
    ITrophyRoadHudPort* port = hudPort_.get();
    if (!port) return;
    std::int32_t minScore = 0;
    std::int32_t maxScore = currentTrophyScore_;
    // Finds the first threshold strictly above the score, which relies on the catalogue being in
    // ascending score order. With steps at 10, 25 and 50, a score of 30 shows the range 25 to 50,
    // a score of exactly 25 shows the same range, and a score of 4 shows 0 to 10.
    auto next =
        std::find_if(trophyRoadRewardData_.begin(), trophyRoadRewardData_.end(),
                     [this](const auto& item) { return item.scoreCountToUnlock > currentTrophyScore_; });
    if (next == trophyRoadRewardData_.end()) {
        // Past the last step the range is one point wide and ends at the score, so the bar reads
        // full and its width is not zero.
        minScore = currentTrophyScore_ - 1;
    } else {
        maxScore = next->scoreCountToUnlock;
        minScore = next == trophyRoadRewardData_.begin() ? 0 : std::prev(next)->scoreCountToUnlock;
    }
    // The badge count is passed along as a callback, which leaves it to the HUD when the number
    // changes relative to the bar.
    port->UpdateProgress(minScore, maxScore, currentTrophyScore_, [this] { UpdateNotification(); });
}

void TrophyRoadController::PostGoalsInitialized() {
    UpdateTrophyRoadButtonProgress();
    UpdateNotification();
}

// --- houses ------------------------------------------------------------------------------------------------

bool TrophyRoadController::IsHouseUnlocked(int houseIndex) const {
    if (houseIndex == 0) return true;
    // The upper bound is the size of the feature table, so a house without an entry is locked and
    // the lookup below stays in range.
    if (houseIndex < 1 || houseIndex >= static_cast<int>(std::size(kHouseFeatures))) return false;
    return IsFeatureUnlocked(kHouseFeatures[houseIndex]);
}

void TrophyRoadController::SetupNewHouse(core::TrophyRoadUnlockFeatureType houseFeature) {
    // Any feature that does not open a house is ignored, before the unlock and the house index are
    // touched.
    if (!IsHouseFeature(houseFeature)) return;
    UnlockFeature(houseFeature);
    // The house being left is let at once, full.
    if (core::ILeftHouseRent* rent = core::ILeftHouseRent::Current())
        rent->StartRent(core::HouseIndexContainer::PrefsHouseIndex());
    core::HouseIndexContainer& houses = core::HouseIndexContainer::Instance();
    // The rent above must start first because it reads the index of the house being left. The
    // analytics and the house change below rely on the index having moved on.
    houses.IncrementHouseIndex();
    if (EnergyController* energy = EnergyController::Instance()) energy->ResetToMaxEnergy();
    // Pending preferences are flushed before saving is blocked, so the state at the moment of
    // leaving the house is on disk.
    prefs_->Flush();
    // Holds back score writes until LoadCurrentHouseData allows them again. AddTrophyScore still
    // changes the value in memory meanwhile.
    canSaveData_ = false;
    if (newHouseListener_) newHouseListener_->OnUnlockNewHouse();
    if (core::IDayClock* days = core::IDayClock::Current()) days->UnlockHouse();
    if (analytics_) analytics_->RecordHouseUnlock(houses.HouseIndex(), core::CurrentPlayerTotals());
    if (house::ChangeHouseService* change = house::ChangeHouseService::Instance())
        change->ChangeHouse(core::HouseIndexContainer::PrefsHouseIndex());
}

void TrophyRoadController::LoadCurrentHouseData() {
    // The free list depends on the reached house through its milestones, so it is loaded again
    // after a move. Score saving resumes when that load is done.
    LoadFreeCollected();
    canSaveData_ = true;
}

// --- feature gate ------------------------------------------------------------------------------------------

bool TrophyRoadController::IsFeatureUnlocked(core::TrophyRoadUnlockFeatureType feature) const {
    return std::find(unlockedFeatures_.begin(), unlockedFeatures_.end(), feature) != unlockedFeatures_.end();
}

void TrophyRoadController::UnlockFeature(core::TrophyRoadUnlockFeatureType feature) {
    // The event fires on the first unlock alone; repeating the call has no effect.
    if (IsFeatureUnlocked(feature)) return;
    unlockedFeatures_.push_back(feature);
    // Recorded and saved before listeners run, so a listener that asks IsFeatureUnlocked already
    // gets true.
    SaveUnlockedFeatures();
    onUnlockFeature_->Invoke(feature);
}

void TrophyRoadController::EnsureFeatureUnlocked(core::TrophyRoadUnlockFeatureType feature) {
    // None marks the absence of a feature and must not enter the saved list.
    if (feature == F::None) return;
    UnlockFeature(feature);
}

void TrophyRoadController::CallUnlockFeature(core::TrophyRoadUnlockFeatureType feature) {
    // Fires the event without recording anything. Waiters on this feature are released even when
    // IsFeatureUnlocked still answers false.
    onUnlockFeature_->Invoke(feature);
}

void TrophyRoadController::WaitFeatureUnlock(core::TrophyRoadUnlockFeatureType feature,
                                             std::function<void()> callback) {
    // An open feature runs the callback inside this call, so callers must be ready for it before
    // the method returns.
    if (IsFeatureUnlocked(feature)) {
        if (callback) callback();
        return;
    }
    // The handler has to know its own id to remove itself, but the id exists only once Add has
    // returned. The shared cell is captured first and filled in afterwards.
    auto id = std::make_shared<FeatureEvent::Id>(0);
    *id = onUnlockFeature_->Add([this, feature, id, callback = std::move(callback)](F unlocked) {
        if (unlocked != feature) return;
        // Deregistered before the callback runs, so a callback that causes the same event to fire
        // again is not called twice.
        onUnlockFeature_->Remove(*id);
        std::erase(waits_, *id);
        if (callback) callback();
    });
    // Kept so that Dispose can remove waits whose feature was not unlocked in time.
    waits_.push_back(*id);
}

platform::Observable<bool> TrophyRoadController::WaitFeatureUnlockObservable(
    core::TrophyRoadUnlockFeatureType feature) const {
    // Subscribers get true alone if the feature is open at this call; otherwise false on
    // subscribing, then true and completion when it opens.
    if (IsFeatureUnlocked(feature)) return platform::Observables::Return(true);
    std::weak_ptr<FeatureEvent> weakEvent = onUnlockFeature_;
    return platform::Observables::Create<bool>([weakEvent, feature](platform::Observer<bool> observer) {
        observer.OnNext(false);
        auto event = weakEvent.lock();
        if (!event) return platform::Disposable([] {});
        const auto id = event->Add([feature, observer](F unlocked) {
            if (unlocked != feature) return;
            observer.OnNext(true);
            observer.OnCompleted();
        });
        return platform::Disposable([weakEvent, id] {
            if (auto alive = weakEvent.lock()) alive->Remove(id);
        });
    });
}

void TrophyRoadController::LoadUnlockedFeatures() {
    unlockedFeatures_.clear();
    std::vector<std::int32_t> numbers;
    // A list that does not parse reads as none unlocked.
    if (!TrophyRoadCollectedRewardsSaveService::TryParseIndexArray(prefs_->GetUnlockedFeatures(), numbers))
        return;
    // Duplicates in the stored text are dropped: [3,5,3] loads as two features, in first-seen
    // order.
    for (std::int32_t number : numbers) {
        const auto feature = static_cast<F>(number);
        if (!IsFeatureUnlocked(feature)) unlockedFeatures_.push_back(feature);
    }
}

void TrophyRoadController::SaveUnlockedFeatures() {
    // The text has to remain a JSON array of integers, since LoadUnlockedFeatures reads anything
    // else as no features at all.
    prefs_->SetUnlockedFeatures(platform::Dump(unlockedFeatures_));
}

// --- claimed lists -----------------------------------------------------------------------------------------

void TrophyRoadController::PersistTier(bool isPremium) {
    // One tier is written, but plots are counted over both. During Setup the free tier is loaded
    // before the premium one, so the persist of the premium load is what brings in the premium
    // claims.
    collectedSave_->SaveCollectedTrophyRoadData(
        isPremium, isPremium ? premiumCollectedTrophyRoadData_ : collectedTrophyRoadData_);
    collectedSave_->ReconcileFarmPlotsFromTrophyRoadCollected(
        collectedTrophyRoadData_, premiumCollectedTrophyRoadData_, trophyRoadRewardData_);
}

void TrophyRoadController::LoadFreeCollected() {
    using Save = TrophyRoadCollectedRewardsSaveService;
    // Two sources feed the free list: the current combined text if there is one, else the older
    // keys stored per house. Both paths end in the same reconciliation, whose persist step writes
    // the result in the current form.
    const int reachedHouse = core::HouseIndexContainer::PrefsHouseIndex();
    const TrophyRoadCatalogue& catalogue = trophyRoadRewardData_;
    const std::vector<std::int32_t> milestones = Save::MilestoneIndices(catalogue);
    // Read once up front because both paths consult it twice, first to decide on the clean-up and
    // then to mark it as done.
    const bool syncDone = prefs_->HasMilestoneHouseCollectedSyncV1();
    auto isUnlocked = [this](F f) { return IsFeatureUnlocked(f); };
    auto ensure = [this](F f) { EnsureFeatureUnlocked(f); };
    auto persist = [this] { PersistTier(false); };

    const std::string text = prefs_->GetFreeCollectedData();
    if (!text.empty()) {
        collectedTrophyRoadData_ = collectedSave_->LoadCollectedEntriesFromPrefs(text, false, catalogue);
        // Milestone i belongs to house i. With house 2 reached, this clean-up drops claims on
        // milestones 2 and later, and the next step makes milestones 0 and 1 read as claimed.
        if (!syncDone)
            Save::RemoveMilestoneCollectedEntriesBeyondHouseProgress(collectedTrophyRoadData_, reachedHouse,
                                                                     milestones);
        Save::AppendAutoMilestonesForUnlockedHouses(collectedTrophyRoadData_, reachedHouse, catalogue,
                                                    milestones);
        // Runs after the milestones are added so that its persist step writes them too.
        collectedSave_->ReconcileCollectedDataAfterLoad(false, collectedTrophyRoadData_, catalogue,
                                                        isUnlocked, ensure, persist);
        // Set after the cleaned list has been persisted. If the run ends before this line, the
        // clean-up is repeated at the next load.
        if (!syncDone) prefs_->SetMilestoneHouseCollectedSyncV1();
        if (currentTrophyScore_ < lastOpenedTrophyScore_) SetLastTrophyScore(currentTrophyScore_);
        return;
    }
    const house::SettingsContainer& settings = Settings();
    collectedTrophyRoadData_ = collectedMigration_->MigrateLegacyFreeCollectedFromPerHouseKeys(
        reachedHouse, catalogue, milestones,
        [&settings](int h) { return settings.GetHouseTrophyRoadRewardCount(h); });
    if (!syncDone)
        Save::RemoveMilestoneCollectedEntriesBeyondHouseProgress(collectedTrophyRoadData_, reachedHouse,
                                                                 milestones);
    // Both scores are read again once the migration has run, so the members match what the store
    // holds at that point.
    currentTrophyScore_ = prefs_->GetScore();
    lastOpenedTrophyScore_ = prefs_->GetLastOpenScore();
    if (currentTrophyScore_ < lastOpenedTrophyScore_) SetLastTrophyScore(currentTrophyScore_);
    collectedSave_->ReconcileCollectedDataAfterLoad(false, collectedTrophyRoadData_, catalogue, isUnlocked,
                                                    ensure, persist);
    if (!syncDone) prefs_->SetMilestoneHouseCollectedSyncV1();
}

void TrophyRoadController::LoadPremiumCollected() {
    // There is no milestone handling and no per-house source for this tier; a text that cannot be
    // read gives an empty list. Claims are loaded whether or not the premium road is owned.
    premiumCollectedTrophyRoadData_ = collectedSave_->LoadCollectedEntriesFromPrefs(
        prefs_->GetPremiumCollectedData(), true, trophyRoadRewardData_);
    collectedSave_->ReconcileCollectedDataAfterLoad(
        true, premiumCollectedTrophyRoadData_, trophyRoadRewardData_,
        [this](F f) { return IsFeatureUnlocked(f); }, [this](F f) { EnsureFeatureUnlocked(f); },
        [this] { PersistTier(true); });
}

// --- reward variant ---------------------------------------------------------------------------------------

house::SettingsContainer& TrophyRoadController::Settings() const {
    // Bound at every use: a settings asset that failed to load is not cached, so an earlier binding may be
    // gone.
    house::SettingsContainer& settings = house::SettingsContainer::Instance();
    // The container receives a raw pointer, which the destructor takes back. Going through this
    // method also makes the catalogue follow the resolver's present variant.
    settings.SetTrophyRoadVariantResolver(variantResolver_.get());
    return settings;
}

bool TrophyRoadController::HasAnyProgress() const {
    // Looks at the stored score, not the one in memory, so an unsaved gain does not count as
    // progress.
    return prefs_->GetScore() > 0 || !collectedTrophyRoadData_.empty() ||
           !premiumCollectedTrophyRoadData_.empty() || prefs_->HasPurchasedPremium();
}

void TrophyRoadController::RequestVariantLock() {
    variantResolver_->TryRequestLock();
}

void TrophyRoadController::OnRewardsVariantRemoteConfig(
    const services::TrophyRoadRewardsVariantRemoteConfig& config) {
    variantResolver_->ApplyAuthoritativeConfig(config);
    const std::int32_t target = variantResolver_->AuthoritativeResolvedIndex();
    // Before Setup there are no claims or catalogue to migrate, so the target is parked. A later
    // config replaces an earlier one.
    if (setupCompleted_)
        ApplyVariantChangeIfNeeded(target);
    else
        pendingVariantTarget_ = target;
}

void TrophyRoadController::ApplyVariantChangeIfNeeded(std::int32_t target) {
    // A different target needs a migration of the claims. An equal target that differs from the
    // last applied index means the resolver has already moved without the catalogue being read
    // again: with 0 applied and both target and resolver at 2, a sync is enough.
    const std::int32_t current = variantResolver_->ClampedVariantIndex();
    if (target != current) {
        if (!variantResolver_->CanMigrateCatalogToAnotherVariant()) {
            platform::Log::Info(platform::Format(
                "[TrophyRoad] Variant migration skipped: saved cohort is {0} (only index 0 or new users on "
                "legacy catalog may migrate). Remote requested {1}.",
                current, target));
        } else if (!TryMigrateCatalogToVariantIndex(target)) {
            // After a failed migration the old variant is still in force, so the applied index and
            // the pending lock are left untouched.
            return;
        }
    } else if (target != lastAppliedVariantIndex_) {
        SyncTrophyRoadCatalogAfterVariantChange();
    }
    // Taken from the resolver and not from target, because a skipped migration ends here with the
    // saved variant still active.
    lastAppliedVariantIndex_ = variantResolver_->ClampedVariantIndex();
    variantResolver_->ConsumePendingLock();
    if (!variantResolver_->IsLocked() && HasAnyProgress()) variantResolver_->TryRequestLock();
}

bool TrophyRoadController::TryMigrateCatalogToVariantIndex(std::int32_t newIndex) {
    using Save = TrophyRoadCollectedRewardsSaveService;
    if (!variantResolver_->CanMigrateCatalogToAnotherVariant()) return false;
    const std::int32_t oldIndex = variantResolver_->ClampedVariantIndex();
    const bool wasLocked = variantResolver_->IsLocked();
    // The remap edits the lists in place, so copies are needed to undo it.
    const CollectedRewardList freeBefore = collectedTrophyRoadData_;
    const CollectedRewardList premiumBefore = premiumCollectedTrophyRoadData_;
    if (wasLocked) variantResolver_->UnlockForVariantMigration();
    // The index must change before the catalogue is read, as Settings() resolves rewards through
    // this resolver.
    variantResolver_->SetClampedVariantIndex(newIndex);
    const TrophyRoadCatalogue catalogue = Settings().GetAllTrophyRoadRewards();
    const Save::RemapResult free =
        Save::RemapCollectedEntriesByStamp(catalogue, collectedTrophyRoadData_, false);
    const Save::RemapResult premium =
        Save::RemapCollectedEntriesByStamp(catalogue, premiumCollectedTrophyRoadData_, true);
    // One failing tier stops both. A tier going from 5 claims to 4 with a stamped one dropped
    // aborts; the same loss with no stamped claim dropped goes ahead.
    if (free.ShouldAbortMigration() || premium.ShouldAbortMigration()) {
        platform::Log::Error(platform::Format(
            "[TrophyRoad] Variant migration {0} -> {1} aborted. Free {2}->{3} (dropped stamped {4}), Premium "
            "{5}->{6} (dropped stamped {7}).",
            oldIndex, newIndex, free.initialCount, free.finalCount, free.droppedStampedCount,
            premium.initialCount, premium.finalCount, premium.droppedStampedCount));
        // No claims have been saved and trophyRoadRewardData_ is still the old catalogue, so
        // restoring the lists, the index and the lock brings back the earlier state.
        collectedTrophyRoadData_ = freeBefore;
        premiumCollectedTrophyRoadData_ = premiumBefore;
        variantResolver_->SetClampedVariantIndex(oldIndex);
        if (wasLocked) variantResolver_->RestoreLockAtIndex(oldIndex);
        return false;
    }
    // Replaced before reconciling, because ReconcileBothTiers checks the remapped indices against
    // this member.
    trophyRoadRewardData_ = catalogue;
    ReconcileBothTiers();
    collectedSave_->SaveCollectedTrophyRoadData(false, collectedTrophyRoadData_);
    collectedSave_->SaveCollectedTrophyRoadData(true, premiumCollectedTrophyRoadData_);
    collectedSave_->ReconcileFarmPlotsFromTrophyRoadCollected(collectedTrophyRoadData_,
                                                              premiumCollectedTrophyRoadData_, catalogue);
    // The variant is persisted after the remapped claims, whose indices have meaning under the new
    // catalogue alone.
    variantResolver_->PersistCurrentVariant();
    if (!prefs_->HasVariantMigrationV1()) prefs_->SetVariantMigrationV1();
    platform::Log::Info(platform::Format(
        "[TrophyRoad] Variant migration {0} -> {1} ok. Free {2}->{3}, Premium {4}->{5}.", oldIndex, newIndex,
        free.initialCount, free.finalCount, premium.initialCount, premium.finalCount));
    SyncTrophyRoadCatalogAfterVariantChange();
    return true;
}

void TrophyRoadController::ReconcileBothTiers() {
    // The query reads the live feature list, so a feature opened while the free tier is reconciled
    // already counts as unlocked for the premium tier.
    auto isUnlocked = [this](F f) { return IsFeatureUnlocked(f); };
    auto ensure = [this](F f) { EnsureFeatureUnlocked(f); };
    collectedSave_->ReconcileCollectedDataAfterLoad(false, collectedTrophyRoadData_, trophyRoadRewardData_,
                                                    isUnlocked, ensure, [this] { PersistTier(false); });
    collectedSave_->ReconcileCollectedDataAfterLoad(true, premiumCollectedTrophyRoadData_,
                                                    trophyRoadRewardData_, isUnlocked, ensure,
                                                    [this] { PersistTier(true); });
}

void TrophyRoadController::SyncTrophyRoadCatalogAfterVariantChange() {
    // Replaces the whole vector, so references to earlier points are no longer valid and views
    // must fetch theirs again.
    trophyRoadRewardData_ = Settings().GetAllTrophyRoadRewards();
    ReconcileBothTiers();
    UpdateTrophyRoadButtonProgress();
    UpdateNotification();
    // Sent once the catalogue, claims and HUD agree, so listeners see a consistent state. Step
    // waiters are woken as well, though the score has not changed.
    onRefreshTrophyScore_->Invoke();
    onRewardsCatalogChanged_.Invoke();
}

// --- premium -----------------------------------------------------------------------------------------------

void TrophyRoadController::PurchasePremiumTrophyRoad() {
    // Stored first: the purchase counts as progress for the variant lock requested next, and
    // observers of isPurchased_ then find it saved.
    prefs_->SetPurchasedPremium();
    RequestVariantLock();
    isPurchased_.SetValue(true);
    RecomputeCanBeShown();
}

void TrophyRoadController::RecomputeCanBeShown() {
    // The offer shows while the Shop feature is open and premium is not owned. Checking the store
    // as well as isPurchased_ hides it even if the observable has not caught up.
    canBeShown_.SetValue(!isPurchased_.Value() && !prefs_->HasPurchasedPremium() &&
                         IsFeatureUnlocked(F::Shop));
}

}  // namespace hw::progression
