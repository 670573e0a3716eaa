/*
 * Turns the selectors of event texts into values. TryGetValue maps a role key to the person cast
 * in it and wraps that person in a PersonVariable, whose GetValue then reads one field. An empty
 * optional at either step means the selector gave no value.
 */
#include "events/localization/GraphVariablesGroup.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <string>

#include "people/types/WorkNamesContainer.h"

namespace hw::events {
namespace {

using PersonType = events::GraphActivePeopleContainer::PersonType;

// Position is the role number, so the order must match PersonType: "Dad" at index 3 parses to the
// same role as the key "3".
constexpr std::array<std::string_view, 13> kPersonTypeNames = {"ActivePerson",
                                                               "Partner",
                                                               "Mom",
                                                               "Dad",
                                                               "Child1",
                                                               "Child2",
                                                               "Child3",
                                                               "GeneratedPerson1",
                                                               "GeneratedPerson2",
                                                               "GeneratedPerson3",
                                                               "GeneratedPerson4",
                                                               "GeneratedPerson5",
                                                               "GeneratedPerson6"};

// Without the names container the job name is an empty string, which still counts as a value in
// GetValue.
std::string JobName(core::WorkType workType) {
    const people::WorkNamesContainer* names = people::WorkNamesContainer::Instance();
    return names ? names->GetFixedLocalizedWorkName(workType) : std::string();
}

}  // namespace

std::optional<PersonType> GraphVariablesGroup::ParsePersonType(std::string_view key) {
    for (std::size_t i = 0; i < kPersonTypeNames.size(); ++i) {
        if (kPersonTypeNames[i] == key) return static_cast<PersonType>(i);
    }
    std::int32_t number = 0;
    const char* end = key.data() + key.size();
    auto [ptr, ec] = std::from_chars(key.data(), end, number);
    // The whole key must be a number: "3" is accepted, while "3a" fails because parsing stops
    // before the end. An empty key has no digits and fails too.
    if (key.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return static_cast<PersonType>(number);
}

std::optional<platform::SmartValue> GraphVariablesGroup::TryGetValue(std::string_view key) const {
    if (!container_) return std::nullopt;
    std::optional<PersonType> type = ParsePersonType(key);
    if (!type) return std::nullopt;
    std::shared_ptr<people::AllPersonData> person = container_->GetPersonData(*type);
    if (!person) return std::nullopt;
    // The variable shares ownership of the record, and the null check above matters because
    // GetValue dereferences it unchecked.
    return platform::SmartValue::Object(std::make_shared<PersonVariable>(std::move(person)));
}

std::optional<platform::SmartValue> GraphVariablesGroup::PersonVariable::GetValue(
    std::string_view selector) const {
    // Without main data no field resolves, not even "jobName", which is read from the work data.
    if (!data_->personMainData) return std::nullopt;
    const people::PersonMainData& main = *data_->personMainData;
    if (selector == "name") return platform::SmartValue(main.name);
    if (selector == "surName") return platform::SmartValue(main.surName);
    if (selector == "age") return platform::SmartValue(main.age);
    // Passed as a number so that a choose(0|1) placeholder can match it.
    if (selector == "gender") return platform::SmartValue(static_cast<int>(main.genderType));
    if (selector == "jobName" && data_->personWorkData)
        return platform::SmartValue(JobName(data_->personWorkData->workType));
    return std::nullopt;
}

}  // namespace hw::events
