#pragma once

#include <string_view>

#include "platform/engine/Math.h"

namespace hw::minigames {

// A content colour "#RRGGBB" (opaque); false, out untouched, for any other text.
bool ParseContentColor(std::string_view text, platform::Color& out);

}  // namespace hw::minigames
