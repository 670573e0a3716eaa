/*
 * Resolves a placeholder one selector at a time: for "{Partner.name}" the group turns "Partner"
 * into a person variable, and a second call asks that variable for "name".
 */
#include "events/localization/GraphVariableSource.h"

#include "events/localization/GraphVariablesGroup.h"

namespace hw::events {

std::optional<platform::SmartValue> GraphVariableSource::operator()(const platform::SmartValue& current,
                                                                    std::string_view selector) const {
    if (const auto* group = current.As<events::GraphVariablesGroup>()) return group->TryGetValue(selector);
    if (const auto* variable = current.As<events::GraphVariablesGroup::PersonVariable>())
        return variable->GetValue(selector);
    return std::nullopt;
}

}  // namespace hw::events
