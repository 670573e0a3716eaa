/*
 * Keeps the order pools in one JSON record of the preferences store, with a copy in memory.
 * TryLoad fills that copy, each change alters it, and Write stores it whole. Load before the first
 * save: saving one pool also writes the other pool's half and the unseen orders from memory, which
 * would otherwise still be defaults.
 */
#include "farm/orders/crops/pool/OrdersPoolPersistence.h"

#include <algorithm>

#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"

namespace hw::farm {

namespace {

// Only the guid and multipliers are kept; the service finds the order itself in the catalogue
// again on restore.
std::vector<ActiveOrderSaveData> Entries(const std::vector<ActiveOrderData>& orders) {
    std::vector<ActiveOrderSaveData> entries;
    entries.reserve(orders.size());
    for (const ActiveOrderData& order : orders)
        entries.push_back({order.Guid(), order.RequirementMultiplier(), order.ProfitMultiplier()});
    return entries;
}

}  // namespace

bool OrdersPoolPersistence::TryLoad(OrdersPoolSnapshot& snapshot) {
    // Cleared first, so a false return leaves the caller with defaults and not old values.
    snapshot = {};
    platform::Preferences& prefs = platform::Preferences::Current();
    if (!prefs.HasKey(SaveKey)) return false;
    OrdersPoolSaveData loaded;
    if (!platform::TryParse(prefs.GetString(SaveKey, ""), loaded)) {
        platform::Log::Warning(std::string("[OrdersPoolPersistence] ") + SaveKey +
                               " does not read; the pools start anew");
        return false;
    }
    // Replaced only after a full parse; a record that does not read leaves the state in memory
    // untouched.
    state_ = std::move(loaded);
    unseenOrderGuids_ = {state_.unseenOrderGuids.begin(), state_.unseenOrderGuids.end()};
    snapshot.StandardPicksRemaining = std::max(state_.standardPicksRemaining, 0);
    snapshot.StandardVisible = state_.standardVisible;
    snapshot.SpecialPicksRemaining = std::max(state_.specialPicksRemaining, 0);
    snapshot.SpecialVisible = state_.specialVisible;
    snapshot.SpecialUnlockedByRv = state_.specialUnlockedByRv;
    snapshot.SpecialCompletedThisPool = state_.specialCompletedThisPool;
    return true;
}

void OrdersPoolPersistence::SaveStandard(std::int32_t picksRemaining,
                                         const std::vector<ActiveOrderData>& visibleOrders) {
    state_.standardPicksRemaining = std::max(picksRemaining, 0);
    state_.standardVisible = Entries(visibleOrders);
    Write();
}

void OrdersPoolPersistence::SaveSpecial(std::int32_t picksRemaining,
                                        const std::vector<ActiveOrderData>& visibleOrders,
                                        bool specialUnlockedByRv, bool specialCompletedThisPool) {
    state_.specialPicksRemaining = std::max(picksRemaining, 0);
    state_.specialVisible = Entries(visibleOrders);
    state_.specialUnlockedByRv = specialUnlockedByRv;
    state_.specialCompletedThisPool = specialCompletedThisPool;
    Write();
}

void OrdersPoolPersistence::UnlockSpecialByRewardVideo() {
    if (state_.specialUnlockedByRv) return;
    state_.specialUnlockedByRv = true;
    Write();
}

void OrdersPoolPersistence::MarkUnseen(const std::string& guid) {
    // insert reports whether the guid was new, so marking it twice costs a single write.
    if (guid.empty() || !unseenOrderGuids_.insert(guid).second) return;
    WriteUnseen();
}

void OrdersPoolPersistence::MarkSeen(const std::string& guid) {
    if (guid.empty() || unseenOrderGuids_.erase(guid) == 0) return;
    WriteUnseen();
}

void OrdersPoolPersistence::WriteUnseen() {
    // The set is the working copy; the list in the record is rebuilt from it, sorted and without
    // duplicates.
    state_.unseenOrderGuids.assign(unseenOrderGuids_.begin(), unseenOrderGuids_.end());
    Write();
}

void OrdersPoolPersistence::Write() const {
    platform::Preferences::Current().SetString(SaveKey, platform::Dump(state_));
}

}  // namespace hw::farm
