#pragma once

#include <string>

#include "core/model/AreaType.h"
#include "platform/runtime/Json.h"

namespace hw::house {

class Area;

// One room of a house's area catalogue.
struct AreaGroup {
    core::AreaType areaType = core::AreaType::None;
    // Handed to the ground buy button and the goal camera focus.
    bool hasFocusOnBuy = false;
    // The scripted event played once when the room reaches its last stage; "" for none.
    std::string playGraphOnComplete;
    // The template key of the room, instantiated at the room's root in the house.
    std::string newAreaPrefab;

    // The room template as loaded (an inactive copy kept for the process): its stages and area objects
    // can be read before any house exists. nullptr when the key is empty or names no area template.
    Area* AreaPrefab() const;
};
HW_JSON_RECORD(AreaGroup, areaType, hasFocusOnBuy, playGraphOnComplete, newAreaPrefab)

}  // namespace hw::house
