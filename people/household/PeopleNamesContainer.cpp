/*
 * Fills the name lists in Setup and afterwards hands out random entries from them. Both first-name
 * overloads pick their list through FirstNames, so the seeded and the unseeded draw use the same
 * names for a gender. Before Setup has run the lists are empty.
 */
#include "people/household/PeopleNamesContainer.h"

#include "core/utils/IEnumerableExtensions.h"
#include "platform/engine/ContentPaths.h"
#include "platform/engine/SettingsLoader.h"

namespace hw::people {

void PeopleNamesContainer::Setup() {
    // Starting from empty lists keeps a repeated Setup from leaving earlier names in place when
    // the load fails.
    names_ = PeopleNameData{};
    platform::SettingsLoader::LoadFile(platform::ContentPaths::Resolve(kTextAsset), names_);
    isSetUp_ = true;
}

const std::vector<std::string>& PeopleNamesContainer::FirstNames(GenderType genderType) const {
    return genderType == GenderType::Female ? names_.femaleNames : names_.maleNames;
}

std::string PeopleNamesContainer::GetRandomName(GenderType genderType) const {
    return core::IEnumerableExtensions::RandomObject(FirstNames(genderType));
}

std::string PeopleNamesContainer::GetRandomName(GenderType genderType,
                                                platform::SeededRandom& seedRandom) const {
    const auto& list = FirstNames(genderType);
    // An empty list returns before Next is called, so the caller's random sequence does not
    // advance.
    if (list.empty()) return {};
    return list[static_cast<std::size_t>(seedRandom.Next(static_cast<int>(list.size())))];
}

std::string PeopleNamesContainer::GetRandomSurname() const {
    return core::IEnumerableExtensions::RandomObject(names_.surnames);
}

}  // namespace hw::people
