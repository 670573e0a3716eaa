/*
 * Names the keys by which ConfigsContainer finds a reward table.
 */
#pragma once

#include <cstdint>

namespace hw::events {

// The reward tables, by event family and answer kind.
enum class ConfigType : std::int32_t {
    // The values are written out and run from 0 to 37 without gaps. Give a new entry the next free
    // number, since renumbering would change what an already stored number means.
    None = 0,
    Relationship_Normal_Good = 1,
    Relationship_Normal_Bad = 2,
    Relationships_Chance_Good = 3,
    Relationships_Chance_Bad = 4,
    Relationships_RV = 5,
    Daily_Normal_Good = 6,
    Daily_Normal_Bad = 7,
    Daily_Chance_Good = 8,
    Daily_Chance_Bad = 9,
    Daily_RV = 10,
    Work_Normal_Good = 11,
    Work_Normal_Bad = 12,
    Work_Chance_Good = 13,
    Work_Chance_Bad = 14,
    Work_RV = 15,
    Work_Chance_Income_Good = 16,
    Work_Chance_Income_Bad = 17,
    Childhood_Normal_Good = 18,
    Childhood_Normal_Bad = 19,
    Childhood_Chance_Good = 20,
    Childhood_Chance_Bad = 21,
    Childhood_RV = 22,
    Education_Normal_Good = 23,
    Education_Normal_Bad = 24,
    Education_Chance_Good = 25,
    Education_Chance_Bad = 26,
    Education_RV = 27,
    Sleep_Normal_Good = 28,
    Sleep_Normal_Bad = 29,
    Sleep_Chance_Good = 30,
    Sleep_Chance_Bad = 31,
    Sleep_RV = 32,
    // This family lists Bad before Good, unlike those above, so never derive one kind from another
    // by a fixed offset.
    Cutscenes_Chance_Bad = 33,
    Cutscenes_Chance_Good = 34,
    Cutscenes_Normal_Bad = 35,
    Cutscenes_Normal_Good = 36,
    Cutscenes_RV = 37,
};

}  // namespace hw::events
