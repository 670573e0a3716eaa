/*
 * Answers lookups in the clothes catalogue. Groups, items and slot rules are found by walking the
 * lists in order, templates through a name index that Initialize builds. Until Initialize has run,
 * GetClothPrefab finds nothing and the group-type list is empty. The pointers handed out lead into
 * the catalogue's own vectors.
 */
#include "people/clothes/ClothSettings.h"

#include "platform/runtime/Log.h"

namespace hw::people {

void ClothSettings::Initialize() {
    allGroupTypes_.clear();
    // Relies on the enum values running without gaps from 0 to kLastGroupType: 0 to 9 gives ten
    // entries.
    for (int value = 0; value <= static_cast<int>(kLastGroupType); ++value) {
        allGroupTypes_.push_back(static_cast<GroupType>(value));
    }
    prefabIndex_.clear();
    for (std::size_t i = 0; i < clothsPrefabs.size(); ++i) {
        // The first template of a name serves; a later one could never be worn.
        if (!prefabIndex_.emplace(clothsPrefabs[i].name, i).second) {
            platform::Log::Warning("[ClothSettings] duplicate cloth template: " + clothsPrefabs[i].name);
        }
    }
}

// A group for both genders matches too, so if it stands before a gender's own group of the same
// type, it is the one returned.
const ClothGroupContainer* ClothSettings::GetGroupContainer(GroupType groupType,
                                                            GenderType genderType) const {
    for (const ClothGroupContainer& group : groupsContainers) {
        if (group.IsCorrectGender(genderType) && group.GroupType == groupType) return &group;
    }
    return nullptr;
}

const SlotData* ClothSettings::FindSlotData(std::string_view clothName) const {
    for (const ClothGroupContainer& group : groupsContainers) {
        if (const SlotData* slot = group.GetSlotData(clothName)) return slot;
    }
    return nullptr;
}

// Skips groups of the other gender, so a name listed first for men and later for women gives the
// women's item here, while the lookup without gender gives the men's.
const SlotData* ClothSettings::FindSlotData(std::string_view clothName, GenderType genderType) const {
    for (const ClothGroupContainer& group : groupsContainers) {
        if (!group.IsCorrectGender(genderType)) continue;
        if (const SlotData* slot = group.GetSlotData(clothName)) return slot;
    }
    return nullptr;
}

const ClothPrefab* ClothSettings::GetClothPrefab(std::string_view clothName) const {
    auto found = prefabIndex_.find(std::string(clothName));
    // The index may be older than the list, so a position past its end counts as not found.
    if (found == prefabIndex_.end() || found->second >= clothsPrefabs.size()) return nullptr;
    return &clothsPrefabs[found->second];
}

const std::vector<ClothSlotType>* ClothSettings::GetSlotTypesToRemove(ClothSlotType slotType) const {
    for (const SlotDisableData& entry : slotsDisableData) {
        if (entry.slotType == slotType) return &entry.disableSlotTypes;
    }
    return nullptr;
}

}  // namespace hw::people
