#pragma once

#include <string>
#include <string_view>

#include "platform/runtime/Task.h"
#include "platform/ui/LocalizedString.h"

namespace hw::core::LocalizedStringExtensions {

// The right-to-left repair of the selected locale: "ar" is shaped and reordered, "he" goes through
// HebrewFixer; any other code (regional ones included, "he-IL") and no locale leave the text as it is.
std::string FixForSelectedLocale(std::string text);
// The same repair for a text in the language `code`.
std::string FixForLocale(std::string_view code, std::string text);

// The entry's text in the selected language, ready for display ("" for an empty reference).
std::string GetFixedLocalizedString(const platform::LocalizedString& localizedString);

// The same without blocking on a table that is still loading. A lookup that did not succeed gives the
// package's result unrepaired.
platform::Task<std::string> GetFixedLocalizedStringAsync(platform::LocalizedString localizedString);

}  // namespace hw::core::LocalizedStringExtensions
