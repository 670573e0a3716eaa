#pragma once

#include "people/household/PersonSetupData.h"
#include "platform/engine/ScriptableSingleton.h"
#include "platform/runtime/Json.h"

namespace hw::people {

// The template of a house's first person, which also stands in for every person record never saved.
struct PeopleSetupDataContainer : platform::ScriptableSingleton<PeopleSetupDataContainer> {
    static constexpr const char* kAssetPath = "PeopleSetupDataContainer";

    PersonSetupData MainPersonSetupData;
};
HW_JSON_RECORD(PeopleSetupDataContainer, MainPersonSetupData)

}  // namespace hw::people
