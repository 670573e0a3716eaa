#pragma once

#include <string>
#include <string_view>

namespace hw::core::LocalizationUtils {

// The string database's text for a table and entry in the selected language, with the package's
// fallbacks and no arguments and no right-to-left repair. `legacyText` (the English text callers pass
// along) does not change the result.
std::string GetLocalizedText(std::string_view tableReference, std::string_view tableEntryReference,
                             std::string_view legacyText = {});

}  // namespace hw::core::LocalizationUtils
