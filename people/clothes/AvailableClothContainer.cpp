/*
 * Answers which clothes the player owns and which a trophy-road reward still blocks. Ownership is
 * a saved name list, blocking comes from locks_, and the two are looked up separately. Setup has
 * to run before the lookups mean anything, as it loads the list and builds the locks.
 */
#include "people/clothes/AvailableClothContainer.h"

#include <algorithm>

#include "core/progression/TrophyRoadUnlockFeatureType.h"
#include "people/clothes/ClothSettings.h"

namespace hw::people {

AvailableClothContainer::AvailableClothContainer()
    : locks_(core::TrophyRoadUnlockFeatureType::NewClothes, &core::TrophyRoadRewardItem::ClothNames) {
    instance_ = this;
}

AvailableClothContainer::~AvailableClothContainer() {
    // A container built later may have taken over instance_, which must then stay.
    if (instance_ == this) instance_ = nullptr;
}

void AvailableClothContainer::Setup() {
    bought_.Load();
    // Items of the Purchase kind are the player's from the start.
    bool granted = false;
    for (const ClothGroupContainer& group : ClothSettings::Instance().GroupsContainers()) {
        for (const SlotData& slot : group.SlotsData) {
            // AddUnsaved is true just for new names, so the whole walk costs one write at most,
            // and none on later starts.
            if (slot.slotBuyType == SlotBuyType::Purchase && bought_.AddUnsaved(slot.clothName))
                granted = true;
        }
    }
    if (granted) bought_.Save();
    locks_.Build();
}

bool AvailableClothContainer::IsClothInInventory(const SlotData& slotData) const {
    // Free items count as owned without being listed.
    return slotData.slotBuyType == SlotBuyType::None || IsClothBought(slotData.clothName);
}

void AvailableClothContainer::AddBoughtCloth(std::string_view clothName) {
    bought_.Add(clothName);
}

std::int32_t AvailableClothContainer::IndexOfClothBlockedByTrophyRoad(std::string_view clothName) const {
    return locks_.IndexOf(clothName);
}

void AvailableClothContainer::TrophyRoadPopup_OnClose() {
    if (locks_.ReleaseCollected()) onUnblockClothes_.Invoke();
}

}  // namespace hw::people
