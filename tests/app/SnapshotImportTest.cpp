#include "app/SnapshotImport.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

using namespace hw::app;
using namespace hw::platform;

namespace {

std::string WriteTemp(const std::string& text) {
    static int n = 0;
    auto path = std::filesystem::temp_directory_path() /
                ("hw_snapshot_" + std::to_string(::getpid()) + "_" + std::to_string(n++) + ".json");
    std::ofstream(path) << text;
    return path.string();
}

}  // namespace

TEST(SnapshotImport, ReadsEveryTypeFromTextValues) {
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
    EXPECT_TRUE(store->HasKey("Empty"));
    EXPECT_EQ(store->GetInt("FTUETutorialIndex"), 8);
    std::filesystem::remove(path);
}

TEST(SnapshotImport, RefusesMalformedFilesWhole) {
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
        EXPECT_NE(error.find(path), std::string::npos) << error;
        std::filesystem::remove(path);
    }
    std::vector<PreferenceEntry> entries;
    std::string error;
    EXPECT_FALSE(ReadSnapshot("/nonexistent/snapshot.json", entries, error));
}
