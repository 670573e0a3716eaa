/*
 * Keeps the starter pack's progress and answers its time questions. StarterPackStorage turns two
 * JSON records in the preferences into plain data and back, replacing unusable values with
 * defaults on the way in. StarterPackLogic loads both when constructed, derives the current pack
 * and the purchased flag from them, and saves a record whenever it unlocks the offer, moves to the
 * next pack or collects a day. The remaining times aren't stored: they are worked out from the
 * saved instants and the pack's settings at each call.
 */
#include "shop/offers/StarterPackLogic.h"

#include <algorithm>
#include <string>

#include "core/time/TimeProviderRegistry.h"
#include "platform/runtime/Json.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"
#include "shop/offers/OfferTimeText.h"
#include "shop/offers/StarterPackPurchaseData.h"

namespace hw::shop {

using platform::DateTime;

namespace {

// The saved form of the purchase record. The instant is kept as text, so an unreadable time costs
// that one field and not the whole record.
struct StoredPurchaseData {
    bool isPurchased = false;
    bool isUnlocked = false;
    std::int32_t starterPackIndex = 0;
    std::string unlockFeatureTime;
};
HW_JSON_RECORD(StoredPurchaseData, isPurchased, isUnlocked, starterPackIndex, unlockFeatureTime)

struct StoredCollectData {
    std::int32_t dayIndex = -1;
    std::string dateTime;
};
HW_JSON_RECORD(StoredCollectData, dayIndex, dateTime)

DateTime Now() {
    return core::TimeProviderRegistry::Provider()->UtcNow();
}

void Refuse(const char* key, const std::string& why) {
    platform::Log::Warning(std::string("[StarterPackStorage] '") + key + "' " + why);
}

// The stored record under the key, or nothing (a missing key silently, an unreadable one logged).
template <class Stored>
std::optional<Stored> Load(const char* key) {
    platform::Preferences& prefs = platform::Preferences::Current();
    if (!prefs.HasKey(key)) return std::nullopt;
    Stored stored;
    if (!platform::TryParse(prefs.GetString(key), stored)) {
        Refuse(key, "holds no record; the default one is used");
        return std::nullopt;
    }
    return stored;
}

DateTime InstantOr(const char* key, const std::string& text) {
    if (std::optional<DateTime> time = ParseOfferTime(text)) return *time;
    Refuse(key, "holds no readable time; the smallest is used");
    return DateTime::MinValue();
}

}  // namespace

// Days count from 0 here while the fields count from 1. Any other day, such as 3 for a completed
// pack, gives a shared empty list; it is static so that the returned reference stays valid.
const std::vector<core::StatItemData>& StarterPackPurchaseData::ItemsForDay(std::int32_t day) const {
    static const std::vector<core::StatItemData> none;
    switch (day) {
        case 0:
            return ItemsForDay1;
        case 1:
            return ItemsForDay2;
        case 2:
            return ItemsForDay3;
        default:
            return none;
    }
}

// Each authored key is split into a colour key and an alpha key at the same time, so the ramp
// keeps the key's transparency.
platform::Gradient StarterPackPurchaseData::BackgroundRamp() const {
    std::vector<platform::GradientColorKey> colors;
    std::vector<platform::GradientAlphaKey> alphas;
    for (const StarterPackGradientKey& key : BackgroundGradient) {
        colors.push_back({key.color, key.time});
        alphas.push_back({key.color.a, key.time});
    }
    return platform::Gradient(std::move(colors), std::move(alphas));
}

void StarterPackProductsContainer::Initialize() {
    for (shop::StarterPackPurchaseData& pack : StarterPackPurchaseData) {
        // The collect wait must be at least 1 second, while the other two may be 0. For example, a
        // delay of -5, a window of 3600 and a wait of 0 become 0, 3600 and 1, with one warning for
        // the pack.
        if (pack.SecondsToDelayToShow >= 0 && pack.SecondsToPurchase >= 0 && pack.SecondsToCollectNewDay >= 1)
            continue;
        platform::Log::Warning("[StarterPackProductsContainer] the pack '" + pack.PurchaseKey +
                               "' has a time below zero; it counts as 0");
        pack.SecondsToDelayToShow = std::max(0, pack.SecondsToDelayToShow);
        pack.SecondsToPurchase = std::max(0, pack.SecondsToPurchase);
        pack.SecondsToCollectNewDay = std::max(1, pack.SecondsToCollectNewDay);
    }
}

StarterPackStorage::PurchaseData StarterPackStorage::LoadPurchaseData() {
    PurchaseData data;
    const std::optional<StoredPurchaseData> stored = Load<StoredPurchaseData>(kPurchaseDataKey);
    if (!stored) return data;
    data.isPurchased = stored->isPurchased;
    data.isUnlocked = stored->isUnlocked;
    data.starterPackIndex = stored->starterPackIndex;
    // Only the lower end is corrected here. An index past the last pack is kept, and GetPack then
    // answers null for it.
    if (data.starterPackIndex < 0) {
        Refuse(kPurchaseDataKey, "names a pack below 0; the first is used");
        data.starterPackIndex = 0;
    }
    data.unlockFeatureTime = InstantOr(kPurchaseDataKey, stored->unlockFeatureTime);
    return data;
}

StarterPackStorage::CollectData StarterPackStorage::LoadCollectData() {
    CollectData data;
    const std::optional<StoredCollectData> stored = Load<StoredCollectData>(kCollectDataKey);
    if (!stored) return data;
    // -1 is let through because it means never taken; a stored 7 becomes 3 and a stored -4 becomes
    // -1.
    data.dayIndex = std::clamp(stored->dayIndex, -1, 3);
    if (data.dayIndex != stored->dayIndex)
        Refuse(kCollectDataKey, "names a day out of 0 to 3; it is clamped");
    data.dateTime = InstantOr(kCollectDataKey, stored->dateTime);
    return data;
}

void StarterPackStorage::SavePurchaseData(const PurchaseData& data) {
    const StoredPurchaseData stored{data.isPurchased, data.isUnlocked, data.starterPackIndex,
                                    OfferTimeText(data.unlockFeatureTime)};
    platform::Preferences::Current().SetString(kPurchaseDataKey, platform::Dump(stored));
}

void StarterPackStorage::SaveCollectData(const CollectData& data) {
    const StoredCollectData stored{data.dayIndex, OfferTimeText(data.dateTime)};
    platform::Preferences::Current().SetString(kCollectDataKey, platform::Dump(stored));
}

StarterPackLogic::StarterPackLogic()
    : CollectData(StarterPackStorage::LoadCollectData()),
      PurchaseData(StarterPackStorage::LoadPurchaseData()) {
    // Must run before the next line, since CurrentPack is null until Derive has looked it up.
    Derive();
    OpenedPack = CurrentPack;
}

const std::vector<StarterPackPurchaseData>& StarterPackLogic::AllPacks() {
    return StarterPackProductsContainer::Instance().StarterPackPurchaseData;
}

// Gives null for an index outside the list: with three packs, 0 to 2 are found and 3 is not. The
// pointer refers into the container's list, so the caller doesn't own it.
const StarterPackPurchaseData* StarterPackLogic::GetPack(std::int32_t index) {
    const auto& packs = AllPacks();
    return index >= 0 && static_cast<std::size_t>(index) < packs.size()
               ? &packs[static_cast<std::size_t>(index)]
               : nullptr;
}

// Brings the values that depend on PurchaseData back in step with it; needed whenever the whole
// record is replaced.
void StarterPackLogic::Derive() {
    CurrentPack = GetPack(PurchaseData.starterPackIndex);
    isPurchased_.SetValue(PurchaseData.isPurchased);
}

// Replaces the state in memory without saving it. OpenedPack stays as it was, so an open popup
// keeps its pack.
void StarterPackLogic::RefreshData(const StarterPackStorage::CollectData& collect,
                                   const StarterPackStorage::PurchaseData& purchase) {
    CollectData = collect;
    PurchaseData = purchase;
    Derive();
}

void StarterPackLogic::EnsureUnlocked() {
    // Keeps the first start time; without this check every call would restart the delay and the
    // purchase window.
    if (PurchaseData.isUnlocked) return;
    PurchaseData.isUnlocked = true;
    PurchaseData.unlockFeatureTime = Now();
    StarterPackStorage::SavePurchaseData(PurchaseData);
}

bool StarterPackLogic::TryAdvancePack() {
    // Looks ahead before changing anything, so on the last pack neither the index nor the start
    // time moves. With two packs, index 0 advances to 1, and the next call returns false.
    if (GetPack(PurchaseData.starterPackIndex + 1) == nullptr) return false;
    ++PurchaseData.starterPackIndex;
    CurrentPack = GetPack(PurchaseData.starterPackIndex);
    PurchaseData.unlockFeatureTime = Now();
    StarterPackStorage::SavePurchaseData(PurchaseData);
    return true;
}

void StarterPackLogic::CollectDay() {
    CollectData.dateTime = Now();
    // Both -1 and 0 mean that nothing is collected yet, so either becomes 1; later calls give 2
    // and 3. The wait isn't checked here, so the caller must know that a day is due.
    CollectData.dayIndex = std::max(CollectData.dayIndex, 0) + 1;
    StarterPackStorage::SaveCollectData(CollectData);
}

// With a wait of 86400 seconds and a collection 3600 seconds ago, 82800 remain. Without a current
// pack the wait is 0.
double StarterPackLogic::GetCollectRemainTime() const {
    const double wait = CurrentPack ? CurrentPack->SecondsToCollectNewDay : 0;
    return wait - (Now() - CollectData.dateTime).TotalSeconds();
}

DateTime StarterPackLogic::GetDelayExpiry() const {
    return PurchaseData.unlockFeatureTime.AddSeconds(CurrentPack ? CurrentPack->SecondsToDelayToShow : 0);
}

// The window starts when the delay ends, so both lengths are added to the start. The cast makes
// the sum a double, which keeps two large integers from overflowing.
DateTime StarterPackLogic::GetPurchaseExpiry() const {
    const double window =
        CurrentPack ? static_cast<double>(CurrentPack->SecondsToDelayToShow) + CurrentPack->SecondsToPurchase
                    : 0;
    return PurchaseData.unlockFeatureTime.AddSeconds(window);
}

// The start counts as inside and the end as outside. With a delay of 60 and a window of 3600, the
// pack can be bought from second 60 up to, but not including, second 3660. Without a pack both
// ends coincide and the answer is false.
bool StarterPackLogic::IsPurchaseTimeValid() const {
    const DateTime now = Now();
    return GetDelayExpiry() <= now && now < GetPurchaseExpiry();
}

}  // namespace hw::shop
