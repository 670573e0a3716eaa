/*
 * Holds a group's items and answers two questions about it: whether it serves a gender, and which
 * item has a given cloth name. ClothSettings walks a list of these groups and combines both
 * answers.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "people/clothes/ClothEnums.h"
#include "people/clothes/SlotData.h"
#include "people/types/GenderType.h"
#include "platform/runtime/Json.h"

namespace hw::people {

// One clothes group for one gender selection; its items in tile order.
struct ClothGroupContainer {
    GenderSelectionType genderSelectionType = GenderSelectionType::Both;
    people::GroupType GroupType = people::GroupType::None;
    std::string GroupName;
    std::string localizedStringName;  // the string-table key of the group's title
    std::string GroupIcon;
    std::vector<SlotData> SlotsData;

    bool IsCorrectGender(GenderType genderType) const {
        switch (genderSelectionType) {
            case GenderSelectionType::Male:
                return genderType == GenderType::Male;
            case GenderSelectionType::Female:
                return genderType == GenderType::Female;
            case GenderSelectionType::Both:
                return true;
        }
        // Reached for a number outside the enum, which loaded data can hold; such a group serves
        // nobody.
        return false;
    }
    // The first item of that name, or null. The pointer leads into SlotsData, so it holds only
    // while that vector is left unchanged.
    const SlotData* GetSlotData(std::string_view clothName) const {
        for (const SlotData& slot : SlotsData) {
            if (slot.clothName == clothName) return &slot;
        }
        return nullptr;
    }
    const std::string& LocalizedStringName() const { return localizedStringName; }
};
HW_JSON_RECORD(ClothGroupContainer, genderSelectionType, GroupType, GroupName, localizedStringName, GroupIcon,
               SlotsData)

}  // namespace hw::people
