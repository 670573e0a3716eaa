#pragma once

#include <cstdint>
#include <string_view>

namespace hw::platform {

// Whole-text number parsing in the invariant form: the whole text must be the number, with no spaces.
// A decimal point only: "1,5" (a comma-decimal locale) is refused, never read as 1.
bool ParseInt(std::string_view text, std::int32_t& out);
bool ParseFloat(std::string_view text, float& out);

}  // namespace hw::platform
