#pragma once

#include <cstdint>

namespace hw::hud {

// What a list's badge shows; a higher state wins.
enum class NotificationState : std::int32_t {
    None = 0,
    Notification = 1,
    New = 2,
};

}  // namespace hw::hud
