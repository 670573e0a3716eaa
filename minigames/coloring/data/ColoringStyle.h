#pragma once

#include <cstdint>

namespace hw::minigames::coloring {

// How a book shows paint. Stored as a number in the book files.
enum class ColoringStyle : std::int32_t {
    FillRegion = 0,    // a region starts empty; painting puts colour into it
    RemoveRegion = 1,  // a region starts covered; painting takes the cover away
};

}  // namespace hw::minigames::coloring
