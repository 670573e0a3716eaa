/*
 * Checks the text form of a preferences snapshot: writing and parsing must give back the same
 * entries, a single bad entry must refuse the whole text, and Replace must leave a store holding
 * the snapshot's keys and no others. Difficult values are shared between the round trip and the
 * replacement.
 */
#include "platform/runtime/PreferencesSnapshot.h"

#include <gtest/gtest.h>

#include <bit>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/runtime/MemoryPreferencesBackend.h"
#include "platform/runtime/Preferences.h"
#include "tests/platform/runtime/PreferencesTestSupport.h"

using namespace hw::platform;

namespace {

// Values a careless text form loses: the edges of each type, and those a probe by defaults mistakes for
// absent keys.
std::vector<PreferenceEntry> HardValues() {
    // The first two are neighbours at the bottom of the 32-bit range. A third needs up to nine
    // significant digits to survive as text, and the tiny value is lost if subnormal numbers are
    // flushed to zero.
    return {
        {"AnInt", std::int32_t{-2147483647}},
        {"Least", std::numeric_limits<std::int32_t>::min()},
        {"Third", 1.0f / 3.0f},
        {"Huge", std::numeric_limits<float>::max()},
        {"Tiny", std::numeric_limits<float>::denorm_min()},
        {"MinusZero", -0.0f},
        {"Marker", std::string("__NULL__")},
        {"Empty", std::string()},
        {"Quoted", std::string("{\"a\":[1,\"x\"]}\n\ttab")},
    };
}

}  // namespace

TEST(PreferencesSnapshot, ReadsBackEveryValueBitForBit) {
    std::vector<PreferenceEntry> written = HardValues();
    std::vector<PreferenceEntry> read;
    std::string error;
    ASSERT_TRUE(PreferencesSnapshot::Parse(PreferencesSnapshot::Write(written), "x", read, error)) << error;
    ASSERT_EQ(read.size(), written.size());
    for (std::size_t i = 0; i < read.size(); ++i) {
        EXPECT_EQ(read[i].key, written[i].key);
        // Must stop the test on a mismatch, because std::get throws when the variant holds another
        // type.
        ASSERT_EQ(read[i].Type(), written[i].Type()) << read[i].key;
        // Floats are compared by their bits, since -0.0f == 0.0f is true and would hide a lost
        // sign.
        if (read[i].Type() == PreferenceType::Float)
            EXPECT_EQ(std::bit_cast<std::uint32_t>(std::get<float>(read[i].value)),
                      std::bit_cast<std::uint32_t>(std::get<float>(written[i].value)))
                << read[i].key;
        else
            EXPECT_EQ(read[i], written[i]);
    }
}

TEST(PreferencesSnapshot, WritesValuesAsTextInTheEntryForm) {
    std::string text = PreferencesSnapshot::Write({{"MoneyCount", std::int32_t{1500}}, {"Speed", 1.5f}});
    auto doc = nlohmann::json::parse(text);
    ASSERT_EQ(doc["entries"].size(), 2u);
    // The value is a JSON string even for numbers; the separate type field says how to read it
    // back.
    EXPECT_EQ(doc["entries"][0], (nlohmann::json{{"key", "MoneyCount"}, {"value", "1500"}, {"type", "int"}}));
    EXPECT_EQ(doc["entries"][1]["value"], "1.5");
    EXPECT_EQ(doc["entries"][1]["type"], "float");
}

struct BadEntry {
    const char* name;
    // One JSON object as raw text, pasted into the entries list by the test.
    const char* entries;
    const char* error;
};

class PreferencesSnapshotRefuses : public ::testing::TestWithParam<BadEntry> {};

TEST_P(PreferencesSnapshotRefuses, TheWholeSnapshotNamingTheEntry) {
    // The bad entry comes after a good one: nothing of the snapshot is returned.
    std::string text = std::string(R"({"entries":[{"key":"MoneyCount","value":"5","type":"int"},)") +
                       GetParam().entries + "]}";
    std::vector<PreferenceEntry> entries;
    std::string error;
    EXPECT_FALSE(PreferencesSnapshot::Parse(text, "snap", entries, error));
    EXPECT_TRUE(entries.empty());
    // The expected text may be just a part of the message, so a case can stop at "entry 1: needs".
    EXPECT_NE(error.find(GetParam().error), std::string::npos) << error;
}

// Entries are counted from zero: the good MoneyCount is entry 0 and the bad one entry 1. "12,5"
// must be refused as a whole, not read as 12 up to the comma. Without a value the message gives
// only the position, not the key.
INSTANTIATE_TEST_SUITE_P(
    Entries, PreferencesSnapshotRefuses,
    ::testing::Values(BadEntry{"DecimalComma", R"({"key":"TotalPlayTime","value":"12,5","type":"float"})",
                               "entry 1 ('TotalPlayTime'): '12,5' is not a number"},
                      BadEntry{"UnknownType", R"({"key":"Flag","value":"true","type":"bool"})",
                               "entry 1 ('Flag'): Unknown type: bool"},
                      BadEntry{"NotAnInt", R"({"key":"HouseId","value":"two","type":"int"})",
                               "entry 1 ('HouseId'): 'two' is not a 32-bit whole number"},
                      BadEntry{"NoValue", R"({"key":"HouseId","type":"int"})", "entry 1: needs"}),
    [](const ::testing::TestParamInfo<BadEntry>& info) { return std::string(info.param.name); });

TEST(PreferencesSnapshot, ReplaceLeavesExactlyTheSnapshotInOneWrite) {
    auto spy = std::make_shared<store_test::SpyBackend>(std::make_shared<MemoryPreferencesBackend>());
    Preferences store(spy);
    store.SetInt("MoneyCount", 10);
    // Neither this key nor MoneyCount is in the snapshot, so both have to disappear.
    store.SetString("Stale", "old");
    ASSERT_TRUE(store.Save());
    // The save above has already written, so only the difference from here counts.
    const int before = spy->writes;

    std::vector<PreferenceEntry> snapshot = HardValues();
    ASSERT_TRUE(PreferencesSnapshot::Replace(snapshot, store));
    // Removing old keys and setting new ones must go out together; with two writes, a stop in
    // between could leave a half-replaced store.
    EXPECT_EQ(spy->writes, before + 1);
    std::vector<PreferenceEntry> expected = snapshot;
    // Entries returns keys in sorted order, while the snapshot lists AnInt, Least, Third and so
    // on, so the expected list is sorted before the comparison by position.
    std::sort(expected.begin(), expected.end(), [](auto& a, auto& b) { return a.key < b.key; });
    std::vector<PreferenceEntry> now = store.Entries();
    ASSERT_EQ(now.size(), expected.size());
    for (std::size_t i = 0; i < now.size(); ++i) EXPECT_EQ(now[i].key, expected[i].key);
    EXPECT_FALSE(store.HasKey("Stale"));
    EXPECT_FALSE(store.HasKey("MoneyCount"));
}
