#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "farm/orders/crops/pool/OrderData.h"
#include "platform/runtime/Inject.h"
#include "platform/runtime/Json.h"

namespace hw::farm {

// One order on offer as the save keeps it.
struct ActiveOrderSaveData {
    std::string guid;
    float requirementMultiplier = 1;
    float profitMultiplier = 1;
};
HW_JSON_RECORD(ActiveOrderSaveData, guid, requirementMultiplier, profitMultiplier)

// The record "OrdersSavePool_v3", written whole after every change.
struct OrdersPoolSaveData {
    std::int32_t standardPicksRemaining = 0;
    std::vector<ActiveOrderSaveData> standardVisible;
    std::int32_t specialPicksRemaining = 0;
    std::vector<ActiveOrderSaveData> specialVisible;
    bool specialUnlockedByRv = false;
    bool specialCompletedThisPool = false;
    std::vector<std::string> unseenOrderGuids;
};
HW_JSON_RECORD(OrdersPoolSaveData, standardPicksRemaining, standardVisible, specialPicksRemaining,
               specialVisible, specialUnlockedByRv, specialCompletedThisPool, unseenOrderGuids)

// What the pool service restores at set-up.
struct OrdersPoolSnapshot {
    std::int32_t StandardPicksRemaining = 0;
    std::vector<ActiveOrderSaveData> StandardVisible;
    std::int32_t SpecialPicksRemaining = 0;
    std::vector<ActiveOrderSaveData> SpecialVisible;
    bool SpecialUnlockedByRv = false;
    bool SpecialCompletedThisPool = false;
};

// The order pools in the store, for one farm visit; nothing is flushed here.
class OrdersPoolPersistence {
  public:
    static constexpr const char* SaveKey = "OrdersSavePool_v3";
    using Inject = platform::Deps<>;

    // False without a record, or with one that does not read (then the pools start anew).
    bool TryLoad(OrdersPoolSnapshot& snapshot);
    void SaveStandard(std::int32_t picksRemaining, const std::vector<ActiveOrderData>& visibleOrders);
    void SaveSpecial(std::int32_t picksRemaining, const std::vector<ActiveOrderData>& visibleOrders,
                     bool specialUnlockedByRv, bool specialCompletedThisPool);
    void UnlockSpecialByRewardVideo();
    bool IsUnseen(const std::string& guid) const { return unseenOrderGuids_.count(guid) > 0; }
    void MarkUnseen(const std::string& guid);
    void MarkSeen(const std::string& guid);
    bool SpecialUnlockedByRv() const { return state_.specialUnlockedByRv; }
    bool SpecialCompletedThisPool() const { return state_.specialCompletedThisPool; }

  private:
    void Write() const;
    void WriteUnseen();

    OrdersPoolSaveData state_;
    std::set<std::string> unseenOrderGuids_;
};

}  // namespace hw::farm
