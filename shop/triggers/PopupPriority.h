#pragma once

#include <cstdint>

namespace hw::shop {

// How soon a queued offer popup opens; higher leaves the queue first.
enum class PopupPriority : std::int32_t {
    Low = 0,
    Normal = 10,
    High = 20,
    WelcomeBack = 25,
    Critical = 30,
};

}  // namespace hw::shop
