/*
 * Runs the customisation library's lookups over a small registry built by hand, then checks that
 * the game's own house data agrees with itself. The fixture fills one registry with null entries,
 * a repeated house, a shared model and models without skins, and each fixture test asks library_
 * about one kind of lookup. Unknown houses, objects, models and rooms are expected to give an
 * empty result. The content tests load the real catalogue, layouts, room list, buildable areas and
 * cost tables and compare them room by room, in both size and order where the data is parallel.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/assets/GenericAssetHandleCache.h"
#include "house/HouseTemplates.h"
#include "house/areas/AreaCostsSettings.h"
#include "house/areas/BuildableAreasContainer.h"
#include "house/customize/CustomizeHousesRegistrySO.h"
#include "house/customize/CustomizeLibraryService.h"
#include "house/customize/RoomFurnitureSettings.h"
#include "house/customize/RoomGuidsContainer.h"
#include "house/settings/SettingsContainer.h"
#include "platform/engine/AssetService.h"
#include "platform/engine/Template.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Log.h"

namespace hw::house {
namespace {

using platform::Template;

std::shared_ptr<FurnitureSkinData> Skin(std::string guid, UnlockFurnitureType type) {
    auto skin = std::make_shared<FurnitureSkinData>();
    skin->SkinGuid = std::move(guid);
    skin->UnlockType = type;
    return skin;
}

// The build function does nothing, so a template made here can be told from another only by its
// key. The tests rely on the "direct-" and "loaded-" prefixes to see where a prefab came from.
std::shared_ptr<Template> Prefab(std::string key) {
    return std::make_shared<Template>(std::move(key), [](platform::GameObject&, const nlohmann::json*) {});
}

// Builds an object whose names all derive from its models, so expected values can be worked out by
// hand. Object("bed", {"bed-a"}, {None, Money}) gives the template "direct-bed-a", the reference
// "ref-bed-a" and the skins "bed-a-0" and "bed-a-1". Without skin kinds, a model still gets a skin
// group that holds just the empty entry.
std::shared_ptr<RoomObjectContainerSO> Object(std::string guid, std::vector<std::string> models,
                                              std::vector<UnlockFurnitureType> skinKinds = {}) {
    auto object = std::make_shared<RoomObjectContainerSO>();
    object->ObjectGuid = std::move(guid);
    object->Models = std::make_shared<ModelsContainerSO>();
    object->Skins = std::make_shared<SkinsContainerSO>();
    for (const std::string& model : models) {
        object->Models->entries.push_back(
            {model, Prefab("direct-" + model), core::AssetReference("ref-" + model)});
        ModelSkinsEntry skins{model, {{"", nullptr}}};  // an empty entry the walk skips
        for (UnlockFurnitureType kind : skinKinds) {
            // The number in the GUID is the enum value of the kind, so a kind passed twice for one
            // model would give two skins with the same GUID.
            auto skin = Skin(model + "-" + std::to_string(static_cast<int>(kind)), kind);
            skins.skins.push_back({skin->SkinGuid, skin});
        }
        object->Skins->entries.push_back(std::move(skins));
    }
    return object;
}

// House 0 is listed twice (the first catalogue counts); house 1 shares a template between two objects.
class CatalogueTest : public ::testing::Test {
  protected:
    // The members are built before this body runs, so library_ receives the registry while its
    // house list is still empty. The tests pass only if the library reads the shared registry
    // after construction and not once inside its constructor.
    CatalogueTest() {
        auto first = std::make_shared<HouseFurnitureContainerSO>();
        first->HouseIndex = 0;
        first->RoomObjects = {
            nullptr,
            Object("sofa", {"sofa-a", "sofa-b"}, {UnlockFurnitureType::Default, UnlockFurnitureType::None}),
            Object("bed", {"bed-a"}, {UnlockFurnitureType::None, UnlockFurnitureType::Money}),
            Object("bare", {})};
        // Index 3 is "bare", because the null entry at the front takes index 0. Dropping Skins
        // altogether is a different case from "bed-plain" below, whose object has skins but no
        // group for that model.
        first->RoomObjects[3]->Skins.reset();
        // A model listed without a skin group.
        first->RoomObjects[2]->Models->entries.push_back({"bed-plain", nullptr, std::nullopt});
        auto walls = std::make_shared<RoomWallsContainerSO>();
        walls->roomGuid = "room-1";
        walls->wallSkins = {Skin("brick", UnlockFurnitureType::None),
                            Skin("wood", UnlockFurnitureType::Money)};
        auto otherWalls = std::make_shared<RoomWallsContainerSO>();
        otherWalls->roomGuid = "room-2";
        otherWalls->wallSkins = {Skin("paint", UnlockFurnitureType::None)};
        first->RoomWalls = {nullptr, walls, otherWalls};

        // This "sofa" has the single model "other", so a lookup that merged both catalogues or
        // took the later one would give itself away by returning that name.
        auto duplicate = std::make_shared<HouseFurnitureContainerSO>();
        duplicate->HouseIndex = 0;
        duplicate->RoomObjects = {Object("sofa", {"other"})};

        auto second = std::make_shared<HouseFurnitureContainerSO>();
        second->HouseIndex = 1;
        // Both objects carry the model "shared" and so the same reference "ref-shared", which sets
        // up the reverse lookup and the reference list to meet a duplicate.
        second->RoomObjects = {Object("lamp", {"shared"}), Object("torch", {"shared", "torch-b"})};

        registry_->houses = {nullptr, first, duplicate, second};
        // The loaded template has another key than the direct one of the same model, which lets
        // the prefab test see the switch. No other reference is registered with assets_.
        assets_.Register<Template>("ref-sofa-a", [] { return Prefab("loaded-sofa-a"); });
    }

    platform::FrameLoop loop_;
    platform::ScopedLogCapture log_;
    // The declaration order matters here: cache_ is built from assets_, and library_ from
    // registry_ and cache_. Members are destroyed in reverse, so the library goes before what it
    // was built on.
    platform::AssetService assets_;
    std::shared_ptr<core::GenericAssetHandleCache> cache_ =
        std::make_shared<core::GenericAssetHandleCache>(assets_);
    std::shared_ptr<CustomizeHousesRegistrySO> registry_ = std::make_shared<CustomizeHousesRegistrySO>();
    CustomizeLibraryService library_{registry_, cache_};
};

// A missing result and an empty list both come out as an empty vector. Tests that need to tell
// them apart check the optional itself.
std::vector<std::string> Guids(const std::optional<SkinList>& skins) {
    std::vector<std::string> guids;
    if (skins)
        for (const auto& skin : *skins) guids.push_back(skin ? skin->SkinGuid : "<empty>");
    return guids;
}

TEST_F(CatalogueTest, TheServiceIsPublishedUntilDisposed) {
    EXPECT_EQ(CustomizeLibraryService::Instance(), &library_);
    // The fixture still destroys library_ after this, so the destructor also has to cope with a
    // library that has already been disposed.
    library_.Dispose();
    EXPECT_EQ(CustomizeLibraryService::Instance(), nullptr);
}

TEST_F(CatalogueTest, SkinsOfAModelInSkinOrder) {
    // The empty entry keeps its place at the front of the result, so a caller that walks the list
    // has to expect null skins.
    EXPECT_EQ(Guids(library_.GetSkins(0, "bed", "bed-a")),
              (std::vector<std::string>{"<empty>", "bed-a-0", "bed-a-1"}));
    EXPECT_FALSE(library_.GetSkins(0, "bed", "bed-plain"));  // a model without a skin group
    EXPECT_FALSE(library_.GetSkins(0, "bare", "x"));         // an object without skins
    EXPECT_FALSE(library_.GetSkins(0, "missing", "bed-a"));
    EXPECT_FALSE(library_.GetSkins(4, "bed", "bed-a"));
    EXPECT_FALSE(library_.GetSkins(0, "Bed", "bed-a"));  // exact, case-sensitive
}

TEST_F(CatalogueTest, WallSkinsOfARoomOrItsFallback) {
    EXPECT_EQ(library_.GetWallSkins(0, "room-1", "").size(), 2u);
    EXPECT_TRUE(library_.GetWallSkins(0, "room-9", "").empty());
    // The fallback room counts only when the first room is not found: "room-9" with fallback
    // "room-2" gives "paint", while "room-1" with the same fallback keeps "brick". The size is
    // asserted because the next line reads element 0.
    ASSERT_EQ(library_.GetWallSkins(0, "room-9", "room-2").size(), 1u);
    EXPECT_EQ(library_.GetWallSkins(0, "room-9", "room-2")[0]->SkinGuid, "paint");
    EXPECT_EQ(library_.GetWallSkins(0, "room-1", "room-2")[0]->SkinGuid, "brick");
    EXPECT_TRUE(library_.GetWallSkins(5, "room-1", "").empty());
}

TEST_F(CatalogueTest, TheFirstCatalogueOfAHouseIsUsed) {
    EXPECT_EQ(library_.GetAvailableModels(0, "sofa"), (std::vector<std::string>{"sofa-a", "sofa-b"}));
    EXPECT_TRUE(library_.GetAvailableModels(0, "missing").empty());
    EXPECT_TRUE(library_.GetAvailableModels(3, "sofa").empty());
}

TEST_F(CatalogueTest, ModelsLeadBackToTheirObject) {
    EXPECT_EQ(library_.GetObjectGuidByModel(0, "sofa-b"), "sofa");
    EXPECT_EQ(library_.GetObjectGuidByModel(0, "bed-plain"), "bed");
    EXPECT_EQ(library_.GetObjectGuidByModel(1, "shared"), "torch");  // the later object wins
    EXPECT_FALSE(library_.GetObjectGuidByModel(0, "other"));         // only in the shadowed catalogue
    EXPECT_FALSE(library_.GetObjectGuidByModel(0, ""));
    EXPECT_FALSE(library_.GetObjectGuidByModel(7, "sofa-a"));
}

// An object counts as locked when at least one of its skins is of a kind other than Default or
// None. "bed" has None and Money, so one paid skin is enough, while the null entry in each group
// must not count.
TEST_F(CatalogueTest, LockedObjectsHaveASkinToObtain) {
    EXPECT_FALSE(library_.HasLockedObjects(0, "sofa"));  // Default and None only
    EXPECT_TRUE(library_.HasLockedObjects(0, "bed"));
    EXPECT_FALSE(library_.HasLockedObjects(0, "missing"));
    EXPECT_FALSE(library_.HasLockedObjects(0, "bare"));
}

TEST_F(CatalogueTest, ModelReferencesAreListedOnce) {
    std::vector<std::string> keys;
    // House 1 lists "shared", "shared" and "torch-b", and the second "ref-shared" is dropped, with
    // the order of first appearance kept. For house 0 the three are those of "sofa-a", "sofa-b"
    // and "bed-a"; "ref-other" from the second catalogue stays out.
    for (const auto& ref : library_.CollectAllModelPrefabRefs(1)) keys.push_back(ref.AssetGUID());
    EXPECT_EQ(keys, (std::vector<std::string>{"ref-shared", "ref-torch-b"}));
    EXPECT_EQ(library_.CollectAllModelPrefabRefs(0).size(), 3u);  // bed-plain has no reference
    EXPECT_TRUE(library_.CollectAllModelPrefabRefs(9).empty());
}

TEST_F(CatalogueTest, ThePrefabIsTheLoadedTemplateOnceTheCacheHoldsIt) {
    auto direct = library_.GetPrefab(0, "sofa", "sofa-a");
    ASSERT_NE(direct, nullptr);
    EXPECT_EQ(direct->key(), "direct-sofa-a");  // valid reference, not loaded yet

    // The cache is passed as a parameter and not captured. Parameters are copied into the
    // coroutine frame, but captures live in the lambda object, a temporary that is gone once this
    // statement ends, before Start is called.
    platform::Task<> load = [](std::shared_ptr<core::GenericAssetHandleCache> cache) -> platform::Task<> {
        std::shared_ptr<Template> loaded = co_await cache->LoadAssetAsync<Template>("ref-sofa-a");
        (void)loaded;
    }(cache_);
    load.Start();
    loop_.RunUntil([&] { return load.IsCompleted(); }, 1.0);
    // Stops the test if the loop gave up before the load was done, since the next check would
    // otherwise just see the direct template again.
    ASSERT_TRUE(cache_->IsLoaded("ref-sofa-a"));
    EXPECT_EQ(library_.GetPrefab(0, "sofa", "sofa-a")->key(), "loaded-sofa-a");

    EXPECT_EQ(library_.GetPrefab(0, "bed", "bed-plain"), nullptr);  // no reference and no template
    EXPECT_EQ(library_.GetPrefab(0, "bed", "bed-z"), nullptr);
    EXPECT_EQ(library_.GetPrefab(0, "bare", "x"), nullptr);
}

TEST(CatalogueWithoutCacheTest, TheDirectTemplateServes) {
    auto registry = std::make_shared<CustomizeHousesRegistrySO>();
    // HouseIndex is left at its default, and the lookups below find this catalogue as house 0.
    auto house = std::make_shared<HouseFurnitureContainerSO>();
    house->RoomObjects = {Object("sofa", {"sofa-a"})};
    registry->houses = {house};
    CustomizeLibraryService library(registry, nullptr);
    ASSERT_NE(library.GetPrefab(0, "sofa", "sofa-a"), nullptr);
    EXPECT_EQ(library.GetPrefab(0, "sofa", "sofa-a")->key(), "direct-sofa-a");
    // With no registry at all, the lookups still answer with empty results.
    CustomizeLibraryService empty(nullptr, nullptr);
    EXPECT_FALSE(empty.GetSkins(0, "sofa", "sofa-a"));
    EXPECT_TRUE(empty.GetWallSkins(0, "room", "").empty());
}

// The first house's catalogue agrees with its layout and with the room list the equipped store reads.
TEST(HouseCatalogueContentTest, EveryPlacedPieceHasItsModelAndAFreeSkin) {
    auto registry = CreateCustomizeRegistry();
    CustomizeLibraryService library(registry, nullptr);
    const HouseLayout& layout = HouseLayouts().front();
    std::set<std::string> rooms;
    for (const HouseLayoutRoom& room : layout.rooms) {
        rooms.insert(room.roomGuid);
        const SkinList& walls = library.GetWallSkins(0, room.roomGuid, "");
        ASSERT_FALSE(walls.empty()) << room.roomGuid;
        for (const auto& stage : room.stages)
            for (const HouseLayoutFurniture& piece : stage) {
                // In a house where two objects share a model, the reverse lookup names the later
                // one. A model placed for the earlier object would therefore fail here.
                EXPECT_EQ(library.GetObjectGuidByModel(0, piece.modelGuid), piece.objectGuid)
                    << piece.modelGuid;
                auto skins = library.GetSkins(0, piece.objectGuid, piece.modelGuid);
                // Has to stop the test, because the loop below dereferences the optional.
                ASSERT_TRUE(skins) << piece.modelGuid;
                bool free = false;
                // Null entries do not count as free, so each placed model needs at least one real
                // skin that costs nothing.
                for (const auto& skin : *skins) free = free || (skin && IsFreeUnlockType(skin->UnlockType));
                EXPECT_TRUE(free) << piece.modelGuid;
            }
    }
    auto roomGuids = RoomGuidsContainer::Load();
    ASSERT_NE(roomGuids, nullptr);
    ASSERT_EQ(roomGuids->HouseFurnitureStructures().size(), 6u);
    std::set<std::string> listed;
    for (const auto& room : roomGuids->HouseFurnitureStructures()[0].RoomFurnitureStructures) {
        listed.insert(room.RoomGuid);
        const SkinList& walls = library.GetWallSkins(0, room.RoomGuid, "");
        // The default wall skin named by the room list must be one the catalogue offers for that
        // same room.
        bool hasDefault = false;
        for (const auto& skin : walls)
            hasDefault = hasDefault || (skin && skin->SkinGuid == room.DefaultRoomSkinGuid);
        EXPECT_TRUE(hasDefault) << room.RoomGuid;
    }
    // Comparing the sets works both ways: a room known only to the layout or only to the room list
    // fails, while the order and repeats do not matter.
    EXPECT_EQ(listed, rooms);
}

TEST(HouseCatalogueContentTest, BuildableAreasMatchTheLayouts) {
    auto buildable = BuildableAreasContainer::Load();
    ASSERT_NE(buildable, nullptr);
    for (const HouseLayout& layout : HouseLayouts()) {
        const auto& areas = buildable->GetBuildableAreas(layout.houseIndex);
        // The loop below indexes both lists with the same i, so unequal sizes must end the test
        // first. Area i has to describe room i of the layout.
        ASSERT_EQ(areas.size(), layout.rooms.size()) << layout.houseIndex;
        for (std::size_t i = 0; i < areas.size(); ++i) {
            EXPECT_EQ(areas[i].AreaType, layout.rooms[i].areaType);
            EXPECT_EQ(areas[i].Stages, static_cast<int>(layout.rooms[i].stages.size()));
            EXPECT_GE(areas[i].Stages, 2);
        }
    }
    EXPECT_GE(HouseLayouts().front().rooms.size(), 5u);

    // Every stage after the first has a price in the house's cost table, in unlock order.
    SettingsContainer::ResetForTests();
    for (const HouseLayout& layout : HouseLayouts()) {
        const HouseSettings* settings = SettingsContainer::Instance().GetSettings(layout.houseIndex);
        ASSERT_NE(settings, nullptr);
        const AreaCostsSettings* costs = settings->areaCostsSettings.Get();
        ASSERT_NE(costs, nullptr) << layout.houseIndex;
        const auto& table = costs->HouseAreasCostData().areasCostData;
        ASSERT_EQ(table.size(), layout.rooms.size()) << layout.houseIndex;
        for (std::size_t i = 0; i < table.size(); ++i) {
            EXPECT_EQ(table[i].areaType, layout.rooms[i].areaType);
            // The table holds one cost per stage, the first stage included, but the price check
            // starts at k = 1. With three stages there are three costs, and those at 1 and 2 must
            // be above zero.
            EXPECT_EQ(table[i].costs.size(), layout.rooms[i].stages.size());
            for (std::size_t k = 1; k < table[i].costs.size(); ++k) EXPECT_GT(table[i].costs[k], 0);
        }
    }
    // The settings instance is shared by the whole process. It is reset before the loop and again
    // here, so that this test neither inherits settings from another test nor leaves its own
    // behind.
    SettingsContainer::ResetForTests();
    EXPECT_TRUE(buildable->GetBuildableAreas(6).empty());
    EXPECT_TRUE(buildable->GetBuildableAreas(-1).empty());
}

// Two entries share the kind Sofa and the first one wins. None is looked up like any other kind,
// and a kind that is not listed gives a null pointer, not an empty name.
TEST(RoomFurnitureSettingsTest, IconsByKind) {
    RoomFurnitureSettings settings;
    settings.roomObjectInfos = {
        {RoomObjectType::Sofa, "sofa"}, {RoomObjectType::None, "walls"}, {RoomObjectType::Sofa, "sofa-2"}};
    ASSERT_NE(settings.GetRoomObjectIcon(RoomObjectType::Sofa), nullptr);
    EXPECT_EQ(*settings.GetRoomObjectIcon(RoomObjectType::Sofa), "sofa");
    EXPECT_EQ(*settings.GetRoomObjectIcon(RoomObjectType::None), "walls");
    EXPECT_EQ(settings.GetRoomObjectIcon(RoomObjectType::Bed), nullptr);
}

}  // namespace
}  // namespace hw::house
