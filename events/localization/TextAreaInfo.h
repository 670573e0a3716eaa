#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "events/GraphActivePeopleContainer.h"
#include "platform/runtime/Json.h"
#include "platform/ui/LocalizedString.h"

namespace hw::events {

enum class TextAreaDataType : std::int32_t {
    None = 0,
    Name = 1,
    GenderSelection = 2,
    Job = 3,
};

// Which person data a text uses, for the authors; the game does not read it.
struct PersonTypeToDataType {
    events::GraphActivePeopleContainer::PersonType personType =
        events::GraphActivePeopleContainer::PersonType::ActivePerson;
    TextAreaDataType dataType = TextAreaDataType::None;
};
HW_JSON_RECORD(PersonTypeToDataType, personType, dataType)

// The text of a scripted-event node: a localized smart-format text over the event's people, or a plain
// text when no reference is set.
struct TextAreaInfo {
    platform::LocalizedString localizedString;
    std::string text;
    std::vector<PersonTypeToDataType> dataTypes;

    std::string GetText(const events::GraphActivePeopleContainer& graphActivePeopleContainer) const;
};
HW_JSON_RECORD(TextAreaInfo, localizedString, text, dataTypes)

}  // namespace hw::events
