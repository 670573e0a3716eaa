/*
 * Filters a model's skins down to those the player may see. A caller finds the base skin with
 * BaseSkinIndex, passes that position to IsBaseSkinLocked, and hands both results to
 * GetVisibleSkins, which puts each present skin through IsVisible. The service keeps no state of
 * its own beyond the pointer to the ownership records, so house index and lock state must be
 * passed in afresh when they change.
 */
#include "house/customize/FurnitureSkinsVisibilityService.h"

#include "house/customize/FurnitureSkinData.h"
#include "house/customize/ObjectsCustomizeDataController.h"

namespace hw::house {

int FurnitureSkinsVisibilityService::BaseSkinIndex(const SkinList& skins) {
    for (std::size_t i = 0; i < skins.size(); ++i)
        if (skins[i] && skins[i]->IsBase) return static_cast<int>(i);
    return -1;
}

bool FurnitureSkinsVisibilityService::Owns(std::string_view objectGuid, std::string_view modelGuid,
                                           std::string_view skinGuid) const {
    // Without ownership records nothing counts as owned. The query can add the model's record with
    // its free skins, so it is not a pure read.
    return owned_ && owned_->IsSkinBought(objectGuid, modelGuid, skinGuid);
}

bool FurnitureSkinsVisibilityService::IsBaseSkinLocked(std::string_view objectGuid,
                                                       std::string_view modelGuid, const SkinList& skins,
                                                       int baseSkinIndex, int houseIndex) const {
    if (baseSkinIndex < 0 || baseSkinIndex >= static_cast<int>(skins.size()) || !skins[baseSkinIndex])
        return false;
    const FurnitureSkinData& base = *skins[baseSkinIndex];
    // The comparison includes the current house: a base skin with HouseUnlockIndex 2 is locked in
    // houses 0 to 2 unless owned, and open from house 3 on.
    return !Owns(objectGuid, modelGuid, base.SkinGuid) && base.HouseUnlockIndex >= houseIndex;
}

bool FurnitureSkinsVisibilityService::IsVisible(const FurnitureSkinData& skin, int index,
                                                std::string_view objectGuid, std::string_view modelGuid,
                                                int baseSkinIndex, bool baseSkinIsLocked,
                                                int houseIndex) const {
    const bool owned = Owns(objectGuid, modelGuid, skin.SkinGuid);
    // Purchase skins show up only once owned, whatever the house or base-skin state.
    if (skin.UnlockType == UnlockFurnitureType::Purchase && !owned) return false;
    const bool heldByTrophyRoad =
        owned_ && owned_->IndexOfSkinBlockedByTrophyRoad(objectGuid, modelGuid, skin.SkinGuid) != -1;
    if (heldByTrophyRoad || skin.HouseUnlockIndex > houseIndex) return false;
    // While the base skin is locked, it is offered alone beside the skins already owned. With
    // baseSkinIndex -1 no position matches, but IsBaseSkinLocked then reports false and this test
    // passes.
    return index == baseSkinIndex || !baseSkinIsLocked || owned;
}

SkinList FurnitureSkinsVisibilityService::GetVisibleSkins(std::string_view objectGuid,
                                                          std::string_view modelGuid, const SkinList& skins,
                                                          int baseSkinIndex, bool baseSkinIsLocked,
                                                          int houseIndex) const {
    SkinList visible;
    // The position in the full list is passed on, empty entries included, because baseSkinIndex
    // counts the same way.
    for (std::size_t i = 0; i < skins.size(); ++i)
        if (skins[i] && IsVisible(*skins[i], static_cast<int>(i), objectGuid, modelGuid, baseSkinIndex,
                                  baseSkinIsLocked, houseIndex))
            visible.push_back(skins[i]);
    return visible;
}

}  // namespace hw::house
