#pragma once

#include <cstdint>
#include <string_view>

namespace hw::core {

// A farm crop; stored by its number.
enum class GrowObjectType : std::int32_t {
    None = 0,
    Potato = 1,
    Cucumber = 2,
    Carrot = 3,
    Tomato = 4,
    Pumpkin = 5,
    RedRose = 20,
    YellowTulip = 21,
    Chamomile = 22,
    Violet = 23,
    Lily = 24,
};

// The value's name as written above ("Potato"); "" for a number that names no value.
std::string_view EnumName(GrowObjectType value);
// The crop's group as analytics writes it: "vegetables" for Potato to Pumpkin, "flowers" for RedRose to
// Lily, "unknown" otherwise.
std::string_view GetGrowObjectGroupString(GrowObjectType value);
// A crop a plot can hold: a named value other than None.
bool IsCrop(GrowObjectType value);

}  // namespace hw::core
