/*
 * Holds two shortcuts to the results of the general JSON path. JsonReader must build the same
 * document as nlohmann's parser or decline the text, and TextBinder must fill a record just as
 * parsing and then binding would, or hand the text over. ParseJson and TryParse supply the
 * fallback, so a refusal by a shortcut does not by itself mean the text is invalid. The accepted
 * and declined texts are tables of parameters, and the shipped content files serve as a broader
 * sample.
 */
#include "platform/runtime/JsonReader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/runtime/Json.h"

namespace hw::platform {
namespace {

// The document with every value's kind spelled out, so that 1 (unsigned), 1 (signed) and 1.0 differ and
// key order counts.
template <class J>
std::string Shape(const J& json) {
    // type_name() says "number" for all numeric kinds, so the suffixes below separate the two
    // integer kinds, and dump() tells 1 from 1.0.
    std::string out = json.type_name();
    if (json.is_number_unsigned()) out += "u";
    if (json.is_number_integer() && !json.is_number_unsigned()) out += "i";
    out += ":";
    if (json.is_object()) {
        out += "{";
        // Iteration follows the document's own order: insertion order for ordered_json, sorted
        // keys for json.
        for (auto it = json.begin(); it != json.end(); ++it) out += it.key() + "=" + Shape(it.value()) + ",";
        return out + "}";
    }
    if (json.is_array()) {
        out += "[";
        for (const auto& item : json) out += Shape(item) + ",";
        return out + "]";
    }
    return out + json.dump();
}

template <class J>
void ExpectSameAsGeneralParser(const std::string& text) {
    // The fatal assertion that follows guards the dereference, and GoogleTest allows it only in a
    // function returning void.
    std::optional<J> quick = JsonReader<J>::Read(text, kMaxJsonDepth);
    ASSERT_TRUE(quick.has_value()) << text;
    EXPECT_EQ(Shape(*quick), Shape(J::parse(text))) << text;
}

class JsonReaderAccepts : public ::testing::TestWithParam<const char*> {};

TEST_P(JsonReaderAccepts, BuildsTheDocumentTheGeneralParserBuilds) {
    // Both document types are tried because they store objects differently, which matters for key
    // order and for a repeated key such as "k" below.
    ExpectSameAsGeneralParser<nlohmann::ordered_json>(GetParam());
    ExpectSameAsGeneralParser<nlohmann::json>(GetParam());
}

// The long integers sit on the 64-bit limits: 18446744073709551615 is the largest unsigned value,
// and one more has to become a floating-point number, as does one below -9223372036854775808.
INSTANTIATE_TEST_SUITE_P(Texts, JsonReaderAccepts,
                         ::testing::Values("null", " true ", "false", "0", "-0", "7", "-7",
                                           "18446744073709551615", "18446744073709551616",
                                           "-9223372036854775808", "-9223372036854775809", "0.1", "-2.5e-3",
                                           "1E+2", "1e300", "\"\"", R"("a\"b\\c\/d\b\f\n\r\t")",
                                           R"("\u0000\u00e9\u20AC\ud83d\ude00")",
                                           "\"h\xC3\xA9llo \xE2\x82\xAC \xF0\x9F\x98\x80\"", "\"\x7F\"", "[]",
                                           "{}", "[1,[2,[3,{}]],\"x\"]", R"({"b":1,"a":{"c":[true,null]}})",
                                           R"({"k":1,"j":2,"k":3})", " \t\r\n{ \"a\" : [ 1 , 2 ] } \n"));

// Each of these is either not JSON or left to the general parser on purpose: the reader declines it.
class JsonReaderDeclines : public ::testing::TestWithParam<const char*> {};

TEST_P(JsonReaderDeclines, LeavesTheTextToTheGeneralParser) {
    EXPECT_FALSE(JsonReader<nlohmann::ordered_json>::Read(GetParam(), kMaxJsonDepth).has_value())
        << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Texts, JsonReaderDeclines,
                         ::testing::Values("", " ", "nul", "tru", "01", "-", "1.", ".5", "1e", "1e+", "+1",
                                           "0x10", "1e400", "[1,]", "[1 2]", "{\"a\"}", "{\"a\":1,}", "{a:1}",
                                           "{'a':1}", "[1]]", "\"abc", "\"a\nb\"", R"("\x")", R"("\u12")",
                                           R"("\ud83d")", R"("\ud83dx")", R"("\ude00")", "\"\xC0\xAF\"",
                                           "\"\xED\xA0\x80\"", "\"\xF4\x90\x80\x80\"", "\"\xE2\x82\"",
                                           "\xEF\xBB\xBF{}", "{} x", "[] // note", "NaN"));

TEST(JsonReader, NestingPastTheLimitIsDeclinedAndStillLoggedByParseJson) {
    const std::string deep = std::string(kMaxJsonDepth + 1, '[') + std::string(kMaxJsonDepth + 1, ']');
    // Exactly the permitted depth, to show that the limit itself is still accepted and one level
    // more is not.
    const std::string limit = std::string(kMaxJsonDepth, '[') + std::string(kMaxJsonDepth, ']');
    EXPECT_FALSE(JsonReader<Json>::Read(deep, kMaxJsonDepth).has_value());
    EXPECT_TRUE(JsonReader<Json>::Read(limit, kMaxJsonDepth).has_value());
    EXPECT_FALSE(ParseJson(deep, "deep").has_value());
}

TEST(JsonReader, ParseJsonStillDescribesTheFaultOfTextTheReaderDeclines) {
    std::string error;
    EXPECT_FALSE(ParseJson(std::string_view("[1,]"), "test", &error).has_value());
    EXPECT_NE(error.find("syntax error"), std::string::npos) << error;
    // Declined but valid: the general parser still reads it.
    ASSERT_TRUE(ParseJson(std::string_view("\xEF\xBB\xBF{\"a\":1}")).has_value());
    // Too small for a double, so it comes out as 0 instead of failing.
    EXPECT_EQ((*ParseJson(std::string_view("1e-400"))).get<double>(), 0.0);
}

// Every JSON file the game ships reads into the same document both ways.
TEST(JsonReader, EveryContentFileReadsAsTheGeneralParserReadsIt) {
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(HW_CONTENT_DIR)) {
        if (entry.path().extension() != ".json") continue;
        // Binary mode hands the parser the bytes as stored, without line-end translation.
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        SCOPED_TRACE(entry.path().string());
        ExpectSameAsGeneralParser<nlohmann::ordered_json>(text.str());
        ++files;
    }
    // Without this a wrong or empty content folder would pass, since the loop would have compared
    // nothing.
    EXPECT_GT(files, 20);
}

// ---- binding text straight into records ----

enum class Mood { Calm = 0, Busy = 1 };

// The defaults are neither zero nor empty, so a key that is absent can be told from one read as 0
// or "".
struct Inner {
    int level = 1;
    std::string tag = "inner";
};
HW_JSON_RECORD(Inner, level, tag)

struct Outer {
    bool on = false;
    int count = 5;
    std::uint8_t small = 9;
    unsigned positive = 3;
    Mood mood = Mood::Calm;
    float ratio = 0.5f;
    std::string name = "default";
    std::optional<int> maybe = 4;
    std::optional<Inner> extra;
    Inner inner;
    // Starts with an element, so replacing the list and appending to it give different dumps.
    std::vector<Inner> list{Inner{}};
    std::vector<int> numbers{1, 2};
    std::map<std::string, int> limits{{"a", 1}};
    Json raw = Json::object();
};
HW_JSON_RECORD(Outer, on, count, small, positive, mood, ratio, name, maybe, extra, inner, list, numbers,
               limits, raw)

struct BindCase {
    const char* text;
    bool bindsDirectly;  // false: left to the document's way, which then reports or refuses
};

// Whatever the text, TryParse gives what parsing the document and binding it gives (the record, the
// answer and the warnings), and the direct way takes every text it should.
class JsonTextBinding : public ::testing::TestWithParam<BindCase> {};

TEST_P(JsonTextBinding, GivesWhatTheDocumentGives) {
    const BindCase& c = GetParam();
    Outer seeded;
    // Lets the test see whether an optional is read over or rebuilt: with {"extra":{"level":2}}
    // the tag stays "seeded" in the first case and would be "inner" in the second.
    seeded.extra = Inner{7, "seeded"};
    Outer direct = seeded;
    // After a refusal the contents of direct are not examined; they are compared below only for
    // texts that bind directly.
    EXPECT_EQ(json_detail::TextBinder<Json>::Bind(c.text, kMaxJsonDepth, direct), c.bindsDirectly) << c.text;

    Outer viaTryParse = seeded, viaDocument = seeded;
    std::vector<std::string> tryWarnings, documentWarnings;
    const bool tried = TryParse(c.text, viaTryParse, &tryWarnings);
    std::optional<Json> document = ParseJson(std::string_view(c.text));
    // When parsing fails, FromJson is skipped and viaDocument keeps its seeded values, so the
    // comparison of dumps also demands that TryParse leave its record unchanged.
    const bool bound = document && FromJson(*document, viaDocument, &documentWarnings);
    EXPECT_EQ(tried, bound) << c.text;
    EXPECT_EQ(Dump(viaTryParse), Dump(viaDocument)) << c.text;
    EXPECT_EQ(tryWarnings, documentWarnings) << c.text;
    if (c.bindsDirectly) {
        EXPECT_EQ(Dump(direct), Dump(viaDocument)) << c.text;
        // Bind has no list for warnings, so a text that causes one must not be taken by the direct
        // way.
        EXPECT_TRUE(documentWarnings.empty()) << c.text;
    }
}

// Number cases test the edges of the field types: 255 fits the uint8_t and 256 does not,
// 4000000000 fits unsigned but not int, and 3.0 is accepted for an int where 3.5 is not. Repeats
// are refused for a record field such as "count", but accepted for an unknown key and for a key
// inside the map.
INSTANTIATE_TEST_SUITE_P(
    Texts, JsonTextBinding,
    ::testing::Values(
        BindCase{R"({"on":true,"count":-12,"small":255,"positive":4000000000,"mood":1,"ratio":2,)"
                 R"("name":"n\u00e9\n\"q\"","maybe":8,"extra":{"tag":"x"},"inner":{"level":3},)"
                 R"("list":[{"level":4},{}],"numbers":[],"limits":{"b":2,"c":3},"raw":{"k":[1,{"z":null}]}})",
                 true},
        BindCase{"{}", true},
        BindCase{" \n{ \"unknown\" : {\"deep\":[1,2,{\"x\":\"y\"}]} , \"count\" : 3 }\t", true},
        BindCase{R"({"count":3.0,"ratio":1e2,"small":0})", true},
        BindCase{R"({"name":null,"list":null,"limits":null,"maybe":null,"extra":null,"inner":null})", true},
        BindCase{R"({"extra":{"level":2}})", true},  // read over the seeded value, as the document does
        BindCase{R"({"na\u006de":"escaped key","other":1,"other":2})", true},
        BindCase{R"({"limits":{"a":5,"a":6}})", true}, BindCase{R"({"count":"3"})", false},
        BindCase{R"({"count":3.5})", false}, BindCase{R"({"small":256})", false},
        BindCase{R"({"positive":-1})", false}, BindCase{R"({"on":1})", false},
        BindCase{R"({"list":[{"level":"x"}]})", false}, BindCase{R"({"inner":[]})", false},
        BindCase{R"({"count":1,"count":2})", false},
        BindCase{R"({"extra":{"level":1},"extra":{"tag":"t"}})", false}, BindCase{"null", false},
        BindCase{"[]", false}, BindCase{R"({"count":1} x)", false}, BindCase{R"({"count":1,})", false},
        BindCase{"\xEF\xBB\xBF{\"count\":2}", false}));

TEST(JsonTextBinding, NestingPastTheLimitIsLeftToTheDocumentsWay) {
    // The enclosing object adds one level to kMaxJsonDepth arrays, which puts the text just past
    // the limit.
    const std::string deep =
        "{\"raw\":" + std::string(kMaxJsonDepth, '[') + std::string(kMaxJsonDepth, ']') + "}";
    Outer out;
    EXPECT_FALSE(json_detail::TextBinder<Json>::Bind(deep, kMaxJsonDepth, out));
    Outer viaTryParse;
    EXPECT_FALSE(TryParse(deep, viaTryParse));
    // A failed TryParse leaves the record at its defaults.
    EXPECT_EQ(Dump(viaTryParse), Dump(Outer{}));
}

}  // namespace
}  // namespace hw::platform
