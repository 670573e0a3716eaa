#pragma once

#include <optional>
#include <string_view>

#include "platform/ui/SmartFormat.h"

namespace hw::events {

// The smart formatter's source for event people: a role on a GraphVariablesGroup, then a field on the
// person variable it gave. Anything else is left to the next source.
class GraphVariableSource {
  public:
    std::optional<platform::SmartValue> operator()(const platform::SmartValue& current,
                                                   std::string_view selector) const;
};

}  // namespace hw::events
