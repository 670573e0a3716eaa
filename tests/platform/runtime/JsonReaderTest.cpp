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
    std::string out = json.type_name();
    if (json.is_number_unsigned()) out += "u";
    if (json.is_number_integer() && !json.is_number_unsigned()) out += "i";
    out += ":";
    if (json.is_object()) {
        out += "{";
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
    std::optional<J> quick = JsonReader<J>::Read(text, kMaxJsonDepth);
    ASSERT_TRUE(quick.has_value()) << text;
    EXPECT_EQ(Shape(*quick), Shape(J::parse(text))) << text;
}

class JsonReaderAccepts : public ::testing::TestWithParam<const char*> {};

TEST_P(JsonReaderAccepts, BuildsTheDocumentTheGeneralParserBuilds) {
    ExpectSameAsGeneralParser<nlohmann::ordered_json>(GetParam());
    ExpectSameAsGeneralParser<nlohmann::json>(GetParam());
}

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
    EXPECT_EQ((*ParseJson(std::string_view("1e-400"))).get<double>(), 0.0);
}

// Every JSON file the game ships reads into the same document both ways.
TEST(JsonReader, EveryContentFileReadsAsTheGeneralParserReadsIt) {
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(HW_CONTENT_DIR)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        SCOPED_TRACE(entry.path().string());
        ExpectSameAsGeneralParser<nlohmann::ordered_json>(text.str());
        ++files;
    }
    EXPECT_GT(files, 20);
}

}  // namespace
}  // namespace hw::platform
