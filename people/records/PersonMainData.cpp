/*
 * Prints the identity record and splits a typed full name into its two name fields.
 */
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

void PersonMainData::SetFullName(const std::string& fullName) {
    const std::size_t first = fullName.find_first_not_of(' ');
    // Empty or all-blank input leaves both names as they were.
    if (first == std::string::npos) return;
    const std::size_t blank = fullName.find(' ', first);
    // For "  Ann  Lee Ray ", first is 2, blank 5, rest 7 and last 13, giving "Ann" and "Lee Ray".
    const std::size_t rest =
        blank == std::string::npos ? std::string::npos : fullName.find_first_not_of(' ', blank);
    const std::size_t last = fullName.find_last_not_of(' ');
    // Also covers "Ann ", where a blank follows but no second word does.
    if (rest == std::string::npos) {
        name = fullName.substr(first, last - first + 1);
        return;
    }
    name = fullName.substr(first, blank - first);
    surName = fullName.substr(rest, last - rest + 1);
}

}  // namespace hw::people
