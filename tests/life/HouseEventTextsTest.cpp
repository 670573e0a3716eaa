/*
 * Gathers the text keys that the house events use, as a set of (table, entry) pairs, and looks
 * each one up in the JSON tables of a locale. Settings and tables are read straight from the
 * source tree's content folder. The test runs once for each locale named at the end, and a key
 * used in several places is looked up once, because the set drops repeats.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

const fs::path kContent = fs::path(HW_SOURCE_DIR) / "content";

// A file that is missing or malformed makes parse throw, which fails the running test.
nlohmann::json Read(const fs::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in);
}

// Every {"table", "entry"} reference in a settings file.
void CollectReferences(const nlohmann::json& node, std::set<std::pair<std::string, std::string>>& out) {
    if (node.is_object()) {
        // Both keys are tested with contains first, because operator[] on a const json object must
        // not be given a missing key.
        if (node.contains("table") && node.contains("entry") && node["table"].is_string() &&
            node["entry"].is_string() && !node["entry"].get<std::string>().empty())
            out.emplace(node["table"].get<std::string>(), node["entry"].get<std::string>());
        for (const auto& [key, value] : node.items()) CollectReferences(value, out);
    } else if (node.is_array()) {
        for (const auto& value : node) CollectReferences(value, out);
    }
}

// The texts the house events show: the situations' labels, the ghost notice, the names and inactive hints
// of the person-to-person actions.
std::set<std::pair<std::string, std::string>> HouseEventTexts() {
    std::set<std::pair<std::string, std::string>> texts;
    for (const auto& file : fs::directory_iterator(kContent / "settings"))
        if (file.path().filename().string().rfind("SituationsSettings_House", 0) == 0)
            CollectReferences(Read(file.path()), texts);
    for (const char* entry : {"ghost_notice", "ghost_notice_tooltip", "ghost_notice_tooltip_short"})
        texts.emplace("HouseEventsTable", entry);
    // These settings hold bare entry names without a table, so CollectReferences would not find
    // them and the table is given here.
    const nlohmann::json actions = Read(kContent / "settings" / "P2PActionsSettings.json");
    texts.emplace("UITable", actions["selectPersonController"]["actionName"].get<std::string>());
    for (const auto& action : actions["controllers"]) {
        texts.emplace("UITable", action["actionName"].get<std::string>());
        if (action.contains("tooltipOnInactive"))
            texts.emplace("UITable", action["tooltipOnInactive"].get<std::string>());
    }
    return texts;
}

class HouseEventTextsTest : public ::testing::TestWithParam<const char*> {};

// Each locale the game offers has every text of the house events, none left empty.
TEST_P(HouseEventTextsTest, EveryHouseEventTextIsInTheLocalesTables) {
    const std::set<std::pair<std::string, std::string>> texts = HouseEventTexts();
    ASSERT_FALSE(texts.empty());
    for (const auto& [table, entry] : texts) {
        const fs::path file = kContent / "localization" / GetParam() / (table + ".json");
        ASSERT_TRUE(fs::exists(file)) << file;
        const nlohmann::json strings = Read(file);
        // ASSERT rather than EXPECT, since the lookup below needs the key to exist.
        ASSERT_TRUE(strings.contains(entry)) << table << "/" << entry << " in " << GetParam();
        EXPECT_FALSE(strings[entry].get<std::string>().empty()) << table << "/" << entry;
    }
}

INSTANTIATE_TEST_SUITE_P(Locales, HouseEventTextsTest, ::testing::Values("en", "de"));

}  // namespace
