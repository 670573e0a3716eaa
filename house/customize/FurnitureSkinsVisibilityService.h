#pragma once

#include <memory>
#include <string_view>

#include "house/customize/ICustomizeLibraryService.h"

namespace hw::house {

class ObjectsCustomizeDataController;
struct FurnitureSkinData;

// Which skins of a model the player may see: on offer after a room stage and on the furniture screens.
class FurnitureSkinsVisibilityService {
  public:
    explicit FurnitureSkinsVisibilityService(ObjectsCustomizeDataController* owned) : owned_(owned) {}

    // The model's base skin is locked until it is owned or it came with an earlier house; with no base skin
    // nothing is locked. baseSkinIndex is -1 when no skin is marked as the base.
    static int BaseSkinIndex(const SkinList& skins);
    bool IsBaseSkinLocked(std::string_view objectGuid, std::string_view modelGuid, const SkinList& skins,
                          int baseSkinIndex, int houseIndex) const;

    // The visible skins of `skins` (the model's catalogue), in catalogue order.
    SkinList GetVisibleSkins(std::string_view objectGuid, std::string_view modelGuid, const SkinList& skins,
                             int baseSkinIndex, bool baseSkinIsLocked, int houseIndex) const;
    bool IsVisible(const FurnitureSkinData& skin, int index, std::string_view objectGuid,
                   std::string_view modelGuid, int baseSkinIndex, bool baseSkinIsLocked,
                   int houseIndex) const;

  private:
    bool Owns(std::string_view objectGuid, std::string_view modelGuid, std::string_view skinGuid) const;

    ObjectsCustomizeDataController* owned_;
};

}  // namespace hw::house
