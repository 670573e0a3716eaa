/*
 * Runs one timed offer for the current house and keeps a saved record of each offer that has
 * started. A house change reaches Evaluate through SetCurrentOffer, which reports the offer as
 * over, waits for its feature, or activates it. Activation starts a one-second tick of
 * RefreshTimer, which opens the offer after its delay and closes it at expiry. Expiry and
 * SetPurchased mark the record completed before NextOffer looks at the house again; in the other
 * order the same offer would be activated anew. Dispose cuts the subscriptions, whose callbacks
 * hold a plain pointer to the controller.
 */
#include "shop/OfferController.h"

#include <string>

#include "core/house/HouseIndexContainer.h"
#include "core/time/TimeProviderRegistry.h"
#include "platform/runtime/Json.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Observables.h"
#include "platform/runtime/Preferences.h"
#include "progression/TrophyRoadController.h"
#include "shop/ShopSettings.h"
#include "shop/grants/HouseGiftPurchaseStrategy.h"
#include "shop/grants/OfferPurchase.h"
#include "shop/offers/OfferTimeText.h"

namespace hw::shop {

using platform::DateTime;

namespace {

// The stored form of a record: the instant as text.
struct StoredOfferData {
    bool IsCompleted = false;
    std::string startOfferTime;
    // Negative means no offer; LoadPurchaseData skips such entries.
    std::int32_t offerIndex = -1;
};
HW_JSON_RECORD(StoredOfferData, IsCompleted, startOfferTime, offerIndex)

DateTime Now() {
    return core::TimeProviderRegistry::Provider()->UtcNow();
}

// One stream shared by all controllers and made on first use, so a listener can subscribe before a
// controller exists.
platform::Subject<OfferController*>& InitializedStream() {
    static platform::Subject<OfferController*> stream;
    return stream;
}

const std::vector<ShopUnlockOffer>& Offers() {
    return ShopSettings::Instance().ShopUnlockOffersData;
}

// The negative check comes before the cast to unsigned; house 0 gives entry -1 and is refused
// here.
bool IsConfigured(std::int32_t index) {
    return index >= 0 && static_cast<std::size_t>(index) < Offers().size();
}

}  // namespace

OfferController::OfferController(std::shared_ptr<progression::TrophyRoadController> trophyRoad,
                                 std::shared_ptr<OfferPurchase> offerPurchase,
                                 std::shared_ptr<HouseGiftPurchaseStrategy> houseGift)
    : trophyRoad_(std::move(trophyRoad)),
      offerPurchase_(std::move(offerPurchase)),
      houseGift_(std::move(houseGift)),
      timer_(core::TimeProviderRegistry::Provider()) {}

// The subscriptions capture this, so they have to end before the members go.
OfferController::~OfferController() {
    Dispose();
}

platform::Observable<OfferController*> OfferController::OnInitialized() {
    return InitializedStream();
}

void OfferController::Setup() {
    // A repeated Setup would otherwise follow the house twice.
    Dispose();
    isAvailableToPurchase_.SetValue(false);
    isPurchased_.SetValue(false);
    // Loaded before the subscription, because following a house searches these records.
    offersData_ = LoadPurchaseData();
    core::HouseIndexContainer::Instance()
        .HouseIndexReactive()
        .Subscribe([this](int houseIndex) { FollowHouse(houseIndex); })
        .AddTo(disposables_);
    isSetUp_ = true;
    InitializedStream().OnNext(this);
}

void OfferController::Dispose() {
    purchaseTimerDisposable_.Clear();
    featureWait_.Clear();
    disposables_.Clear();
    isSetUp_ = false;
}

// House 1 maps to entry 0 and house 3 to entry 2; house 0 has no offer and leaves the state as it
// is.
void OfferController::FollowHouse(int houseIndex) {
    if (houseIndex - 1 >= 0) SetCurrentOffer(houseIndex - 1);
}

std::int32_t OfferController::CurrentOfferIndex() const {
    return activeOfferData_ ? offersData_[*activeOfferData_].offerIndex : -1;
}

bool OfferController::HasActiveOffer() const {
    return activeOfferData_ && !offersData_[*activeOfferData_].IsCompleted;
}

// The fallback ignores completion and feature locks, so a result here does not mean that the offer
// can be taken. At house 0 the lookup of -1 gives null.
const OfferPurchaseData* OfferController::GetCurrentOffer() const {
    if (activeOfferPurchaseData_) return activeOfferPurchaseData_;
    return GetOfferData(core::HouseIndexContainer::Instance().HouseIndex() - 1);
}

const OfferPurchaseData* OfferController::GetOfferData(std::int32_t index) {
    return IsConfigured(index) ? &Offers()[static_cast<std::size_t>(index)].OfferPurchaseData : nullptr;
}

bool OfferController::IsOfferCompleted(std::int32_t offerIndex) const {
    const std::optional<std::size_t> at = Find(offerIndex);
    return at && offersData_[*at].IsCompleted;
}

// Returns a position rather than a pointer, since Activate may grow the vector and move its
// elements.
std::optional<std::size_t> OfferController::Find(std::int32_t index) const {
    for (std::size_t i = 0; i < offersData_.size(); ++i)
        if (offersData_[i].offerIndex == index) return i;
    return std::nullopt;
}

void OfferController::SetCurrentOffer(std::int32_t index) {
    if (!IsConfigured(index)) {
        MakeOfferUnavailableAndClear();
        platform::Log::Warning("[OfferController] Invalid offer index: " + std::to_string(index));
        return;
    }
    Evaluate(index);
}

void OfferController::NextOffer() {
    const std::int32_t index = core::HouseIndexContainer::Instance().HouseIndex() - 1;
    if (!IsConfigured(index)) {
        MakeOfferUnavailableAndClear();
        return;
    }
    Evaluate(index);
}

// Both ways to an offer wait for its feature: an offer whose window ran while its feature was still shut
// would be over before the player could see it.
void OfferController::Evaluate(std::int32_t index) {
    // Drops the wait for an earlier offer, which could otherwise activate it over this one.
    featureWait_.Clear();
    if (IsOfferCompleted(index)) {
        EndActive();
        isPurchased_.SetValue(true);
        onOfferUpdated_.OnNext(nullptr);
        return;
    }
    const core::TrophyRoadUnlockFeatureType feature =
        Offers()[static_cast<std::size_t>(index)].UnlockFeaturesTypes;
    // Without a trophy road no feature holds an offer back.
    if (!trophyRoad_ || trophyRoad_->IsFeatureUnlocked(feature)) {
        Activate(index);
        return;
    }
    // Cleared before subscribing: should the stream answer at once, clearing afterwards would undo
    // the activation.
    MakeOfferUnavailableAndClear();
    isPurchased_.SetValue(false);
    trophyRoad_->WaitFeatureUnlockObservable(feature)
        .Where([](bool unlocked) { return unlocked; })
        .First()
        .Subscribe([this, index](bool) {
            if (!IsOfferCompleted(index)) Activate(index);
        })
        .AddTo(featureWait_);
}

void OfferController::Activate(std::int32_t index) {
    std::optional<std::size_t> at = Find(index);
    // The first activation fixes the start time; a later one, such as after a restart, reuses the
    // record and so continues the same window.
    if (!at) {
        offersData_.push_back({false, Now(), index});
        at = offersData_.size() - 1;
    }
    activeOfferData_ = at;
    activeOfferPurchaseData_ = GetOfferData(index);
    isPurchased_.SetValue(false);
    SetupPurchaseTimer();
    Save();
    // SetupPurchaseTimer may already have found the window over and ended the offer, so the member
    // is sent as it stands now, which can be null.
    onOfferUpdated_.OnNext(activeOfferPurchaseData_);
}

void OfferController::SetupPurchaseTimer() {
    const OfferData& record = offersData_[*activeOfferData_];
    // Widened to 64 bits so that the sum cannot overflow. With a delay of 60 and a purchase time
    // of 3600, the offer opens 60 seconds after its start and expires at 3660.
    const std::int64_t window = static_cast<std::int64_t>(activeOfferPurchaseData_->SecondsToDelayToShow) +
                                activeOfferPurchaseData_->SecondsToPurchase;
    timer_.SetExpiryUtc(record.startOfferTime.AddSeconds(static_cast<double>(window)));
    hasTimer_ = true;
    // Ends the previous tick, so that only one interval runs.
    purchaseTimerDisposable_.Clear();
    platform::Observables::Interval(1.0, true)
        .Subscribe([this](std::int64_t) { RefreshTimer(); })
        .AddTo(purchaseTimerDisposable_);
    // Refreshes at once, so a window that ran out while the game was closed ends without waiting
    // for a tick.
    RefreshTimer();
}

void OfferController::RefreshTimer() {
    if (!activeOfferData_ || !activeOfferPurchaseData_) return;
    if (timer_.IsExpired()) {
        isAvailableToPurchase_.SetValue(false);
        isPurchased_.SetValue(false);
        // NextOffer may start a new tick, so the old one is cleared before that call and not after
        // it.
        purchaseTimerDisposable_.Clear();
        offersData_[*activeOfferData_].IsCompleted = true;
        Save();
        NextOffer();
        return;
    }
    // The offer shows only once its delay from the start is over.
    const DateTime shownFrom = offersData_[*activeOfferData_].startOfferTime.AddSeconds(
        static_cast<double>(activeOfferPurchaseData_->SecondsToDelayToShow));
    const bool shown = Now() >= shownFrom;
    isAvailableToPurchase_.SetValue(shown);
    if (shown) onTimerUpdated_.OnNext(&timer_);
}

// Leaves the records and IsPurchased alone; callers set the latter where it applies. The timer
// keeps its old expiry, so hasTimer_ is what hides it from CurrentOfferTimer.
void OfferController::EndActive() {
    isAvailableToPurchase_.SetValue(false);
    activeOfferData_.reset();
    activeOfferPurchaseData_ = nullptr;
    purchaseTimerDisposable_.Clear();
    hasTimer_ = false;
}

void OfferController::MakeOfferUnavailableAndClear() {
    EndActive();
}

void OfferController::PurchaseOffer(std::function<void(bool)> callback) {
    if (activeOfferPurchaseData_ == nullptr) {
        platform::Log::Error("[OfferController] PurchaseOffer called with null active offer data.");
        if (callback) callback(false);
        return;
    }
    // Refuses during the delay too, when an offer is active but not yet open. Completion is not
    // recorded here; that is left to SetPurchased.
    if (!isAvailableToPurchase_.Value() || !offerPurchase_) {
        platform::Log::Warning("[OfferController] '" + activeOfferPurchaseData_->PurchaseKey +
                               "' cannot be taken now; nothing is granted");
        if (callback) callback(false);
        return;
    }
    offerPurchase_->Take(houseGift_, activeOfferPurchaseData_->PurchaseKey, std::move(callback));
}

void OfferController::SetPurchased(std::int32_t offerIndex) {
    if (const std::optional<std::size_t> at = Find(offerIndex)) offersData_[*at].IsCompleted = true;
    // Compared before EndActive clears the active position; for a report on another offer,
    // IsPurchased is left to NextOffer.
    if (activeOfferData_ && offersData_[*activeOfferData_].offerIndex == offerIndex) {
        EndActive();
        isPurchased_.SetValue(true);
    }
    Save();
    NextOffer();
}

std::vector<OfferController::OfferData> OfferController::LoadPurchaseData() {
    std::vector<OfferData> records;
    platform::Preferences& prefs = platform::Preferences::Current();
    if (!prefs.HasKey(kOffersDataKey)) return records;
    std::vector<StoredOfferData> stored;
    if (!platform::TryParse(prefs.GetString(kOffersDataKey), stored)) {
        platform::Log::Warning(std::string("[OfferController] '") + kOffersDataKey +
                               "' holds no list of offers; it reads as none");
        return records;
    }
    for (const StoredOfferData& entry : stored) {
        if (entry.offerIndex < 0) continue;
        std::optional<DateTime> start = ParseOfferTime(entry.startOfferTime);
        if (!start) {
            // Read as started long ago: its window is over, so it is never offered a second time.
            platform::Log::Warning(std::string("[OfferController] '") + kOffersDataKey + "' holds offer " +
                                   std::to_string(entry.offerIndex) + " with no start; it counts as over");
            start = DateTime::MinValue();
        }
        records.push_back({entry.IsCompleted, *start, entry.offerIndex});
    }
    return records;
}

// Replaces the whole stored list, so callers have to pass every record they want kept.
void OfferController::SavePurchaseData(const std::vector<OfferData>& records) {
    std::vector<StoredOfferData> stored;
    stored.reserve(records.size());
    for (const OfferData& record : records)
        stored.push_back({record.IsCompleted, OfferTimeText(record.startOfferTime), record.offerIndex});
    platform::Preferences::Current().SetString(kOffersDataKey, platform::Dump(stored));
}

}  // namespace hw::shop
