#pragma once

#include <vector>

#include "core/progression/IGrowObjectUnlocks.h"
#include "platform/runtime/Json.h"

namespace hw::farm {

// "UnlockedGrowObjects": {"v":1,"unlocked":[...]}, the crops in unlock order.
struct UnlockedGrowObjectsSaveData {
    std::int32_t v = 1;
    std::vector<core::GrowObjectType> unlocked;
};
HW_JSON_RECORD(UnlockedGrowObjectsSaveData, v, unlocked)

// The crops the player may plant: those the crop list opens from the start, and those trophy-road rewards
// have unlocked since. A record that does not parse is logged and read as the start set.
class UnlockedGrowObjectsSaveService final : public core::IGrowObjectUnlocks {
  public:
    static constexpr const char* kKey = "UnlockedGrowObjects";

    UnlockedGrowObjectsSaveService();

    void UnlockGrowObjectType(core::GrowObjectType type) override;
    bool IsGrowObjectUnlocked(core::GrowObjectType type) const override;
    const std::vector<core::GrowObjectType>& Unlocked() const { return unlocked_; }

  private:
    std::vector<core::GrowObjectType> unlocked_;
};

}  // namespace hw::farm
