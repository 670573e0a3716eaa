/*
 * Loads settings singletons from JSON files under a content root and checks what callers get when
 * a file is good, partly wrong, malformed, missing or has no resource name. Each settings type
 * gives its defaults in code, names its file through kAssetPath and lists its readable fields in a
 * record macro. The loaded instances are static and outlive a test, so the fixture resets them,
 * points the content root at the test data and captures the log. A last test covers how the
 * content root itself is chosen.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/engine/ContentPaths.h"
#include "platform/engine/ScriptableSingleton.h"
#include "platform/engine/SettingsLoader.h"
#include "platform/runtime/Log.h"

namespace hw::test_settings {

using platform::Color;
using platform::ScriptableSingleton;

struct Stage {
    std::string name;
    // This default also stands in when the file holds a value of the wrong type, as the second
    // stage in the test data shows.
    int cost = 100;
    std::vector<std::string> tags;
};
HW_JSON_RECORD(Stage, name, cost, tags)

struct TestAreaSettings : ScriptableSingleton<TestAreaSettings> {
    static constexpr const char* kAssetPath = "TestAreaSettings";
    float buyDelay = 0.5f;
    float speed = 3.0f;
    std::vector<Stage> stages;
    Color highlight{1, 1, 1, 1};

    int totalCost = 0;  // prepared by Initialize
    int initializeCalls = 0;
    // Runs once the fields have been read. It adds to totalCost without clearing it, so a second
    // call would double the sum; initializeCalls lets the test prove there was just one.
    void Initialize() {
        ++initializeCalls;
        for (const Stage& s : stages) totalCost += s.cost;
    }
};
// totalCost and initializeCalls are left out of the list because they are worked out in code and
// not read from the file.
HW_JSON_RECORD(TestAreaSettings, buyDelay, speed, stages, highlight)

// The resource name may carry folders, and is inherited from a base.
struct RentBase {
    static constexpr const char* kAssetPath = "Game/Settings/TestRentSettings";
};
// kAssetPath is found by ordinary member lookup, so a base class can supply it.
struct TestRentSettings : RentBase, ScriptableSingleton<TestRentSettings> {
    int rentPeriodHours = 24;
};
HW_JSON_RECORD(TestRentSettings, rentPeriodHours)

struct TestMalformedSettings : ScriptableSingleton<TestMalformedSettings> {
    static constexpr const char* kAssetPath = "TestMalformed";
    float buyDelay = 0.5f;
};
HW_JSON_RECORD(TestMalformedSettings, buyDelay)

struct TestWrongShapeSettings : ScriptableSingleton<TestWrongShapeSettings> {
    static constexpr const char* kAssetPath = "TestWrongShape";
    float buyDelay = 0.5f;
};
HW_JSON_RECORD(TestWrongShapeSettings, buyDelay)

struct TestLateSettings : ScriptableSingleton<TestLateSettings> {
    static constexpr const char* kAssetPath = "TestLate";
    int limit = 7;
};
HW_JSON_RECORD(TestLateSettings, limit)

struct Unannotated : ScriptableSingleton<Unannotated> {
    // No kAssetPath is declared, so there is no file to look for: each read logs a message and
    // gives this default.
    int value = 1;
};
HW_JSON_RECORD(Unannotated, value)

}  // namespace hw::test_settings

namespace hw::platform {
namespace {

using namespace test_settings;

const std::filesystem::path kData = std::filesystem::path(HW_SOURCE_DIR) / "tests" / "data";

class SettingsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Instances cached by an earlier test would hide the file reads and log messages that the
        // next one expects. A new settings type that gets cached needs its own line here.
        TestAreaSettings::ResetForTests();
        TestRentSettings::ResetForTests();
        TestMalformedSettings::ResetForTests();
        TestWrongShapeSettings::ResetForTests();
        TestLateSettings::ResetForTests();
    }
    // Overrides the content root for the life of the fixture. Because it is a member, the override
    // ends with each test.
    ScopedContentRoot root_{kData};
    ScopedLogCapture log_;
};

TEST_F(SettingsTest, LoadsOnceWithDefaultsForAbsentFieldsAndInitializesOnce) {
    TestAreaSettings& first = TestAreaSettings::Instance();
    TestAreaSettings& second = TestAreaSettings::Instance();
    EXPECT_EQ(&first, &second);
    EXPECT_TRUE(TestAreaSettings::IsLoaded());
    EXPECT_EQ(first.initializeCalls, 1);

    EXPECT_FLOAT_EQ(first.buyDelay, 1.25f);
    EXPECT_FLOAT_EQ(first.speed, 3.0f);  // absent: code default
    ASSERT_EQ(first.stages.size(), 2u);
    EXPECT_EQ(first.stages[0].name, "Kitchen");
    EXPECT_EQ(first.stages[0].tags, (std::vector<std::string>{"food", "warm"}));
    EXPECT_EQ(first.stages[1].cost, 100);  // wrong type: default kept
    // The first stage costs 300 and the second falls back to 100, so Initialize saw the defaults
    // already in place.
    EXPECT_EQ(first.totalCost, 400);
    EXPECT_EQ(first.highlight, (Color{0.5f, 0.25f, 0, 1}));

    // The wrong-typed field is reported once, naming the file and the field.
    int warnings = 0;
    // Every warning is counted, not just the expected one, so the total of 1 also shows that an
    // absent field such as speed is not reported.
    for (const LogEntry& e : log_.Entries()) {
        if (e.level != LogLevel::Warning) continue;
        ++warnings;
        EXPECT_NE(e.message.find("TestAreaSettings.json"), std::string::npos) << e.message;
        EXPECT_NE(e.message.find("stages[1].cost: expected integer, got string"), std::string::npos)
            << e.message;
    }
    EXPECT_EQ(warnings, 1);
    EXPECT_FALSE(log_.Sink().Count(LogLevel::Error));
}

TEST_F(SettingsTest, ResourceNameWithFoldersAndFromABase) {
    EXPECT_EQ(TestRentSettings::ResourceName(), "Game/Settings/TestRentSettings");
    EXPECT_EQ(TestRentSettings::Instance().rentPeriodHours, 12);
}

// Works for any settings type with a buyDelay that defaults to 0.5. Instance() still returns a
// usable object, but IsLoaded() stays false, so defaults are never taken for loaded content.
template <class T>
void ExpectMalformedGivesDefaults(const ScopedLogCapture& log, const char* file) {
    T& asset = T::Instance();
    EXPECT_FLOAT_EQ(asset.buyDelay, 0.5f) << file;
    EXPECT_FALSE(T::IsLoaded()) << file;
    std::string path = (kData / "settings" / file).string();
    EXPECT_TRUE(log.Contains("[Content] Malformed JSON in " + path)) << file;
}

TEST_F(SettingsTest, MalformedFileIsLoggedWithPathAndDefaultsAreUsed) {
    ExpectMalformedGivesDefaults<TestMalformedSettings>(log_, "TestMalformed.json");
    ExpectMalformedGivesDefaults<TestWrongShapeSettings>(log_, "TestWrongShape.json");
}

TEST_F(SettingsTest, MissingFileIsLoggedAndRetriedUntilItAppears) {
    // The process id in the folder name keeps test runs going on at the same time from sharing
    // files.
    auto dir = std::filesystem::temp_directory_path() / ("hw-settings-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "settings");
    // Takes over from the fixture's root for the rest of this test, so the settings file is looked
    // for in the temporary folder.
    ScopedContentRoot temp(dir);

    TestLateSettings& fallback = TestLateSettings::Instance();
    EXPECT_EQ(fallback.limit, 7);
    fallback.limit = 99;  // a caller scribbling on the stand-in does not leak into the next read
    // While the file is missing nothing is cached: the read tries again and gives the code default
    // of 7, not the 99 written above.
    EXPECT_EQ(TestLateSettings::Instance().limit, 7);
    EXPECT_FALSE(TestLateSettings::IsLoaded());
    EXPECT_TRUE(
        log_.ContainsExactly("[Content] Missing file: " + (dir / "settings" / "TestLate.json").string()));

    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the next read opens it.
    std::ofstream(dir / "settings" / "TestLate.json") << R"({"limit": 3})";
    EXPECT_EQ(TestLateSettings::Instance().limit, 3);
    EXPECT_TRUE(TestLateSettings::IsLoaded());

    std::filesystem::remove_all(dir);
    EXPECT_EQ(TestLateSettings::Instance().limit, 3);  // cached: the file is not read again
}

TEST_F(SettingsTest, TypeWithoutResourceNameLogsOnEveryRead) {
    const std::string message = "hw::test_settings::Unannotated does not have AssetPathAttribute.";
    EXPECT_EQ(Unannotated::Instance().value, 1);
    EXPECT_EQ(Unannotated::Instance().value, 1);
    int count = 0;
    // The comparison is evaluated first and adds 1 for a match and 0 otherwise. Two reads must
    // give two messages, so the error is not silenced after the first.
    for (const LogEntry& e : log_.Entries()) count += e.message == message;
    EXPECT_EQ(count, 2);
}

TEST_F(SettingsTest, TestsCanServeTheirOwnInstance) {
    auto custom = std::make_shared<TestAreaSettings>();
    custom->buyDelay = 9;
    // The given object itself is served, not a copy, as the address check shows. Resetting drops
    // it, and the next read loads the file again and finds 1.25 instead of 9.
    TestAreaSettings::SetInstanceForTests(custom);
    EXPECT_EQ(&TestAreaSettings::Instance(), custom.get());
    TestAreaSettings::ResetForTests();
    EXPECT_FLOAT_EQ(TestAreaSettings::Instance().buyDelay, 1.25f);
}

TEST(ContentPathsTest, OverrideBeatsEnvironmentWhichBeatsBuildDefault) {
    ::unsetenv("HEARTHWICK_CONTENT");
    // Root() looks at the environment on each call, so the changes made between these checks take
    // effect at once. The environment belongs to the whole process, so the variable is removed
    // again at the end.
    EXPECT_EQ(ContentPaths::Root(), std::filesystem::path(HW_CONTENT_DIR));
    ::setenv("HEARTHWICK_CONTENT", "/tmp/from-env", 1);
    EXPECT_EQ(ContentPaths::Root(), std::filesystem::path("/tmp/from-env"));
    {
        // The inner block limits the override: when this object is destroyed, the value from the
        // environment shows through again.
        ScopedContentRoot root("/tmp/override");
        // Folders in the resource name become folders below "settings", and the .json ending is
        // added.
        EXPECT_EQ(ContentPaths::SettingsFile("Game/Settings/RentSettings"),
                  std::filesystem::path("/tmp/override/settings/Game/Settings/RentSettings.json"));
    }
    EXPECT_EQ(ContentPaths::Root(), std::filesystem::path("/tmp/from-env"));
    ::unsetenv("HEARTHWICK_CONTENT");
}

}  // namespace
}  // namespace hw::platform
