/*
 * Checks right-to-left reordering with Arabic letter shaping, the test for right-to-left language
 * codes, and letter case by locale. Each row of the shaping table becomes its own test, which runs
 * the logical text through TextShaping::Fix. The case mappings share one loop instead, so their
 * failure messages carry input and locale.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/TextCase.h"
#include "platform/ui/TextShaping.h"

namespace hw::platform {
namespace {

struct ShapeCase {
    const char* name;
    const char* logical;
    const char* visual;
    // Rows may leave this out and get Auto. "Hi!" has to set it, as it holds no right-to-left
    // letter.
    TextDirection direction = TextDirection::Auto;
};

// Presentation forms: beh initial U+FE91, yeh medial U+FEF4, teh final U+FE96, lam-alef U+FEFB.
const ShapeCase kShapeCases[] = {
    {"latin untouched", "Hello, world! (5)", "Hello, world! (5)"},
    {"hebrew reversed", "שלום", "םולש"},
    {"hebrew keeps latin and digits in order", "שלום ABC 123", "ABC 123 םולש"},
    {"arabic shaped then reversed", "بيت", "\uFE96\uFEF4\uFE91"},
    {"lam alef ligature", "لا", "\uFEFB"},
    {"digits keep their order in arabic", "بيت 123", "123 \uFE96\uFEF4\uFE91"},
    {"latin word keeps its order in arabic", "بيت Hearthwick", "Hearthwick \uFE96\uFEF4\uFE91"},
    {"brackets mirror in arabic", "(بيت)", "(\uFE96\uFEF4\uFE91)"},
    {"lines are fixed one by one", "بيت\nABC", "\uFE96\uFEF4\uFE91\nABC"},
    {"forced right to left moves trailing marks", "Hi!", "!Hi", TextDirection::RightToLeft},
    {"empty", "", ""},
};

class TextShapingTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(TextShapingTest, FixGivesVisualOrder) {
    const ShapeCase& c = GetParam();
    TextShapingOptions options;
    options.direction = c.direction;
    EXPECT_EQ(TextShaping::Fix(c.logical, options), c.visual);
}

INSTANTIATE_TEST_SUITE_P(Table, TextShapingTest, ::testing::ValuesIn(kShapeCases), [](const auto& info) {
    std::string name = info.param.name;
    // A test name may not hold spaces: "lam alef ligature" becomes lam_alef_ligature.
    for (char& ch : name)
        if (ch == ' ') ch = '_';
    return name;
});

TEST(TextShapingUtilTest, ShapeKeepsLogicalOrderAndRightToLeftCodes) {
    // The letters take their joined forms but stay in reading order, the reverse of what Fix gives
    // for this word.
    EXPECT_EQ(TextShaping::Shape("بيت"), "\uFE91\uFEF4\uFE96");
    EXPECT_EQ(TextShaping::Shape("ABC"), "ABC");
    for (const char* code : {"ar", "he", "fa", "ur", "ar-EG"})
        EXPECT_TRUE(TextShaping::IsRightToLeft(code)) << code;
    // "arn" and "heb" begin like "ar" and "he", so comparing two letters is not enough.
    for (const char* code : {"en", "pt-BR", "", "arn", "heb"})
        EXPECT_FALSE(TextShaping::IsRightToLeft(code)) << code;
}

struct CaseMapping {
    const char* input;
    const char* locale;
    const char* lower;
    const char* upper;
    const char* title;
};

TEST(TextCaseTest, FollowsTheLocale) {
    // Turkish pairs i with İ and ı with I. Title case also lowers the rest of a word, and a letter
    // after a bracket starts one.
    const CaseMapping cases[] = {
        {"istanbul TITLE", "tr", "istanbul tıtle", "İSTANBUL TITLE", "İstanbul Tıtle"},
        {"istanbul TITLE", "en", "istanbul title", "ISTANBUL TITLE", "Istanbul Title"},
        {"PORTUGUÊS (BRASIL)", "pt-BR", "português (brasil)", "PORTUGUÊS (BRASIL)", "Português (Brasil)"},
        {"hELLO wORLD", "", "hello world", "HELLO WORLD", "Hello World"},
        {"", "en", "", "", ""},
    };
    for (const CaseMapping& c : cases) {
        EXPECT_EQ(TextCase::ToLower(c.input, c.locale), c.lower) << c.input << " " << c.locale;
        EXPECT_EQ(TextCase::ToUpper(c.input, c.locale), c.upper) << c.input << " " << c.locale;
        EXPECT_EQ(TextCase::ToTitleCase(c.input, c.locale), c.title) << c.input << " " << c.locale;
    }
}

}  // namespace
}  // namespace hw::platform
