/*
 * Finds the look and movement data for an age and gender, and tests ages against named group
 * ranges. A lookup first asks the authored groups in their own order; when that yields nothing,
 * FindFallbackGroup searches the groups ordered by maximum age, and the chosen group is then asked
 * for the gender, and next for the opposite one. The order is kept as indices in sorted_, built on
 * first use. Returned pointers lead into ageGroups, so changing that vector can invalidate them.
 */
#include "people/household/PersonAgeInfoContainer.h"

#include <algorithm>

#include "platform/runtime/Log.h"

namespace hw::people {

namespace {

// Looks at every entry of the gender, so it can be true where GetPersonAgeInfo, which stops at the
// first such entry, returns nullptr.
bool HasInfoFor(const AgeGroup& group, GenderType gender) {
    return std::any_of(
        group.genderSpecificData.begin(), group.genderSpecificData.end(),
        [gender](const GenderSpecificData& d) { return d.genderType == gender && d.personAgeInfo; });
}

bool HasAnyInfo(const AgeGroup& group) {
    return std::any_of(group.genderSpecificData.begin(), group.genderSpecificData.end(),
                       [](const GenderSpecificData& d) { return d.personAgeInfo.has_value(); });
}

const AgeGroup* FindByName(const std::vector<AgeGroup>& groups, const std::string& name) {
    for (const AgeGroup& group : groups) {
        if (group.Name == name) return &group;
    }
    return nullptr;
}

}  // namespace

const PersonAgeInfo* AgeGroup::GetPersonAgeInfo(GenderType genderType) const {
    for (const GenderSpecificData& data : genderSpecificData) {
        // The first entry of the gender decides, even when its info is unset; a second entry for
        // the same gender is not consulted here.
        if (data.genderType == genderType) return data.personAgeInfo ? &*data.personAgeInfo : nullptr;
    }
    return nullptr;
}

void PersonAgeInfoContainer::Initialize() {
    if (!sortedBuilt_) BuildSorted();
}

void PersonAgeInfoContainer::BuildSorted() {
    sorted_.clear();
    for (std::size_t i = 0; i < ageGroups.size(); ++i) sorted_.push_back(i);
    // The stable sort keeps groups with the same maximum age in their authored order, so the
    // fallback's choice among them is predictable.
    std::stable_sort(sorted_.begin(), sorted_.end(), [this](std::size_t a, std::size_t b) {
        return ageGroups[a].minMaxAge.y < ageGroups[b].minMaxAge.y;
    });
    sortedBuilt_ = true;
}

std::vector<const AgeGroup*> PersonAgeInfoContainer::SortedGroups() const {
    std::vector<const AgeGroup*> groups;
    for (std::size_t index : sorted_) {
        // The indices date from the last BuildSorted; the check drops those that no longer fit if
        // ageGroups has shrunk since.
        if (index < ageGroups.size()) groups.push_back(&ageGroups[index]);
    }
    return groups;
}

const PersonAgeInfo* PersonAgeInfoContainer::GetAgeDataInfo(int age, GenderType genderType) {
    if (!sortedBuilt_) BuildSorted();
    if (ageGroups.empty()) return nullptr;

    for (const AgeGroup& group : ageGroups) {
        // Both ends count, so with groups 0 to 12 and 12 to 18 an age of 12 belongs to whichever
        // is authored first.
        if (group.minMaxAge.x <= age && age <= group.minMaxAge.y) {
            if (const PersonAgeInfo* info = group.GetPersonAgeInfo(genderType)) return info;
            // Only the first group containing the age is asked. If it lacks the gender, the
            // fallback decides, not a later overlapping group.
            break;
        }
    }

    // Covers groups that were added after a build over an empty list: sortedBuilt_ is already true
    // then, but there are no indices yet.
    if (sorted_.empty()) BuildSorted();
    const AgeGroup* fallback = FindFallbackGroup(age, genderType);
    if (!fallback) return nullptr;
    if (const PersonAgeInfo* info = fallback->GetPersonAgeInfo(genderType)) return info;
    if (const PersonAgeInfo* info = fallback->GetPersonAgeInfo(OppositeGender(genderType))) return info;
    // Reaches a later entry of the same gender that does have info, when the first one is unset
    // and the opposite gender gave nothing.
    for (const GenderSpecificData& data : fallback->genderSpecificData) {
        if (data.genderType == genderType && data.personAgeInfo) return &*data.personAgeInfo;
    }
    return nullptr;
}

const AgeGroup* PersonAgeInfoContainer::FindFallbackGroup(int age, GenderType genderType) const {
    const std::vector<const AgeGroup*> sorted = SortedGroups();
    if (sorted.empty()) return nullptr;
    const GenderType opposite = OppositeGender(genderType);

    // The first (or last) candidate with info for the gender, else the opposite gender, else any info.
    auto pick = [&](const std::vector<const AgeGroup*>& candidates, bool last) -> const AgeGroup* {
        // Each call scans the whole candidate list for one criterion, so a distant group with the
        // right gender wins over a near one that has only the opposite gender.
        auto find = [&](auto&& accepts) -> const AgeGroup* {
            if (last) {
                for (auto it = candidates.rbegin(); it != candidates.rend(); ++it) {
                    if (accepts(**it)) return *it;
                }
            } else {
                for (const AgeGroup* group : candidates) {
                    if (accepts(*group)) return group;
                }
            }
            return nullptr;
        };
        if (const AgeGroup* g = find([&](const AgeGroup& a) { return HasInfoFor(a, genderType); })) return g;
        if (const AgeGroup* g = find([&](const AgeGroup& a) { return HasInfoFor(a, opposite); })) return g;
        return find([](const AgeGroup& a) { return HasAnyInfo(a); });
    };

    // At or below the first group's minimum, the search runs upwards from the lowest maximum age.
    if (age <= sorted.front()->minMaxAge.x) return pick(sorted, false);
    // For an age in a gap, the groups that have already begun are searched from the back: with 0
    // to 10 and 20 to 30, age 15 leaves only 0 to 10. The list is not empty here, because the
    // first group's minimum lies below the age.
    if (age < sorted.back()->minMaxAge.y) {
        std::vector<const AgeGroup*> started;
        for (const AgeGroup* group : sorted) {
            if (group->minMaxAge.x <= age) started.push_back(group);
        }
        return pick(started, true);
    }
    return pick(sorted, true);
}

bool PersonAgeInfoContainer::DoesSatisfyAgeRestriction(const AgeRestrictionInfo& info,
                                                       int checkingAge) const {
    const AgeGroup* from = FindByName(ageGroups, info.fromAge);
    if (!from) {
        platform::Log::Warning("Age group '" + info.fromAge + "' not found.");
        return false;
    }
    const AgeGroup* to = FindByName(ageGroups, info.toAge);
    if (!to) {
        platform::Log::Warning("Age group '" + info.toAge + "' not found.");
        return false;
    }
    // Unlike the group lookup, the upper end is left out: for a toAge group of 18 to 30, age 29
    // passes and 30 does not.
    return from->minMaxAge.x <= checkingAge && checkingAge < to->minMaxAge.y;
}

}  // namespace hw::people
