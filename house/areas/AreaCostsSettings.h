#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "house/areas/HouseAreasCostData.h"
#include "platform/runtime/Json.h"

namespace hw::house {

// The base prices of one house's area stages. One asset per house (content/settings/NAME.json); a remote
// table may replace it in memory for the rest of the process.
struct AreaCostsSettings {
    house::HouseAreasCostData houseAreasCostData;

    // The asset content/settings/NAME.json; nullptr (logged) when it is missing or malformed.
    static std::shared_ptr<AreaCostsSettings> Load(std::string_view resourceName);

    // 0 when the type has no entry (the first match counts) or no prices; else the price of the stage,
    // the stage clamped to the listed prices.
    int GetAreaCost(core::AreaType areaType, int partStageIndex) const;

    const house::HouseAreasCostData& HouseAreasCostData() const { return houseAreasCostData; }
    void SetHouseAreaCostData(house::HouseAreasCostData data) { houseAreasCostData = std::move(data); }

    // Reads the remote text of key ("house{N}_area_costs") and checks it against the table in use: the same
    // areas, the same number of prices each, and only whole prices of zero or more (a negative price would
    // pay the player for a room). Logs why it refuses and returns nullopt.
    static std::optional<house::HouseAreasCostData> ParseRemote(std::string_view key, std::string_view text,
                                                                const house::HouseAreasCostData& reference);
};
HW_JSON_RECORD(AreaCostsSettings, houseAreasCostData)

// The shown price of a stage: base raised by the multiplier and rounded to tens, halves to the even ten.
// Single-precision arithmetic, as the stored prices were computed.
int RoundedAreaPrice(int base, float multiplier);

}  // namespace hw::house
