#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "people/household/PersonAgeInfo.h"
#include "people/types/GenderType.h"
#include "platform/engine/Math.h"
#include "platform/engine/ScriptableSingleton.h"
#include "platform/runtime/Json.h"

namespace hw::people {

struct GenderSpecificData {
    GenderType genderType = GenderType::Male;
    std::optional<PersonAgeInfo> personAgeInfo;  // may be unset
};
HW_JSON_RECORD(GenderSpecificData, genderType, personAgeInfo)

// A named range of ages, both ends inclusive (x = minimum, y = maximum).
struct AgeGroup {
    std::string Name;
    platform::Vector2Int minMaxAge;
    std::vector<GenderSpecificData> genderSpecificData;

    // The info of the first entry of that gender (possibly unset); nullptr without such an entry.
    const PersonAgeInfo* GetPersonAgeInfo(GenderType genderType) const;
};
HW_JSON_RECORD(AgeGroup, Name, minMaxAge, genderSpecificData)

// A range of age groups by name, for jobs and person-to-person actions.
struct AgeRestrictionInfo {
    std::string fromAge;
    std::string toAge;
};
HW_JSON_RECORD(AgeRestrictionInfo, fromAge, toAge)

// The age groups. An age picks the first authored group that contains it; ages in no group, and groups
// missing a gender, fall back over the groups sorted by maximum age.
struct PersonAgeInfoContainer : platform::ScriptableSingleton<PersonAgeInfoContainer> {
    static constexpr const char* kAssetPath = "PersonAgeInfoContainer";

    std::vector<AgeGroup> ageGroups;

    const std::vector<AgeGroup>& AgeGroups() const { return ageGroups; }

    // The age group's info for the gender, or nullptr when there is none at all. The pointer stays valid
    // for the asset's life, and the same group and gender always give the same pointer.
    const PersonAgeInfo* GetAgeDataInfo(int age, GenderType genderType);
    // fromAge's minimum <= age < toAge's maximum; false (with a warning) for an unknown group name.
    bool DoesSatisfyAgeRestriction(const AgeRestrictionInfo& ageRestrictionInfo, int checkingAge) const;
    static GenderType OppositeGender(GenderType genderType) {
        return genderType == GenderType::Male ? GenderType::Female : GenderType::Male;
    }

    // Builds the sorted list once; runs after loading.
    void Initialize();

  private:
    void BuildSorted();
    const AgeGroup* FindFallbackGroup(int age, GenderType genderType) const;

    std::vector<const AgeGroup*> SortedGroups() const;

    std::vector<std::size_t> sorted_;  // indices into ageGroups, so copies of the asset stay sound
    bool sortedBuilt_ = false;
};
HW_JSON_RECORD(PersonAgeInfoContainer, ageGroups)

}  // namespace hw::people
