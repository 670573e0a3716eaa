#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/Json.h"

namespace hw::house {

// The owned skins of one model of a furniture object (for walls the room GUID is object and model).
struct ModelData {
    std::string modelGuid;
    // Skin positions of the older save format; emptied by the migration, never filled any more.
    std::optional<std::vector<std::int32_t>> unlockedSkinIndexes;
    std::vector<std::string> unlockedSkinGuids;  // in the order they became owned
};
HW_JSON_RECORD(ModelData, modelGuid, unlockedSkinIndexes, unlockedSkinGuids)

// The owned skins of one furniture object, per model looked at; the list is saved as "AllCustomizeData".
struct CustomizeObjectData {
    std::string objectGuid;
    std::vector<ModelData> modelsData;
};
HW_JSON_RECORD(CustomizeObjectData, objectGuid, modelsData)

}  // namespace hw::house
