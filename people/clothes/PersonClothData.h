#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/Json.h"

namespace hw::people {

// One worn piece: its cloth name and the colour option applied last (-1: never coloured).
struct ClothNameData {
    std::string clothName;
    int colorizeIndex = -1;
};
HW_JSON_RECORD(ClothNameData, clothName, colorizeIndex)

// What one person wears, as "PersonClothData" keeps it.
struct PersonClothData {
    int personId = 0;
    std::optional<std::string> eyesClothName;
    std::vector<ClothNameData> clothesTypeData;
};
HW_JSON_RECORD(PersonClothData, personId, eyesClothName, clothesTypeData)

}  // namespace hw::people
