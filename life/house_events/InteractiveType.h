#pragma once

#include <cstdint>

namespace hw::life {

// The kind of a timed house event.
enum class InteractiveType : std::int32_t {
    Situation = 0,
    Needs = 1,
    Ghost = 2,
    CutScene = 3,
};

}  // namespace hw::life
