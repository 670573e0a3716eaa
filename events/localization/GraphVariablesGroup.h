#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "events/GraphActivePeopleContainer.h"
#include "people/records/AllPersonData.h"
#include "platform/ui/SmartFormat.h"

namespace hw::events {

// The people of a running scripted event as smart-format variables: "{Partner.name}",
// "{ActivePerson.age}", "{Mom.gender:choose(0|1):his|her}". Roles go by name or number.
class GraphVariablesGroup {
  public:
    // One person's fields: "name", "surName", "age", "gender" (0 male, 1 female) and "jobName".
    class PersonVariable {
      public:
        explicit PersonVariable(std::shared_ptr<const people::AllPersonData> data) : data_(std::move(data)) {}
        std::optional<platform::SmartValue> GetValue(std::string_view selector) const;

      private:
        std::shared_ptr<const people::AllPersonData> data_;
    };

    // The container must outlive every format that uses the group.
    explicit GraphVariablesGroup(const events::GraphActivePeopleContainer* container)
        : container_(container) {}

    // A variable for the person cast in the role the key names; nothing for a key that is no role or a
    // role the event has not cast.
    std::optional<platform::SmartValue> TryGetValue(std::string_view key) const;

    static std::optional<events::GraphActivePeopleContainer::PersonType> ParsePersonType(
        std::string_view key);

  private:
    const events::GraphActivePeopleContainer* container_;
};

}  // namespace hw::events
