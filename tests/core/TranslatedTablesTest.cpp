#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/runtime/Json.h"

namespace {

namespace fs = std::filesystem;

const fs::path kTables = fs::path(HW_CONTENT_DIR) / "localization";

// What a translation must carry over from the English text: the placeholders (selector and formatter,
// not the words of a choice's outputs, which are translated), the line breaks, and the "\n" sequences the
// tooltips break at.
struct TextShape {
    std::vector<std::string> placeholders;
    int lineBreaks = 0;
    int escapedBreaks = 0;

    bool operator==(const TextShape&) const = default;
};

// A placeholder counts by its head: "{0}", "{name}", "{0:F2}", "{0:choose(1)" of a choice, up to a nested
// one.
TextShape ShapeOf(const std::string& text) {
    TextShape shape;
    int depth = 0;
    int colons = 0;
    bool inHead = false;
    std::string head;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n') ++shape.lineBreaks;
        if (c == '\\' && i + 1 < text.size()) {
            if (text[i + 1] == 'n') ++shape.escapedBreaks;
            ++i;  // an escaped character is text, never a brace of a placeholder
            continue;
        }
        if (c == '{') {
            if (depth == 0) {
                head.clear();
                colons = 0;
                inHead = true;
            } else {
                inHead = false;
            }
            ++depth;
        } else if (c == '}' && depth > 0) {
            if (--depth == 0) shape.placeholders.push_back(head);
        } else if (depth == 1 && inHead) {
            if (c == ':' && ++colons == 2) inHead = false;
            if (inHead) head += c;
        }
    }
    std::sort(shape.placeholders.begin(), shape.placeholders.end());
    return shape;
}

void PrintTo(const TextShape& shape, std::ostream* out) {
    *out << "placeholders {";
    for (const std::string& p : shape.placeholders) *out << " {" << p << "}";
    *out << " }, line breaks " << shape.lineBreaks << ", \\n " << shape.escapedBreaks;
}

struct TableFile {
    hw::platform::Json entries;
    // Keys written twice: the reader keeps one of them silently, as happens when two branches each add
    // the same entry at different places of a table.
    std::vector<std::string> repeatedKeys;
};

std::optional<TableFile> ReadTable(const fs::path& file) {
    std::ifstream in(file);
    if (!in) return std::nullopt;
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    TableFile table;
    std::vector<std::string> keys;
    table.entries = hw::platform::Json::parse(
        text,
        [&keys](int depth, hw::platform::Json::parse_event_t event, hw::platform::Json& parsed) {
            if (event == hw::platform::Json::parse_event_t::key && depth == 1) keys.push_back(parsed);
            return true;
        },
        false);
    if (!table.entries.is_object()) return std::nullopt;
    std::sort(keys.begin(), keys.end());
    for (std::size_t i = 1; i < keys.size(); ++i)
        if (keys[i] == keys[i - 1] && (table.repeatedKeys.empty() || table.repeatedKeys.back() != keys[i]))
            table.repeatedKeys.push_back(keys[i]);
    return table;
}

struct TableCase {
    std::string locale;
    std::string table;  // file name, e.g. "UITable.json"
};

void PrintTo(const TableCase& c, std::ostream* out) {
    *out << c.locale << "/" << c.table;
}

// Every locale the game offers but English, crossed with every English table.
std::vector<TableCase> AllCases() {
    std::vector<TableCase> cases;
    std::vector<std::string> tables;
    for (const auto& entry : fs::directory_iterator(kTables / "en"))
        if (entry.path().extension() == ".json") tables.push_back(entry.path().filename().string());
    std::sort(tables.begin(), tables.end());
    for (const auto& entry : fs::directory_iterator(kTables)) {
        if (!entry.is_directory() || entry.path().filename() == "en") continue;
        for (const std::string& table : tables) cases.push_back({entry.path().filename().string(), table});
    }
    std::sort(cases.begin(), cases.end(),
              [](const TableCase& a, const TableCase& b) { return a.locale + a.table < b.locale + b.table; });
    return cases;
}

class TranslatedTableTest : public ::testing::TestWithParam<TableCase> {};

// An English entry without a translation, or whose translation lost or gained a placeholder, fails here
// rather than showing English (or a raw "{0}") in the middle of a translated screen.
TEST_P(TranslatedTableTest, EveryEnglishEntryIsTranslatedWithItsPlaceholders) {
    const auto english = ReadTable(kTables / "en" / GetParam().table);
    ASSERT_TRUE(english) << "en/" << GetParam().table;
    const auto translated = ReadTable(kTables / GetParam().locale / GetParam().table);
    ASSERT_TRUE(translated) << GetParam().locale << "/" << GetParam().table
                            << " is missing or no JSON object";
    for (const auto& [key, value] : english->entries.items()) {
        if (!value.is_string()) continue;
        const auto found = translated->entries.find(key);
        if (found == translated->entries.end() || !found->is_string() || found->get<std::string>().empty()) {
            ADD_FAILURE() << key << " is not translated";
            continue;
        }
        const TextShape want = ShapeOf(value.get<std::string>());
        const TextShape got = ShapeOf(found->get<std::string>());
        EXPECT_EQ(got, want) << key;
    }
}

TEST_P(TranslatedTableTest, NoEntryIsWrittenTwice) {
    for (const std::string& locale : {std::string("en"), GetParam().locale}) {
        const auto table = ReadTable(kTables / locale / GetParam().table);
        ASSERT_TRUE(table) << locale << "/" << GetParam().table;
        EXPECT_EQ(table->repeatedKeys, std::vector<std::string>{}) << locale << "/" << GetParam().table;
    }
}

INSTANTIATE_TEST_SUITE_P(Content, TranslatedTableTest, ::testing::ValuesIn(AllCases()), [](const auto& info) {
    std::string name = info.param.locale + "_" + fs::path(info.param.table).stem().string();
    std::replace_if(
        name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
});

struct ShapeCase {
    const char* english;
    const char* translated;
    bool same;
};

class TextShapeTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(TextShapeTest, ComparesPlaceholdersAndBreaksOnly) {
    EXPECT_EQ(ShapeOf(GetParam().english) == ShapeOf(GetParam().translated), GetParam().same)
        << GetParam().english << " / " << GetParam().translated;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextShapeTest,
    ::testing::Values(
        ShapeCase{"Build the {0}", "{0} bauen", true}, ShapeCase{"Earn ${0}", "Verdiene $", false},
        ShapeCase{"Hi {ActivePerson.name}", "Hallo {ActivePerson.Name}", false},
        ShapeCase{"{a} and {b}", "{b} und {a}", true}, ShapeCase{"{0:F2} left", "noch {0}", false},
        ShapeCase{"{0:choose(1):one day|{0} days}", "{0:choose(1):ein Tag|{0} Tage}", true},
        ShapeCase{"{0:choose(1):one day|{0} days}", "{0:choose(1|2):ein Tag|{0} Tage}", false},
        ShapeCase{"No People\\nTo Customize", "Keine Personen zum Anpassen", false},
        ShapeCase{"Two\nlines", "Zwei Zeilen", false}, ShapeCase{"A \\{brace\\}", "Eine Klammer", true}));

}  // namespace
