/*
 * Forwards the table and entry to the localization settings; the last parameter is unnamed because
 * its value is never read.
 */
#include "core/localization/LocalizationUtils.h"

#include "platform/ui/LocalizationSettings.h"

namespace hw::core::LocalizationUtils {

std::string GetLocalizedText(std::string_view tableReference, std::string_view tableEntryReference,
                             std::string_view /*legacyText*/) {
    return platform::LocalizationSettings::Instance().GetLocalizedString(tableReference, tableEntryReference);
}

}  // namespace hw::core::LocalizationUtils
