/*
 * Checks how the material assets of house skins are preloaded, tracked per house, handed out and
 * released, and which skin GUIDs a house's rooms have equipped. The first fixture builds a
 * two-house catalogue over in-memory assets; its tests drive the service through Run, then compare
 * the house's tracked keys, the cache's reference counts and the captured log. The second fixture
 * swaps the preferences store, because equipped skins are read from there. Log messages are
 * compared word for word, so a changed message in the service needs the same change here.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/assets/GenericAssetHandleCache.h"
#include "house/customize/CustomizeHousesRegistrySO.h"
#include "house/customize/RoomGuidsContainer.h"
#include "house/customize/SkinMaterialsService.h"
#include "platform/engine/AssetService.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"
#include "platform/runtime/Task.h"

namespace hw::core {
namespace {

using house::FurnitureSkinData;
using house::SkinMaterialsSO;
using platform::Task;

std::shared_ptr<FurnitureSkinData> Skin(std::string guid, std::string materialsKey = {}) {
    auto skin = std::make_shared<FurnitureSkinData>();
    skin->SkinGuid = std::move(guid);
    if (!materialsKey.empty()) skin->MaterialsRef = AssetReference(std::move(materialsKey));
    return skin;
}

// A house catalogue over a private asset service; every material asset has two groups and counts its builds.
class SkinMaterialsTest : public ::testing::Test {
  protected:
    // The service already holds registry_ when this body runs. Filling the houses afterwards works
    // because both share one registry object, whose list is read at the time of a preload.
    SkinMaterialsTest() {
        for (const char* key : {"mat-wood", "mat-cloth", "mat-stone", "mat-shared"})
            RegisterMaterials(key, 2);
        RegisterMaterials("mat-nogroups", 0);

        auto sofa = std::make_shared<house::RoomObjectContainerSO>();
        sofa->Skins = std::make_shared<house::SkinsContainerSO>();
        // oak_ stands in three places of house 0, twice here and once on the walls, so mat-wood
        // shows whether repeats are dropped. The null skin and the keyless one must be passed
        // over.
        sofa->Skins->entries = {
            {"model-a", {{"oak", oak_}, {"empty", nullptr}, {"plain", Skin("plain")}}},
            {"model-b", {{"linen", linen_}, {"oak-again", oak_}}},
        };
        auto walls = std::make_shared<house::RoomWallsContainerSO>();
        walls->wallSkins = {nullptr, brick_, oak_};
        auto house0 = std::make_shared<house::HouseFurnitureContainerSO>();
        house0->HouseIndex = 0;
        house0->RoomObjects = {nullptr, std::make_shared<house::RoomObjectContainerSO>(), sofa};
        house0->RoomWalls = {nullptr, walls};

        auto shared = std::make_shared<house::RoomWallsContainerSO>();
        shared->wallSkins = {Skin("a", "mat-shared"), Skin("b", "mat-shared"), Skin("c", "mat-shared")};
        auto house1 = std::make_shared<house::HouseFurnitureContainerSO>();
        house1->HouseIndex = 1;
        house1->RoomWalls = {shared};

        // With the null in front, house0 stands at position 1 and house1 at position 2, so a house
        // has to be found by its HouseIndex, not by its place in the list.
        registry_->houses = {nullptr, house0, house1};
    }

    void RegisterMaterials(const std::string& key, int groups) {
        assets_.Register<SkinMaterialsSO>(key, [this, key, groups] {
            ++builds_[key];
            auto asset = std::make_shared<SkinMaterialsSO>();
            for (int i = 0; i < groups; ++i)
                asset->MaterialGroups.push_back(
                    {{std::make_shared<platform::Material>("Standard", key + "#" + std::to_string(i))}});
            return asset;
        });
    }

    // Starts the task, then turns the frame loop until it completes or the limit of 1.0 is
    // reached. No ASSERT guards the result, because gtest's fatal assertions compile only in
    // functions that return void.
    template <class T>
    T Run(Task<T> task) {
        task.Start();
        loop_.RunUntil([&] { return task.IsCompleted(); }, 1.0);
        return task.GetResult();
    }
    // The same for tasks without a result. A failed ASSERT_TRUE leaves only this helper, so the
    // calling test still goes on to its own checks.
    void Run(Task<> task) {
        task.Start();
        loop_.RunUntil([&] { return task.IsCompleted(); }, 1.0);
        ASSERT_TRUE(task.IsCompleted());
    }
    std::vector<std::string> Tracked(int house) const {
        auto found = service_.GetTrackedHouses().find(house);
        return found == service_.GetTrackedHouses().end() ? std::vector<std::string>{} : found->second;
    }
    static std::string FirstMaterialName(const std::optional<house::MaterialArray>& materials) {
        return materials && !materials->empty() ? (*materials)[0]->name() : std::string("<none>");
    }

    // Members are built in this order and destroyed in reverse: cache_ needs assets_, and service_
    // needs cache_ and registry_. Moving one above what it uses would hand over an object that is
    // not constructed yet.
    platform::FrameLoop loop_;
    platform::ScopedLogCapture log_;
    platform::AssetService assets_;
    std::shared_ptr<GenericAssetHandleCache> cache_ = std::make_shared<GenericAssetHandleCache>(assets_);
    std::shared_ptr<house::CustomizeHousesRegistrySO> registry_ =
        std::make_shared<house::CustomizeHousesRegistrySO>();
    house::SkinMaterialsService service_{cache_, registry_};
    std::map<std::string, int> builds_;

    std::shared_ptr<FurnitureSkinData> oak_ = Skin("oak", "mat-wood");
    std::shared_ptr<FurnitureSkinData> linen_ = Skin("linen", "mat-cloth");
    std::shared_ptr<FurnitureSkinData> brick_ = Skin("brick", "mat-stone");
};

// House 0 yields wood and cloth from its room objects, then stone from the walls. The repeats of
// oak_ add neither an entry nor a reference, hence a count of 1.
TEST_F(SkinMaterialsTest, FullPreloadLoadsEachMaterialAssetOnceInCatalogueOrder) {
    Run(service_.PreloadHouseMaterialsAsync(0));
    EXPECT_EQ(Tracked(0), (std::vector<std::string>{"mat-wood", "mat-cloth", "mat-stone"}));
    EXPECT_EQ(cache_->RefCount("mat-wood"), 1);
    EXPECT_TRUE(log_.ContainsExactly("[SkinMaterialsService] Preloaded 3 unique SkinMaterials for house 0"));

    Run(service_.PreloadHouseMaterialsAsync(1));
    EXPECT_EQ(builds_["mat-shared"], 1);
    EXPECT_TRUE(log_.ContainsExactly("[SkinMaterialsService] Preloaded 1 unique SkinMaterials for house 1"));
    EXPECT_EQ(service_.GetLoadedUniqueCount(), 4);
}

// Clearing the catalogue leaves a tracked list whose house has no config. The two later calls must
// stop before changing it: mat-wood stays and mat-cloth is not added.
TEST_F(SkinMaterialsTest, AnUnknownHouseWarnsAndKeepsItsList) {
    Run(service_.PreloadEquippedMaterialsAsync(0, {"oak"}));
    registry_->houses.clear();
    Run(service_.PreloadHouseMaterialsAsync(0));
    Run(service_.PreloadEquippedMaterialsAsync(0, {"linen"}));
    EXPECT_TRUE(log_.ContainsExactly("[SkinMaterialsService] No house config for index 0"));
    EXPECT_EQ(Tracked(0), std::vector<std::string>{"mat-wood"});
}

TEST_F(SkinMaterialsTest, EquippedPreloadCountsOnlyMatchedKeysAndTakesAnotherReference) {
    // Four names give one key: "nobody" matches no skin, "plain" has no material key and the
    // second "oak" is a repeat.
    Run(service_.PreloadEquippedMaterialsAsync(0, {"oak", "nobody", "plain", "oak"}));
    EXPECT_TRUE(
        log_.ContainsExactly("[SkinMaterialsService] Preloaded 1 equipped SkinMaterials for house 0"));
    EXPECT_EQ(Tracked(0), std::vector<std::string>{"mat-wood"});

    // mat-wood is not listed twice, but this preload takes its own reference on it: 1 + 1 = 2. The
    // new key goes to the end of the list.
    Run(service_.PreloadEquippedMaterialsAsync(0, {"linen", "oak"}));
    EXPECT_EQ(Tracked(0), (std::vector<std::string>{"mat-wood", "mat-cloth"}));
    EXPECT_EQ(cache_->RefCount("mat-wood"), 2);

    Run(service_.PreloadEquippedMaterialsAsync(0, {}));
    EXPECT_TRUE(
        log_.ContainsExactly("[SkinMaterialsService] Preloaded 0 equipped SkinMaterials for house 0"));
}

// A soft preload takes no further reference on a tracked key: mat-wood stays at 1 here, where a
// second equipped preload raises it to 2. It also logs nothing when it has loaded nothing.
TEST_F(SkinMaterialsTest, SoftPreloadSkipsTrackedKeysAndStaysQuietWhenNothingIsNew) {
    Run(service_.PreloadEquippedMaterialsAsync(0, {"oak"}));
    Run(service_.SoftPreloadSkinsAsync(0, {oak_, nullptr, Skin("plain")}));
    EXPECT_FALSE(log_.Contains("Soft-preloaded"));
    EXPECT_EQ(cache_->RefCount("mat-wood"), 1);

    Run(service_.SoftPreloadSkinsAsync(0, {oak_, linen_, linen_, brick_}));
    EXPECT_TRUE(log_.ContainsExactly("[SkinMaterialsService] Soft-preloaded 2 SkinMaterials for house 0"));
    EXPECT_EQ(Tracked(0), (std::vector<std::string>{"mat-wood", "mat-cloth", "mat-stone"}));
    EXPECT_EQ(cache_->RefCount("mat-cloth"), 1);
}

TEST_F(SkinMaterialsTest, LoadedMaterialsNeedTheAssetAndTheGroup) {
    EXPECT_FALSE(service_.GetLoadedMaterials(oak_.get(), 0));
    Run(service_.PreloadHouseMaterialsAsync(0));
    EXPECT_EQ(FirstMaterialName(service_.GetLoadedMaterials(oak_.get(), 1)), "mat-wood#1");
    EXPECT_FALSE(service_.GetLoadedMaterials(oak_.get(), 2));
    EXPECT_FALSE(service_.GetLoadedMaterials(oak_.get(), -1));
    EXPECT_FALSE(service_.GetLoadedMaterials(Skin("plain").get(), 0));
    EXPECT_FALSE(service_.GetLoadedMaterials(nullptr, 0));
    // Still 1 after the reads above: handing out loaded materials takes no reference, so a caller
    // has none to give back.
    EXPECT_EQ(cache_->RefCount("mat-wood"), 1);
}

TEST_F(SkinMaterialsTest, LoadOnDemandTracksOnlyWhatHasTheGroup) {
    EXPECT_EQ(FirstMaterialName(Run(service_.LoadMaterialsAsync(linen_, 0, 0))), "mat-cloth#0");
    EXPECT_EQ(Tracked(0), std::vector<std::string>{"mat-cloth"});
    // Tracked now: served from the cache without another reference.
    EXPECT_EQ(FirstMaterialName(Run(service_.LoadMaterialsAsync(linen_, 1, 0))), "mat-cloth#1");
    EXPECT_EQ(cache_->RefCount("mat-cloth"), 1);

    auto bare = Skin("bare", "mat-nogroups");
    // The asset loads and stays in the cache, but without a group 0 there is no result, and the
    // key is not added to the house's list.
    EXPECT_FALSE(Run(service_.LoadMaterialsAsync(bare, 0, 0)));
    EXPECT_TRUE(cache_->IsLoaded("mat-nogroups"));
    EXPECT_EQ(Tracked(0), std::vector<std::string>{"mat-cloth"});
    EXPECT_FALSE(Run(service_.LoadMaterialsAsync(Skin("plain"), 0, 0)));
}

TEST_F(SkinMaterialsTest, UnloadingAHouseForceReleasesKeysOtherHousesStillTrack) {
    service_.UnloadHouseMaterials(3);
    EXPECT_TRUE(log_.Entries().empty());

    Run(service_.PreloadEquippedMaterialsAsync(0, {"oak", "oak"}));
    Run(service_.PreloadEquippedMaterialsAsync(0, {"oak"}));
    ASSERT_NE(Run(service_.LoadMaterialsAsync(oak_, 0, 1)), std::nullopt);  // house 1 tracks it too
    service_.UnloadHouseMaterials(0);
    // Neither the second preload's reference nor house 1's tracking keeps the asset alive. The log
    // counts keys, not references, hence 1 after two preloads.
    EXPECT_FALSE(cache_->IsLoaded("mat-wood"));
    EXPECT_TRUE(log_.ContainsExactly("[SkinMaterialsService] Unloaded 1 SkinMaterials for house 0"));
    EXPECT_TRUE(Tracked(0).empty());

    // House 1 still lists the key, so the service takes the tracked path, finds nothing in the
    // cache and returns no value. It does not load the asset again.
    EXPECT_FALSE(Run(service_.LoadMaterialsAsync(oak_, 0, 1)));
    EXPECT_TRUE(log_.ContainsExactly("[SkinMaterialsService] Key tracked but asset not in cache: mat-wood"));
}

TEST_F(SkinMaterialsTest, UnloadingOneSkinDropsOnlyATrackedKey) {
    Run(service_.PreloadHouseMaterialsAsync(0));
    service_.UnloadSkin(linen_.get(), 1);  // not tracked for that house
    service_.UnloadSkin(nullptr, 0);
    EXPECT_TRUE(cache_->IsLoaded("mat-cloth"));

    service_.UnloadSkin(linen_.get(), 0);
    EXPECT_FALSE(cache_->IsLoaded("mat-cloth"));
    EXPECT_EQ(Tracked(0), (std::vector<std::string>{"mat-wood", "mat-stone"}));
    EXPECT_TRUE(log_.ContainsExactly("[SkinMaterialsService] Unloaded skin: linen"));
}

TEST_F(SkinMaterialsTest, PublishesItselfUntilDisposed) {
    EXPECT_EQ(house::SkinMaterialsService::Instance(), &service_);
    {
        house::SkinMaterialsService newer(cache_, registry_);
        EXPECT_EQ(house::SkinMaterialsService::Instance(), &newer);
        service_.Dispose();  // no longer the published one: leaves it
        EXPECT_EQ(house::SkinMaterialsService::Instance(), &newer);
    }
    // The newer service withdrew itself at the end of the block; the older one is not put back in
    // its place.
    EXPECT_EQ(house::SkinMaterialsService::Instance(), nullptr);
}

// ---- Equipped skins of a house's rooms ----

struct EquippedCase {
    const char* name;
    const char* stored;  // nullptr: nothing stored for the room
    std::set<std::string> expected;
};

class EquippedSkinGuidsTest : public ::testing::TestWithParam<EquippedCase> {
  protected:
    // Kitchen brings a default wall skin and Hall an empty one, which must add nothing. Tests
    // store their skins under "room-h", so the default and the stored part come from different
    // rooms.
    EquippedSkinGuidsTest() {
        platform::Preferences::SetCurrent(platform::Preferences::CreateInMemory());
        house::HouseFurnitureStructure house;
        house.RoomFurnitureStructures = {{"Kitchen", "room-k", {}, "wall-default"},
                                         {"Hall", "room-h", {}, ""}};
        container_.houseFurnitureStructures = {house};
    }
    ~EquippedSkinGuidsTest() override { platform::Preferences::SetCurrent(nullptr); }

    house::RoomGuidsContainer container_;
    platform::ScopedLogCapture log_;
};

TEST_P(EquippedSkinGuidsTest, CollectsStoredSkinsAndRoomDefaults) {
    const EquippedCase& c = GetParam();
    if (c.stored) platform::Preferences::Current().SetString("room-h", c.stored);
    EXPECT_EQ(house::SkinMaterialsService::CollectEquippedSkinGuids(container_, 0), c.expected);
}

// The stored text null counts as nothing stored. In the list, s1 occurs twice and one skinGuid is
// empty, so only s1 joins wall-default. The lambda's result becomes part of the test name, so the
// names must be unique and use only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Rooms, EquippedSkinGuidsTest,
    ::testing::Values(
        EquippedCase{"NothingStored", nullptr, {"wall-default"}},
        EquippedCase{"StoredNull", "null", {"wall-default"}},
        EquippedCase{
            "StoredList",
            R"([{"objectGuid":"o1","modelGuid":"m1","skinGuid":"s1","index":0,"uniqueObjectIndex":0},)"
            R"({"objectGuid":"o2","modelGuid":"m2","skinGuid":"","index":1,"uniqueObjectIndex":0},)"
            R"({"objectGuid":"o3","modelGuid":"m3","skinGuid":"s1","index":2,"uniqueObjectIndex":1}])",
            {"wall-default", "s1"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EquippedSkinGuidsTest, AHouseOutsideTheContainerHasNoSkins) {
    EXPECT_TRUE(house::SkinMaterialsService::CollectEquippedSkinGuids(container_, 1).empty());
    EXPECT_TRUE(house::SkinMaterialsService::CollectEquippedSkinGuids(container_, -1).empty());
}

// Well-formed JSON of the wrong shape and text that is not JSON both throw, so not even Kitchen's
// default comes back.
TEST_F(EquippedSkinGuidsTest, AStoredValueThatIsNotAListFailsTheCollection) {
    for (const char* stored : {"{\"skinGuid\":\"s1\"}", "not json"}) {
        platform::Preferences::Current().SetString("room-h", stored);
        EXPECT_THROW(house::SkinMaterialsService::CollectEquippedSkinGuids(container_, 0), std::runtime_error)
            << stored;
    }
}

}  // namespace
}  // namespace hw::core
