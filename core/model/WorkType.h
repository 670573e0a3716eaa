#pragma once

#include <cstdint>
#include <string_view>

namespace hw::core {

// A person's job, stored as a number.
enum class WorkType : std::int32_t {
    None = 0,
    LookingForWork = 1,
    Chef = 2,
    Traveler = 3,
    Artist = 4,
    RockMusician = 5,
    GameDesigner = 6,
    Hitman = 7,
    NewsReporter = 8,
    FitnessBlogger = 9,
    MovieStar = 10,
    President = 11,
    FoodCritic = 12,
    GameDeveloper = 13,
    Painter = 14,
};

// The value's name as written above; "" for a number that names no value.
std::string_view EnumName(WorkType value);

}  // namespace hw::core
