/*
 * Produces a text for a given people container, using the plain text as it stands when no
 * localized reference is set.
 */
#include "core/localization/TextAreaInfo.h"

#include <memory>

#include "core/localization/GraphVariablesGroup.h"
#include "core/localization/LocalizedStringExtensions.h"
#include "core/localization/SmartFormaterRegistry.h"

namespace hw::core {

std::string TextAreaInfo::GetText(
    const events::GraphActivePeopleContainer& graphActivePeopleContainer) const {
    if (localizedString.IsEmpty()) return text;
    // Repair comes before formatting, so it sees the placeholders, and the inserted values do not
    // pass through it.
    std::string format = LocalizedStringExtensions::GetFixedLocalizedString(localizedString);
    auto group = std::make_shared<GraphVariablesGroup>(&graphActivePeopleContainer);
    return SmartFormaterRegistry::SmartFormater().Format(format, {platform::SmartValue::Object(group)});
}

}  // namespace hw::core
