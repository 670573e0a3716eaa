#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "people/clothes/ClothEnums.h"
#include "people/clothes/ClothGroupContainer.h"
#include "people/clothes/ClothPrefab.h"
#include "people/clothes/SlotData.h"
#include "people/types/GenderType.h"
#include "platform/engine/Math.h"
#include "platform/engine/ScriptableSingleton.h"
#include "platform/runtime/Json.h"

namespace hw::people {

// Putting on a piece of slotType takes off the worn pieces of disableSlotTypes first.
struct SlotDisableData {
    ClothSlotType slotType = ClothSlotType::None;
    std::vector<ClothSlotType> disableSlotTypes;
};
HW_JSON_RECORD(SlotDisableData, slotType, disableSlotTypes)

// The clothes catalogue: groups of items by gender, the wearable templates, skin colours and the clothes a
// new person starts in. Read-only once loaded; every lookup answers the first match in list order.
struct ClothSettings : platform::ScriptableSingleton<ClothSettings> {
    static constexpr const char* kAssetPath = "ClothSettings";

    std::vector<SlotDisableData> slotsDisableData;
    std::vector<ClothPrefab> clothsPrefabs;
    std::vector<ClothGroupContainer> groupsContainers;
    std::string ClothSlotViewPrefab;
    std::vector<platform::Color> SkinColors;
    std::vector<std::string> MaleInitClothNames;
    std::vector<std::string> FemaleInitClothNames;
    GenderType InitGenderType = GenderType::Female;

    // Builds the group-type list and the name-to-template map; runs after loading.
    void Initialize();

    const ClothGroupContainer* GetGroupContainer(GroupType groupType, GenderType genderType) const;
    const SlotData* FindSlotData(std::string_view clothName) const;
    const SlotData* FindSlotData(std::string_view clothName, GenderType genderType) const;
    const ClothPrefab* GetClothPrefab(std::string_view clothName) const;
    // nullptr when slotType has no entry.
    const std::vector<ClothSlotType>* GetSlotTypesToRemove(ClothSlotType slotType) const;

    // Every group type in ascending value order, None included: the order all group walks follow.
    const std::vector<GroupType>& AllGroupTypes() const { return allGroupTypes_; }
    const std::vector<ClothGroupContainer>& GroupsContainers() const { return groupsContainers; }

  private:
    std::vector<GroupType> allGroupTypes_;
    std::unordered_map<std::string, std::size_t> prefabIndex_;  // indices, so copies of the asset stay sound
};
HW_JSON_RECORD(ClothSettings, slotsDisableData, clothsPrefabs, groupsContainers, ClothSlotViewPrefab,
               SkinColors, MaleInitClothNames, FemaleInitClothNames, InitGenderType)

}  // namespace hw::people
