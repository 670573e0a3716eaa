#pragma once

#include <string>

#include "people/types/GenderType.h"
#include "platform/runtime/Json.h"

namespace hw::people {

// A person's identity record.
struct PersonMainData {
    std::string name;  // first name
    std::string surName;
    int age = 0;  // years
    GenderType genderType = GenderType::Male;
    bool wasRevived = false;
    int modelIndex = 0;  // which model of the age group; wrapped by the group's model count
    int skinIndex = 0;   // skin colour

    std::string ToString() const;
};
HW_JSON_RECORD(PersonMainData, name, surName, age, genderType, wasRevived, modelIndex, skinIndex)

}  // namespace hw::people
