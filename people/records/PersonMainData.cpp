#include "people/records/PersonMainData.h"

#include "people/records/EnumText.h"
#include "platform/runtime/TextFormat.h"

namespace hw::people {

std::string PersonMainData::ToString() const {
    return platform::Format(
        "name: {0}\nsurName: {1}\nage: {2}\ngenderType: {3}\nwasRevived: {4}\nmodelIndex: {5}\n"
        "skinIndex: {6}",
        name, surName, age, EnumText(genderType), wasRevived, modelIndex, skinIndex);
}

}  // namespace hw::people
