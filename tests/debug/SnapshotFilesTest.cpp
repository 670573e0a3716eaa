/*
 * Tests how config snapshots are named, saved and listed on disk. Typed names are first reduced to
 * valid file names; the manager then writes and reads JSON files through the storage service in a
 * temporary folder. Listing is tolerant: a file that is empty, broken or of another shape is
 * logged and skipped, and the rest still load.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "debug/ConfigManager.h"
#include "debug/PersistentDataStorageService.h"
#include "platform/runtime/Log.h"

using namespace hw;
using debug::PersistentDataStorageService;

namespace {

struct NameCase {
    const char* name;
    std::string typed;
    std::string saved;
};

class SnapshotFileName : public ::testing::TestWithParam<NameCase> {};

class SnapshotFolder : public ::testing::Test {
  protected:
    SnapshotFolder() {
        // mkdtemp overwrites the six X characters with a unique suffix, so it needs this writable
        // string and not a literal.
        std::string pattern = (std::filesystem::temp_directory_path() / "hw_configs_XXXXXX").string();
        folder_ = ::mkdtemp(pattern.data());
    }
    ~SnapshotFolder() override {
        // The overload with an error code does not throw on a file system error, which matters
        // inside a destructor.
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    // An ofstream creates no directories, so the configs folder must exist already; tests build
    // the manager before calling this. The temporary stream closes at the end of the statement, so
    // the text is on disk when the listing starts.
    void Put(const std::string& file, const std::string& text) {
        std::ofstream(folder_ / "configs" / file) << text;
    }
    std::filesystem::path folder_;
    platform::ScopedLogCapture log;
};

}  // namespace

TEST_P(SnapshotFileName, KeepsOnlyWhatAFileNameMayHold) {
    EXPECT_EQ(PersistentDataStorageService::MakeValidFileName(GetParam().typed, '_'), GetParam().saved);
}

// Each forbidden character turns into one underscore, so the six after the y give six underscores.
// The NUL case passes a length of 3, since a plain literal would end at the NUL and never test the
// dropping.
INSTANTIATE_TEST_SUITE_P(
    Names, SnapshotFileName,
    ::testing::Values(NameCase{"Plain", "Config_3", "Config_3"}, NameCase{"Blank", "  \t", "unnamed"},
                      NameCase{"Empty", "", "unnamed"}, NameCase{"Separators", "a/b\\c", "a_b_c"},
                      NameCase{"Forbidden", "x<y>:\"|?*", "x_y______"},
                      NameCase{"Control", "line\nbreak\x7f", "line_break_"},
                      NameCase{"NulDropped", std::string("a\0b", 3), "ab"},
                      NameCase{"UpOneFolder", "..", "__"}, NameCase{"Unicode", "Schnee ❄", "Schnee ❄"}),
    [](const ::testing::TestParamInfo<NameCase>& info) { return std::string(info.param.name); });

TEST_F(SnapshotFolder, SavingAnExistingNameReplacesIt) {
    debug::ConfigManager manager(std::make_shared<PersistentDataStorageService>(folder_.string()));
    manager.SaveConfig("same", R"({"entries":[]})");
    manager.SaveConfig("same", R"({"entries":[{"key":"a","value":"1","type":"int"}]})");
    auto listed = manager.TryLoadAllConfigs();
    ASSERT_EQ(listed.size(), 1u);
    // The listed name comes without the .json extension.
    EXPECT_EQ(listed[0].name, "same");
    EXPECT_NE(listed[0].text.find("\"a\""), std::string::npos);
}

TEST_F(SnapshotFolder, ListsOnlyTheFilesOfTheSnapshotForm) {
    debug::ConfigManager manager(std::make_shared<PersistentDataStorageService>(folder_.string()));
    Put("empty.json", "  \n");
    Put("broken.json", "{\"entries\":[");
    // This is valid JSON without the entries list, and it is reported just like text that does not
    // parse.
    Put("other.json", "{\"items\":[]}");
    Put("good.json", R"({"entries":[]})");
    Put("notes.txt", "not listed");
    auto listed = manager.TryLoadAllConfigs();
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].name, "good");
    EXPECT_TRUE(log.ContainsExactly("[ConfigManager] Config file 'empty' is empty. Skipping."));
    EXPECT_TRUE(log.Contains("[ConfigManager] Failed to deserialize 'broken'."));
    EXPECT_TRUE(log.Contains("[ConfigManager] Failed to deserialize 'other'."));
    // The total of 4 counts the .json files, including the skipped ones; notes.txt is not part of
    // it.
    EXPECT_TRUE(log.ContainsExactly("[ConfigManager] Finished loading. Successfully loaded 1/4 configs."));
}
