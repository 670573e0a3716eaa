/*
 * Writes small JSON snapshots to temporary files, runs ReadSnapshot on them and checks what comes
 * back. For good files the entries are examined directly or passed on to ApplySnapshot, which puts
 * them in an in-memory store the test can query. For bad ones the tests expect false and look for
 * known text in the error. The refusals come as a plain loop over short texts and as a
 * parameterized suite, which can also point at paths that exist already.
 */
#include "app/SnapshotImport.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

using namespace hw::app;
using namespace hw::platform;

namespace {

std::string WriteTemp(const std::string& text) {
    // The process id keeps test processes running side by side apart, and the counter keeps files
    // within one process apart.
    static int n = 0;
    auto path = std::filesystem::temp_directory_path() /
                ("hw_snapshot_" + std::to_string(::getpid()) + "_" + std::to_string(n++) + ".json");
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // caller gets the path. Writing a std::string also keeps NUL bytes.
    std::ofstream(path) << text;
    return path.string();
}

}  // namespace

TEST(SnapshotImport, ReadsEveryTypeFromTextValues) {
    // Numbers arrive as quoted text here, type names in mixed case, and the last entry holds a
    // bare 8: all of these must be accepted.
    std::string path = WriteTemp(R"({"entries":[
        {"key":"MoneyCount","value":"1500","type":"int"},
        {"key":"TotalPlayTime","value":"12.5","type":"FLOAT"},
        {"key":"AllPersonDataIds","value":"[1,2]","type":"string"},
        {"key":"Empty","value":"","type":"String"},
        {"key":"FTUETutorialIndex","value":8,"type":"int"}]})");
    std::vector<PreferenceEntry> entries;
    std::string error;
    ASSERT_TRUE(ReadSnapshot(path, entries, error)) << error;
    auto store = Preferences::CreateInMemory();
    ApplySnapshot(entries, *store);
    EXPECT_EQ(store->GetInt("MoneyCount"), 1500);
    EXPECT_FLOAT_EQ(store->GetFloat("TotalPlayTime"), 12.5f);
    EXPECT_EQ(store->GetString("AllPersonDataIds"), "[1,2]");
    // An empty string is a value of its own, so the key must exist after the import.
    EXPECT_TRUE(store->HasKey("Empty"));
    EXPECT_EQ(store->GetInt("FTUETutorialIndex"), 8);
    std::filesystem::remove(path);
}

TEST(SnapshotImport, RefusesMalformedFilesWhole) {
    // Each text breaks one rule. The fourth from the end overflows: 99999999999 is past
    // 2147483647, the most a 32-bit int holds. A bare 3 is refused for a string, though a bare
    // number is fine for an int.
    const char* cases[] = {
        "not json",
        R"({"items":[]})",
        R"({"entries":[{"key":"a","value":"1"}]})",
        R"({"entries":[{"key":"a","value":"1","type":"bool"}]})",
        R"({"entries":[{"key":"a","value":"1.5","type":"int"}]})",
        R"({"entries":[{"key":"a","value":"99999999999","type":"int"}]})",
        R"({"entries":[{"key":"a","value":"abc","type":"float"}]})",
        R"({"entries":[{"key":"a","value":3,"type":"string"}]})",
        R"({"entries":[{"key":"","value":"1","type":"int"}]})",
        R"({"entries":[{"key":"a","value":"1","type":"int"},{"key":"a","value":"2","type":"int"}]})",
    };
    for (const char* text : cases) {
        std::string path = WriteTemp(text);
        std::vector<PreferenceEntry> entries;
        std::string error;
        EXPECT_FALSE(ReadSnapshot(path, entries, error)) << text;
        // The message has to name the file that was refused.
        EXPECT_NE(error.find(path), std::string::npos) << error;
        std::filesystem::remove(path);
    }
    std::vector<PreferenceEntry> entries;
    std::string error;
    EXPECT_FALSE(ReadSnapshot("/nonexistent/snapshot.json", entries, error));
}

TEST(SnapshotImport, TakesAFloatTooSmallForANormalFloat) {
    // Both values lie below the smallest normal float, about 1.18e-38, but still have a subnormal
    // form.
    std::string path = WriteTemp(R"({"entries":[{"key":"Tiny","value":"1e-40","type":"float"},
                                                {"key":"Least","value":"1.4e-45","type":"float"}]})");
    std::vector<PreferenceEntry> entries;
    std::string error;
    ASSERT_TRUE(ReadSnapshot(path, entries, error)) << error;
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_FLOAT_EQ(std::get<float>(entries[0].value), 1e-40f);
    // 1.4e-45 is a single step above zero, and EXPECT_FLOAT_EQ allows four steps, so it would
    // accept zero here. The strict comparison does not.
    EXPECT_GT(std::get<float>(entries[1].value), 0.0f);
    std::filesystem::remove(path);
}

struct BadSnapshotFile {
    // Becomes the end of the test's name, so it must be unique in the suite and hold only letters,
    // digits or underscores.
    const char* name;
    std::string path;  // empty: a temporary file with `text`
    std::string text;
    // A part of the expected message, not all of it.
    const char* error;
};

class SnapshotImportRefuses : public ::testing::TestWithParam<BadSnapshotFile> {};

TEST_P(SnapshotImportRefuses, TheWholeFileWithAClearMessage) {
    const BadSnapshotFile& c = GetParam();
    std::string path = c.path.empty() ? WriteTemp(c.text) : c.path;
    std::vector<PreferenceEntry> entries;
    std::string error;
    EXPECT_FALSE(ReadSnapshot(path, entries, error));
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
    // A refused file leaves no entries behind.
    EXPECT_TRUE(entries.empty());
    // Only a file written by this test is deleted; c.path may be a device or a shared folder.
    if (c.path.empty()) std::filesystem::remove(path);
}

// The JSON before the NUL is 14 bytes long, so the NUL is byte 15 counted from one. 1e39 is past
// the largest float, about 3.4e38. Reading /dev/zero never reaches an end, so that case finishes
// only if the size limit stops the read.
INSTANTIATE_TEST_SUITE_P(
    Files, SnapshotImportRefuses,
    ::testing::Values(
        // The JSON reader would take the text before the NUL byte as the whole file.
        BadSnapshotFile{"TextAfterNul", "", std::string(R"({"entries":[]})") + '\0' + "garbage",
                        "holds a NUL byte at byte 15"},
        BadSnapshotFile{"FloatPastFloat", "", R"({"entries":[{"key":"a","value":"1e39","type":"float"}]})",
                        "not a number a float can hold"},
        BadSnapshotFile{"NeverEnding", "/dev/zero", "", "is larger than 16 MiB"},
        BadSnapshotFile{"Folder", "/tmp", "", "is a folder, not a file"},
        BadSnapshotFile{"Missing", "/nonexistent/snapshot.json", "", "cannot read snapshot"}),
    [](const ::testing::TestParamInfo<BadSnapshotFile>& info) { return std::string(info.param.name); });
