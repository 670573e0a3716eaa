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
    // First name and surname, with one blank between them when there is a surname.
    std::string FullName() const { return surName.empty() ? name : name + " " + surName; }
    // A name typed as "First Last": the first word becomes the first name and the rest the surname; a
    // single word is only the first name, and the surname stays.
    void SetFullName(const std::string& fullName);
};
HW_JSON_RECORD(PersonMainData, name, surName, age, genderType, wasRevived, modelIndex, skinIndex)

}  // namespace hw::people
