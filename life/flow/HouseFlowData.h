#pragma once

#include <string>

#include "platform/engine/ScriptableSingleton.h"
#include "platform/runtime/Json.h"

namespace hw::life {

// The house flow's editor data: graphs by their asset name (content/graphs), the ghost by template key.
struct HouseFlowData : platform::ScriptableSingleton<HouseFlowData> {
    static constexpr const char* kAssetPath = "HouseFlowData";

    std::string StartNewHouseGraph;
    std::string BankruptcyGraph;
    // Carried by the asset; nothing reads it.
    std::string WaitForTaskCompletionLocalizedString;
    std::string GhostTemplate;
};
HW_JSON_RECORD(HouseFlowData, StartNewHouseGraph, BankruptcyGraph, WaitForTaskCompletionLocalizedString,
               GhostTemplate)

}  // namespace hw::life
