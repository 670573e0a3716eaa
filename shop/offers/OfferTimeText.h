#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/DateTime.h"

namespace hw::shop {

// The offers' saved instants: ISO 8601 in UTC with "Z", a seconds fraction only where it is not zero
// ("2026-03-01T10:15:00.5Z").
std::string OfferTimeText(platform::DateTime utc);
// Nothing for text that is no such instant.
std::optional<platform::DateTime> ParseOfferTime(std::string_view text);

}  // namespace hw::shop
