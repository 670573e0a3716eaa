#pragma once

#include <cstdint>
#include <vector>

#include "core/model/PlotFieldType.h"
#include "platform/runtime/Json.h"

namespace hw::progression {

// One plot type's count.
struct PlotCountData {
    core::PlotFieldType plotFieldType = core::PlotFieldType::None;
    std::int32_t count = 0;
};
HW_JSON_RECORD(PlotCountData, plotFieldType, count)

// The farm plots the trophy road has granted and those the farm has used, per plot type (at most one
// entry a type). Stored under "GlobalFarmProgression" with the members in this order.
struct GlobalFarmProgressionSaveData {
    std::vector<PlotCountData> legacyAvailablePlots;  // the granted counts of an older version
    std::vector<PlotCountData> grantedPlots;
    std::vector<PlotCountData> consumedPlots;

    // Only a positive amount counts.
    void AddGranted(core::PlotFieldType type, std::int32_t amount);
    // Remaining > 0: one more consumed, true.
    bool TryConsume(core::PlotFieldType type);
    // Granted minus consumed, never below 0 (a missing entry counts 0).
    std::int32_t GetRemaining(core::PlotFieldType type) const;
    bool HasRemaining(core::PlotFieldType type) const { return GetRemaining(type) > 0; }
    std::int32_t GetGranted(core::PlotFieldType type) const;
    std::int32_t GetConsumed(core::PlotFieldType type) const;
    // expected < 0 counts as 0; lowers the consumed count to it when above. True when the granted count
    // changed.
    bool SetGranted(core::PlotFieldType type, std::int32_t expected);
    // Raises the consumed count to at least `used` (the plots the farm holds); true when it changed.
    bool RaiseConsumedTo(core::PlotFieldType type, std::int32_t used);
    // A record with only legacy counts takes them as its granted counts, with nothing consumed.
    void MigrateLegacyIfNeeded();
};
HW_JSON_RECORD(GlobalFarmProgressionSaveData, legacyAvailablePlots, grantedPlots, consumedPlots)

}  // namespace hw::progression
