#pragma once

#include <map>
#include <vector>

#include "farm/fields/barn/IInventoryService.h"
#include "platform/runtime/Json.h"
#include "platform/runtime/Subject.h"

namespace hw::farm {

struct InventoryItemData {
    core::GrowObjectType growObjectType = core::GrowObjectType::None;
    std::int32_t count = 0;
};
HW_JSON_RECORD(InventoryItemData, growObjectType, count)

// "Inventory_Save": {"v":1,"items":[{"growObjectType","count"}]}.
struct InventorySaveData {
    std::int32_t v = 1;
    std::vector<InventoryItemData> items;
};
HW_JSON_RECORD(InventorySaveData, v, items)

// The barn of the farm visit, its capacity from FarmConfig. Reads "Inventory_Save" when made; a record
// that does not parse is logged and read as an empty barn, and entries that are no crop or not positive are
// dropped.
class InventoryService final : public IInventoryService {
  public:
    static constexpr const char* kKey = "Inventory_Save";

    InventoryService();

    std::int32_t GetItemCount(core::GrowObjectType type) const override;
    bool TryAdd(core::GrowObjectType type, std::int32_t count) override;
    void Remove(core::GrowObjectType type, std::int32_t count) override;
    platform::Observable<platform::Unit> OnInventoryChanged() const override {
        return onInventoryChanged_.AsObservable();
    }

    std::int32_t TotalCount() const;
    std::int32_t Capacity() const;
    // Whether `count` more crops fit.
    bool CanAdd(std::int32_t count) const { return count >= 0 && TotalCount() + count <= Capacity(); }
    // The crops held, in crop order.
    std::vector<InventoryItemData> Items() const;

  private:
    void Save();

    std::map<core::GrowObjectType, std::int32_t> counts_;
    platform::Subject<platform::Unit> onInventoryChanged_;
};

}  // namespace hw::farm
