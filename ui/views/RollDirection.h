/*
 * Chooses which way a RollingCounter steps through its wrapped list.
 */
#pragma once

#include <cstdint>

namespace hw::ui {

enum class RollDirection : std::int32_t {
    Shortest = 0,
    Forward = 1,
    Backward = 2,
};

}  // namespace hw::ui
