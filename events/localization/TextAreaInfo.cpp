/*
 * Produces the text a node shows, formatting the localized string with the run's people as its
 * single argument.
 */
#include "events/localization/TextAreaInfo.h"

#include <memory>

#include "core/localization/LocalizedStringExtensions.h"
#include "events/localization/GraphVariablesGroup.h"
#include "events/localization/SmartFormaterRegistry.h"

namespace hw::events {

std::string TextAreaInfo::GetText(
    const events::GraphActivePeopleContainer& graphActivePeopleContainer) const {
    // The plain text is returned as written, so placeholders in it are not replaced.
    if (localizedString.IsEmpty()) return text;
    std::string format = core::LocalizedStringExtensions::GetFixedLocalizedString(localizedString);
    // The group keeps a bare pointer to the container, which is enough because it is used just for
    // this Format call.
    auto group = std::make_shared<GraphVariablesGroup>(&graphActivePeopleContainer);
    return events::SmartFormaterRegistry::SmartFormater().Format(format,
                                                                 {platform::SmartValue::Object(group)});
}

}  // namespace hw::events
