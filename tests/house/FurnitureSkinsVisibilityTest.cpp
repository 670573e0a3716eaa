#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/house/HouseIndexContainer.h"
#include "house/customize/FurnitureSkinData.h"
#include "house/customize/FurnitureSkinsVisibilityService.h"
#include "house/customize/ObjectsCustomizeDataController.h"
#include "platform/runtime/Preferences.h"

using namespace hw;
using namespace hw::house;
using platform::Preferences;

namespace {

constexpr const char* kObject = "obj-sofa";
constexpr const char* kModel = "sofa-a";

std::shared_ptr<FurnitureSkinData> Skin(std::string guid, UnlockFurnitureType kind, int house = 0,
                                        bool isBase = false) {
    auto skin = std::make_shared<FurnitureSkinData>();
    skin->SkinGuid = std::move(guid);
    skin->UnlockType = kind;
    skin->HouseUnlockIndex = house;
    skin->IsBase = isBase;
    return skin;
}

// One sofa model: a paid base skin, a free one, a money one, a shop-only one and one of the next house.
class OneModelLibrary final : public ICustomizeLibraryService {
  public:
    SkinList skins{Skin("base", UnlockFurnitureType::Money, 0, true),
                   Skin("free", UnlockFurnitureType::Default), Skin("money", UnlockFurnitureType::Money),
                   Skin("shop", UnlockFurnitureType::Purchase), Skin("later", UnlockFurnitureType::Money, 1)};

    std::shared_ptr<const platform::Template> GetPrefab(int, std::string_view, std::string_view) override {
        return nullptr;
    }
    std::optional<SkinList> GetSkins(int, std::string_view, std::string_view) override { return skins; }
    const SkinList& GetWallSkins(int, std::string_view, std::string_view) override { return none_; }
    std::optional<std::string> GetObjectGuidByModel(int, std::string_view) override { return kObject; }
    std::vector<std::string> GetAvailableModels(int, std::string_view) override { return {kModel}; }
    bool HasLockedObjects(int, std::string_view) override { return true; }
    std::vector<core::AssetReference> CollectAllModelPrefabRefs(int) override { return {}; }

  private:
    SkinList none_;
};

struct VisibilityCase {
    const char* name;
    int houseIndex;
    std::vector<std::string> owned;
    bool baseLocked;
    std::vector<std::string> visible;
};

class FurnitureSkinsVisibilityTest : public ::testing::TestWithParam<VisibilityCase> {
  protected:
    FurnitureSkinsVisibilityTest() {
        Preferences::SetCurrent(Preferences::CreateInMemory());
        core::HouseIndexContainer::ResetForTests();
        owned_ = std::make_unique<ObjectsCustomizeDataController>(library_);
        owned_->Setup();
    }
    ~FurnitureSkinsVisibilityTest() override {
        owned_.reset();
        Preferences::SetCurrent(nullptr);
    }

    std::shared_ptr<OneModelLibrary> library_ = std::make_shared<OneModelLibrary>();
    std::unique_ptr<ObjectsCustomizeDataController> owned_;
};

TEST_P(FurnitureSkinsVisibilityTest, ShowsTheSkinsThePlayerMaySee) {
    const VisibilityCase& c = GetParam();
    for (const std::string& skin : c.owned) owned_->AddUnlockedSkin(kObject, kModel, skin);
    const FurnitureSkinsVisibilityService service(owned_.get());
    const int base = FurnitureSkinsVisibilityService::BaseSkinIndex(library_->skins);
    ASSERT_EQ(base, 0);
    const bool locked = service.IsBaseSkinLocked(kObject, kModel, library_->skins, base, c.houseIndex);
    EXPECT_EQ(locked, c.baseLocked);

    std::vector<std::string> visible;
    for (const auto& skin :
         service.GetVisibleSkins(kObject, kModel, library_->skins, base, locked, c.houseIndex))
        visible.push_back(skin->SkinGuid);
    EXPECT_EQ(visible, c.visible);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FurnitureSkinsVisibilityTest,
    ::testing::Values(
        // A base skin of this house that is not owned is locked, and hides every other skin not owned (the
        // free skin is owned from the start), while the base itself stays in view.
        VisibilityCase{"LockedBaseHidesTheRest", 0, {}, true, {"base", "free"}},
        VisibilityCase{"OwnedBaseOpensTheModel", 0, {"base"}, false, {"base", "free", "money"}},
        // A shop-only skin shows once owned; a skin of a later house never does.
        VisibilityCase{"OwnedShopSkinShows", 0, {"base", "shop"}, false, {"base", "free", "money", "shop"}},
        VisibilityCase{"OwnedSkinShowsUnderALockedBase", 0, {"money"}, true, {"base", "free", "money"}},
        // In a later house the earlier base is no longer locked, and that house's skins come into view.
        VisibilityCase{"BaseOfAnEarlierHouseIsOpen", 1, {}, false, {"base", "free", "money", "later"}}),
    [](const ::testing::TestParamInfo<VisibilityCase>& info) { return std::string(info.param.name); });

}  // namespace
