/*
 * Tests two kinds of global lookup: a singleton base for components, and maps from enum values to
 * localized names loaded from JSON resources. One group loads the maps from the shipped content,
 * while another points the content root at a temporary folder with a small file of its own.
 * Instances are cached in static state, so the tests reset them before use to keep one test from
 * seeing another's objects.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/settings/AreaTypeToLocalizedName.h"
#include "core/settings/EducationTypeToLocalizedName.h"
#include "core/settings/PetTypeToLocalizedName.h"
#include "core/settings/RelationshipToLocalizedName.h"
#include "core/settings/Singleton.h"
#include "core/settings/StatTypeToLocalizedName.h"
#include "platform/engine/ContentPaths.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Log.h"

using namespace hw::core;
using namespace hw::platform;

namespace {

class Pooler : public Singleton<Pooler> {
  public:
    explicit Pooler(int id) : id(id) {}
    int id;
};

// The instance pointer is static, so it is cleared on both sides of a test; objects from one test
// must not count as the first instance in the next.
class SingletonTest : public ::testing::Test {
  protected:
    SingletonTest() { Pooler::SetInstance(nullptr); }
    ~SingletonTest() override { Pooler::SetInstance(nullptr); }

    static Pooler& Make(int id) {
        return GameObject::Create("Pooler" + std::to_string(id)).AddComponent<Pooler>(id);
    }

    FrameLoop loop_;
};

TEST_F(SingletonTest, TheFirstStaysADuplicateRemovesItsObjectAndADestroyedOneIsReplaced) {
    EXPECT_EQ(Pooler::Instance(), nullptr);
    Pooler& first = Make(1);
    EXPECT_EQ(Pooler::Instance(), &first);

    // The duplicate marks its own object destroyed while it is being added. The reference stays
    // usable until the tick, which completes the removal.
    Pooler& second = Make(2);
    WeakRef<GameObject> secondObject(&second.gameObject());
    EXPECT_TRUE(second.gameObject().IsDestroyed());
    loop_.Tick();
    EXPECT_FALSE(secondObject.IsAlive());
    EXPECT_EQ(Pooler::Instance(), &first);
    EXPECT_FALSE(first.gameObject().IsDestroyed());

    GameObject::Destroy(&first.gameObject());
    loop_.Tick();
    EXPECT_EQ(Pooler::Instance(), nullptr);  // nothing cleared it, but a destroyed one reads as absent
    // With the dead instance read as absent, the third one takes its place instead of being
    // treated as a duplicate.
    Pooler& third = Make(3);
    EXPECT_EQ(Pooler::Instance(), &third);
    EXPECT_FALSE(third.gameObject().IsDestroyed());
}

// Each name map is found under its own resource name in the shipped content.
TEST(EnumMapsTest, EveryMapLoadsFromItsResource) {
    // Forgetting any cached copy forces Instance() to read the resource again, with the log
    // capture already in place.
    AreaTypeToLocalizedName::ResetForTests();
    EducationTypeToLocalizedName::ResetForTests();
    PetTypeToLocalizedName::ResetForTests();
    RelationshipToLocalizedName::ResetForTests();
    StatTypeToLocalizedName::ResetForTests();
    ScopedLogCapture capture;
    AreaTypeToLocalizedName::Instance();
    EducationTypeToLocalizedName::Instance();
    PetTypeToLocalizedName::Instance();
    RelationshipToLocalizedName::Instance();
    StatTypeToLocalizedName::Instance();
    EXPECT_TRUE(AreaTypeToLocalizedName::IsLoaded());
    EXPECT_TRUE(EducationTypeToLocalizedName::IsLoaded());
    EXPECT_TRUE(PetTypeToLocalizedName::IsLoaded());
    EXPECT_TRUE(RelationshipToLocalizedName::IsLoaded());
    EXPECT_TRUE(StatTypeToLocalizedName::IsLoaded());
    // A map might load and still complain, so each logged message becomes a failure that shows its
    // text.
    for (const LogEntry& entry : capture.Entries()) ADD_FAILURE() << entry.message;
    PetTypeToLocalizedName::ResetForTests();
}

class EnumMapTest : public ::testing::Test {
  protected:
    // The content root already points at dir_ here, since members are initialized before the
    // constructor body runs. The file lists value 1 twice on purpose, and the temporary stream
    // closes at the end of its statement, so the text is on disk before a map is loaded.
    EnumMapTest() {
        std::filesystem::create_directories(dir_ / "settings");
        std::ofstream(dir_ / "settings" / "PetTypeToLocalizedName.json") << R"({"entries": [
            {"entryName": 1, "localizedString": {"table": "Pets", "entry": "cat_first"}},
            {"entryName": 2, "localizedString": {"table": "Pets", "entry": "dog"}},
            {"entryName": 1, "localizedString": {"table": "Pets", "entry": "cat_second"}}
        ]})";
        PetTypeToLocalizedName::ResetForTests();
    }
    // Drops the map built from the temporary file, so later tests cannot pick up its entries.
    ~EnumMapTest() override {
        PetTypeToLocalizedName::ResetForTests();
        std::filesystem::remove_all(dir_);
    }

    // The process id and the fixture's address keep concurrent test runs out of each other's
    // folders.
    std::filesystem::path dir_ =
        std::filesystem::temp_directory_path() / ("hw-enum-maps-" + std::to_string(::getpid()) + "-" +
                                                  std::to_string(reinterpret_cast<std::uintptr_t>(this)));
    // Must stay below dir_, from which it is initialized.
    ScopedContentRoot root_{dir_};
};

TEST_F(EnumMapTest, TheFirstEntryOfAValueWinsAndAMissingValueWarnsByName) {
    const PetTypeToLocalizedName& map = PetTypeToLocalizedName::Instance();
    EXPECT_EQ(&PetTypeToLocalizedName::Instance(), &map);

    std::optional<LocalizedString> cat = map.GetData(hw::core::PetType::Cat);
    ASSERT_TRUE(cat.has_value());
    EXPECT_EQ(cat->TableReference(), "Pets");
    // Value 1 is Cat, and of its two entries the earlier, "cat_first", is the one returned.
    EXPECT_EQ(cat->TableEntryReference(), "cat_first");
    EXPECT_EQ(map.GetData(hw::core::PetType::Dog)->TableEntryReference(), "dog");

    ScopedLogCapture capture;
    EXPECT_FALSE(map.GetData(hw::core::PetType::Penguin).has_value());
    EXPECT_TRUE(capture.ContainsExactly("No localized string found for enum value: Penguin"));
    // 42 has no enumerator, so the warning falls back to the number where a known value such as
    // Penguin is given by name.
    EXPECT_FALSE(map.GetData(static_cast<hw::core::PetType>(42)).has_value());
    EXPECT_TRUE(capture.ContainsExactly("No localized string found for enum value: 42"));
}

}  // namespace
