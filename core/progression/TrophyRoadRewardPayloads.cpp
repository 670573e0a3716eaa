/*
 * Turns a stored kind name into an empty payload object whose fields the JSON visit then fills in.
 */
#include "core/progression/TrophyRoadRewardPayloads.h"

#include "platform/runtime/Log.h"

namespace hw::core::payload_detail {

// Each string must match the TypeName() of the class it creates, letter for letter, or a saved
// payload could not be read back. A new kind needs a line here and another in VisitKnown.
std::shared_ptr<ITrophyRoadRewardPayload> Create(const std::string& typeName) {
    if (typeName == "MoneyRewardPayload") return std::make_shared<MoneyRewardPayload>();
    if (typeName == "HardCurrencyRewardPayload") return std::make_shared<HardCurrencyRewardPayload>();
    if (typeName == "TicketsRewardPayload") return std::make_shared<TicketsRewardPayload>();
    if (typeName == "FeatureUnlockRewardPayload") return std::make_shared<FeatureUnlockRewardPayload>();
    if (typeName == "WorkTypeRewardPayload") return std::make_shared<WorkTypeRewardPayload>();
    if (typeName == "ClothesRewardPayload") return std::make_shared<ClothesRewardPayload>();
    if (typeName == "FurnitureSkinRewardPayload") return std::make_shared<FurnitureSkinRewardPayload>();
    if (typeName == "FarmPlotRewardPayload") return std::make_shared<FarmPlotRewardPayload>();
    if (typeName == "FarmCropRewardPayload") return std::make_shared<FarmCropRewardPayload>();
    return nullptr;
}

// A warning only: the caller then leaves its payload unset and loading goes on.
void LogUnknownType(const std::string& typeName) {
    platform::Log::Warning("[TrophyRoadRewardPayload] Unknown payload type " + typeName);
}

}  // namespace hw::core::payload_detail
