/*
 * Checks how records are written as JSON text and how parsed text is bound onto structs that
 * already hold defaults. Comparisons mostly go through Dump, so one exact string covers the whole
 * record, including the fields a case leaves alone. Reading has two grades of trouble: a syntax
 * error or a wrong kind of document makes TryParse return false, while a bad field inside a good
 * document keeps its default and adds a warning. The later tests cover the nesting limit,
 * conversions through nlohmann and text that is not valid UTF-8.
 */
#include "platform/runtime/Json.h"

#include <gtest/gtest.h>

#include "platform/runtime/Log.h"

namespace hw::test_json {

// The gaps in the values matter: Barn must be written as 7, its value, and not as its position in
// the list.
enum class Kind { None = 0, Plot = 2, Barn = 7 };

struct Item {
    // Neither default is the type's zero value, so a field that was never bound can be told from
    // one bound to 0 or an empty string.
    int index = -1;
    std::string stamp = "none";
};
HW_JSON_RECORD(Item, index, stamp)

struct Record {
    int count = 5;
    float ratio = 0.5f;
    bool enabled = true;
    Kind kind = Kind::Plot;
    std::string name = "default";
    // Not empty by default, so that a missing key (stays [1,2]) and a null (becomes []) give
    // different output.
    std::vector<int> values{1, 2};
    std::vector<Item> items;
    std::map<std::string, int> totals;
    // Has three states to keep apart in the text: no value is null, an empty list is [], and a
    // filled one is for example [3].
    std::optional<std::vector<int>> indexes;
    std::optional<std::string> guid;
    Item main;
};
HW_JSON_RECORD(Record, count, ratio, enabled, kind, name, values, items, totals, indexes, guid, main)

struct Empty {};
HW_JSON_RECORD(Empty)

}  // namespace hw::test_json

namespace hw::platform {
namespace {

using test_json::Item;
using test_json::Kind;
using test_json::Record;

// Output of a default record: compact, field order, enums as numbers, empty optionals as null.
constexpr const char* kDefaultText =
    R"({"count":5,"ratio":0.5,"enabled":true,"kind":2,"name":"default","values":[1,2],"items":[],)"
    R"("totals":{},"indexes":null,"guid":null,"main":{"index":-1,"stamp":"none"}})";

TEST(JsonWrite, DefaultRecordIsCompactInFieldOrderWithEnumsAsNumbers) {
    EXPECT_EQ(Dump(Record{}), kDefaultText);
    EXPECT_EQ(Dump(test_json::Empty{}), "{}");
}

TEST(JsonWrite, ValuesRoundTrip) {
    Record r;
    r.count = -3;
    // Has to come out as 0.1. Widened to double and printed in full, the same float would read
    // 0.10000000149011612.
    r.ratio = 0.1f;
    r.kind = Kind::Barn;
    r.name = "";
    r.values = {};
    r.items = {{0, "MoneyRewardPayload:100"}};
    // Inserted out of order on purpose of the check below: std::map iterates by key, so "a" is
    // written before "b".
    r.totals = {{"b", 2}, {"a", 1}};
    r.indexes = std::vector<int>{};
    r.guid = "g-1";
    std::string text = Dump(r);
    EXPECT_EQ(text, R"({"count":-3,"ratio":0.1,"enabled":true,"kind":7,"name":"","values":[],)"
                    R"("items":[{"index":0,"stamp":"MoneyRewardPayload:100"}],"totals":{"a":1,"b":2},)"
                    R"("indexes":[],"guid":"g-1","main":{"index":-1,"stamp":"none"}})");
    Record back;
    ASSERT_TRUE(TryParse(text, back));
    // Record has no operator==, so the second text stands in for a comparison of the fields.
    EXPECT_EQ(Dump(back), text);
}

TEST(JsonWrite, OmitNullsLeavesEmptyOptionalsOut) {
    JsonWriteOptions options;
    options.omitNulls = true;
    std::string text = Dump(Record{}, options);
    // Searching the whole text works because no default value contains these words, and "index"
    // inside main does not match "indexes".
    EXPECT_EQ(text.find("indexes"), std::string::npos);
    EXPECT_EQ(text.find("guid"), std::string::npos);
}

struct ReadCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    const char* text;
    const char* expected;  // Dump of the bound record
    int warnings;
};

class JsonReadTable : public ::testing::TestWithParam<ReadCase> {};

TEST_P(JsonReadTable, BindsWithDefaults) {
    const ReadCase& c = GetParam();
    Record r;
    std::vector<std::string> warnings;
    // Mismatched fields are no failure: TryParse still returns true and reports them through the
    // list.
    ASSERT_TRUE(TryParse(c.text, r, &warnings)) << c.text;
    EXPECT_EQ(Dump(r), c.expected);
    EXPECT_EQ(static_cast<int>(warnings.size()), c.warnings) << (warnings.empty() ? "" : warnings[0]);
}

// The last number is the expected count of warnings. The wrong-types case has six bad fields and
// gives six. 4294967296 is 2^32, which would shrink to 0, Kind::None, if it were cut to 32 bits;
// it is refused instead. Null empties strings and lists silently, but a null int keeps 5 and
// warns. A bad list element keeps its place, so [4,"x",6] binds as [4,0,6] and later elements do
// not shift; a bad map value likewise keeps its key with 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, JsonReadTable,
    ::testing::Values(
        ReadCase{"EmptyObject", "{}", kDefaultText, 0},
        ReadCase{"UnknownKeysIgnored", R"({"zzz":1,"main":{"other":[1]}})", kDefaultText, 0},
        ReadCase{
            "PresentKeysOnly", R"({"count":9,"main":{"stamp":"s"}})",
            R"({"count":9,"ratio":0.5,"enabled":true,"kind":2,"name":"default","values":[1,2],"items":[],)"
            R"("totals":{},"indexes":null,"guid":null,"main":{"index":-1,"stamp":"s"}})",
            0},
        ReadCase{"WrongTypesKeepDefaults",
                 R"({"count":"9","ratio":true,"enabled":1,"name":3,"values":{},"main":[]})", kDefaultText, 6},
        ReadCase{"FractionForIntAndOverflowRejected", R"({"count":1.5,"kind":4294967296})", kDefaultText, 2},
        ReadCase{
            "WholeFloatForIntAccepted", R"({"count":3.0})",
            R"({"count":3,"ratio":0.5,"enabled":true,"kind":2,"name":"default","values":[1,2],"items":[],)"
            R"("totals":{},"indexes":null,"guid":null,"main":{"index":-1,"stamp":"none"}})",
            0},
        ReadCase{"NullEmptiesListsAndStrings", R"({"name":null,"values":null,"indexes":null,"main":null})",
                 R"({"count":5,"ratio":0.5,"enabled":true,"kind":2,"name":"","values":[],"items":[],)"
                 R"("totals":{},"indexes":null,"guid":null,"main":{"index":-1,"stamp":"none"}})",
                 0},
        ReadCase{"NullScalarKeepsDefaultAndWarns", R"({"count":null})", kDefaultText, 1},
        ReadCase{
            "WrongElementStaysDefaultInPlace", R"({"values":[4,"x",6],"items":[{"index":"a"},{"index":2}]})",
            R"({"count":5,"ratio":0.5,"enabled":true,"kind":2,"name":"default","values":[4,0,6],)"
            R"("items":[{"index":-1,"stamp":"none"},{"index":2,"stamp":"none"}],"totals":{},"indexes":null,)"
            R"("guid":null,"main":{"index":-1,"stamp":"none"}})",
            2},
        ReadCase{
            "EnumFromNumberAndOptionals", R"({"kind":7,"indexes":[3],"guid":"x","totals":{"k":1,"j":"?"}})",
            R"({"count":5,"ratio":0.5,"enabled":true,"kind":7,"name":"default","values":[1,2],"items":[],)"
            R"("totals":{"j":0,"k":1},"indexes":[3],"guid":"x","main":{"index":-1,"stamp":"none"}})",
            1}),
    [](const ::testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

TEST(JsonRead, WarningsNamePathAndAreLoggedOnceWithoutAList) {
    Record r;
    std::vector<std::string> warnings;
    ASSERT_TRUE(TryParse(R"({"items":[{},{"stamp":5}]})", r, &warnings));
    ASSERT_EQ(warnings.size(), 1u);
    // The path counts from zero: the empty first item is fine and the second one, items[1], holds
    // the number.
    EXPECT_EQ(warnings[0], "items[1].stamp: expected string, got number");

    ScopedLogCapture capture;
    ASSERT_TRUE(TryParse(R"({"count":"a","name":1})", r));
    auto entries = capture.Entries();
    // Two bad fields share one log entry, so a badly damaged document does not flood the log.
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].level, LogLevel::Warning);
    EXPECT_NE(entries[0].message.find("count: expected integer, got string"), std::string::npos);
    EXPECT_NE(entries[0].message.find("name: expected string, got number"), std::string::npos);
}

TEST(JsonRead, SyntaxErrorsAndWrongDocumentsFailWithoutTouchingTheTarget) {
    // Three of these, the list, the string and the number, are valid JSON but cannot fill a
    // record. The others fail as syntax, the last because text follows the closed object.
    for (const char* text : {"", "{", "{\"count\":}", "[1,2]", "\"text\"", "12", "{\"a\":1} trailing"}) {
        Record r;
        // Differs from the default 5, so the check also notices a target that was reset to
        // defaults.
        r.count = 42;
        EXPECT_FALSE(TryParse(text, r)) << text;
        EXPECT_EQ(r.count, 42) << text;
    }
}

TEST(JsonRead, NullDocumentIsAnEmptyListAndNotAParseError) {
    // Starts filled, so that being empty afterwards proves null cleared it.
    std::vector<Item> list{{1, "a"}};
    ASSERT_TRUE(TryParse("null", list));
    EXPECT_TRUE(list.empty());

    std::vector<int> ints;
    ASSERT_TRUE(TryParse("[21,13,7]", ints));
    EXPECT_EQ(ints, (std::vector<int>{21, 13, 7}));

    // The optional separates a document that is null, which has a value, from text that could not
    // be parsed, which has none.
    auto parsed = ParseJson("null");
    ASSERT_TRUE(parsed.has_value());
    EXPECT_TRUE(parsed->is_null());
    EXPECT_FALSE(ParseJson("nul").has_value());
}

// Writes all openings and then all closings: Nested(2) is "[[]]". With the object pieces the
// innermost key has no value, so that text is bad syntax as well as too deep.
std::string Nested(int levels, std::string_view open = "[", std::string_view close = "]") {
    std::string text;
    for (int i = 0; i < levels; ++i) text += open;
    for (int i = 0; i < levels; ++i) text += close;
    return text;
}

struct DepthCase {
    const char* name;
    std::string text;
    bool accepted;
    // GoogleTest prints parameters through this function; the name alone keeps texts of 100,000
    // characters out of the output.
    friend void PrintTo(const DepthCase& c, std::ostream* os) { *os << c.name; }
};

class JsonDepth : public ::testing::TestWithParam<DepthCase> {};

TEST_P(JsonDepth, OutsideTextNestedPastTheLimitIsRefusedWithItsSource) {
    ScopedLogCapture capture;
    const bool parsed = ParseJson(GetParam().text, "remote key house1_area_costs").has_value();
    EXPECT_EQ(parsed, GetParam().accepted);
    // The message must be there exactly when the text is refused for depth. A syntax error
    // reported first would fail the case, even though parsing also returned nothing.
    EXPECT_EQ(
        capture.ContainsExactly("[Json] remote key house1_area_costs: nested deeper than 64 levels; refused"),
        !GetParam().accepted);
    std::vector<int> list;
    // Only a refused text that TryParse accepts can fail here. Accepted texts pass whatever the
    // binding to a list of ints returns.
    EXPECT_FALSE(TryParse(GetParam().text, list) && !GetParam().accepted);
}

// The limit is inclusive: 64 levels pass and 65 do not. Brackets inside a string must not count,
// and the escaped quote there must not end the string early. In the side-by-side case the depth is
// 1 + 60 = 61; a count that ignored closings would reach 121 and refuse it.
INSTANTIATE_TEST_SUITE_P(
    Texts, JsonDepth,
    ::testing::Values(DepthCase{"AtTheLimit", Nested(kMaxJsonDepth), true},
                      DepthCase{"OnePast", Nested(kMaxJsonDepth + 1), false},
                      DepthCase{"HundredThousandLists", Nested(100000), false},
                      DepthCase{"HundredThousandObjects", Nested(100000, "{\"a\":", "}"), false},
                      DepthCase{"UnclosedOpenings", std::string(100000, '['), false},
                      DepthCase{"BracketsInsideStrings", "[\"" + std::string(1000, '[') + "\\\"[\"]", true},
                      DepthCase{"SideBySideIsNotDeeper",
                                "[" + std::string(5000, ' ') + Nested(60) + "," + Nested(60) + "]", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(JsonDepth, SyntaxErrorsAreDescribedWhenAsked) {
    std::string error;
    EXPECT_FALSE(ParseJson(R"({"a":})", "file", &error).has_value());
    EXPECT_NE(error.find("syntax error"), std::string::npos) << error;
    EXPECT_TRUE(ParseJson<nlohmann::json>(R"({"b":1,"a":2})", "file", &error).has_value());
}

TEST(JsonInterop, NlohmannConversionsUseTheSameRules) {
    nlohmann::json j = nlohmann::json::parse(R"({"index":"bad","stamp":"s"})");
    ScopedLogCapture capture;
    // A conversion through get has no place for a warnings list, so the mismatch goes to the log
    // and index keeps -1.
    Item item = j.get<Item>();
    EXPECT_EQ(item.index, -1);
    EXPECT_EQ(item.stamp, "s");
    EXPECT_TRUE(capture.Contains("index: expected integer, got string"));
    Json out = Item{3, "t"};
    EXPECT_EQ(DumpJson(out), R"({"index":3,"stamp":"t"})");
}

TEST(JsonWrite, InvalidUtf8DoesNotThrow) {
    // The byte 0xff never occurs in UTF-8, and nlohmann's dump throws on such bytes by default.
    // Dump has to give some text anyway; which text is left open.
    Item item{1, std::string("a\xff", 2)};
    EXPECT_NO_THROW({ EXPECT_FALSE(Dump(item).empty()); });
}

}  // namespace
}  // namespace hw::platform
