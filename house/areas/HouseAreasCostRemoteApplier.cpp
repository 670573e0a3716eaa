/*
 * Connects a remote config key per house to that house's price table. Both entry points first find
 * the table through Costs, and do nothing when there is none. A remote value is parsed against the
 * table in use, stored, and followed by dropping the remembered prices; the default path only
 * drops them.
 */
#include "house/areas/HouseAreasCostRemoteApplier.h"

#include <algorithm>

#include "core/house/HouseIndexContainer.h"
#include "house/areas/AreaCostsSettings.h"
#include "house/areas/AreasController.h"
#include "house/settings/HouseSettings.h"
#include "house/settings/SettingsContainer.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/TextFormat.h"

namespace hw::house {

HouseAreasCostRemoteApplier::HouseAreasCostRemoteApplier(int houseIndex)
    : houseIndex_(houseIndex), key_(KeyOf(houseIndex)) {}

std::string HouseAreasCostRemoteApplier::KeyOf(int houseIndex) {
    // Keys count houses from 1: index 0 gives "house1_area_costs".
    return platform::Format("house{0}_area_costs", houseIndex + 1);
}

std::vector<std::shared_ptr<services::IRemoteApplier>> HouseAreasCostRemoteApplier::CreateAll() {
    std::vector<std::shared_ptr<services::IRemoteApplier>> appliers;
    for (int i = 0; i < core::HouseIndexContainer::HousesCount; ++i)
        appliers.push_back(std::make_shared<HouseAreasCostRemoteApplier>(i));
    return appliers;
}

void HouseAreasCostRemoteApplier::Apply(const std::string& value, services::IConfigService& configService) {
    (void)configService;
    ApplyText(value);
}

void HouseAreasCostRemoteApplier::ApplyDefault(services::IConfigService& configService) {
    (void)configService;
    // The table in use is the default of a key without a remote value: it stays as it is, and the
    // remembered prices go all the same.
    if (Costs()) AreasController::InvalidatePersistentAndRuntimeAreaCostCaches();
}

AreaCostsSettings* HouseAreasCostRemoteApplier::Costs() const {
    SettingsContainer& container = SettingsContainer::Instance();
    if (container.GetSettingsCount() == 0) {
        platform::Log::Error("Settings container is null!");
        return nullptr;
    }
    // Both limits count: with settings for 3 houses, index 3 gets nullptr even if HousesCount is
    // larger. This case is not logged, as an applier exists for each index up to HousesCount.
    if (houseIndex_ >= std::min(core::HouseIndexContainer::HousesCount, container.GetSettingsCount()))
        return nullptr;
    HouseSettings* settings = container.GetSettings(houseIndex_);
    return settings ? settings->areaCostsSettings.Get() : nullptr;
}

bool HouseAreasCostRemoteApplier::ApplyText(std::string_view value) {
    AreaCostsSettings* costs = Costs();
    if (!costs) return false;
    std::optional<HouseAreasCostData> remote =
        AreaCostsSettings::ParseRemote(key_, value, costs->HouseAreasCostData());
    // Returning here leaves both the table and the remembered prices untouched.
    if (!remote) return false;
    costs->SetHouseAreaCostData(std::move(*remote));
    // Dropped only after the new table is in place, so a price worked out from here on comes from
    // the new numbers.
    AreasController::InvalidatePersistentAndRuntimeAreaCostCaches();
    return true;
}

}  // namespace hw::house
