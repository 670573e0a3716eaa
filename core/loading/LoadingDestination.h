/*
 * Numbers the two loading destinations; the values are saved in preferences, so keep them stable.
 */
#pragma once

#include <cstdint>

namespace hw::core {

enum class LoadingDestination : std::int32_t { Game = 0, Farm = 1 };

}  // namespace hw::core
