/*
 * Checks number, composite and time span formatting against fixed, culture-independent text. A
 * table covers single numbers, and the later tests cover placeholders, malformed input and time
 * spans. TryFormat reports failure through its return value and still fills the output string.
 */
#include "platform/runtime/TextFormat.h"

#include <gtest/gtest.h>

using namespace hw::platform;

namespace {

struct NumberCase {
    double value;
    const char* format;
    const char* expected;
};

class NumberFormat : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumberFormat, MatchesInvariantText) {
    const auto& c = GetParam();
    EXPECT_EQ(FormatNumber(c.value, c.format), c.expected) << c.value << " with " << c.format;
}

// Ties round away from zero: 2.5 gives 3, -2.5 gives -3, and 0.125, exact in binary, gives 0.13. A
// negative value that rounds to zero loses its sign. In custom formats 0 forces a digit and #
// drops an idle one, so 0.5 with "#.##" has no leading zero. Semicolons separate the positive,
// negative and zero forms.
INSTANTIATE_TEST_SUITE_P(Cases, NumberFormat,
                         ::testing::Values(NumberCase{3.14159, "F2", "3.14"}, NumberCase{2.5, "F0", "3"},
                                           NumberCase{-2.5, "F0", "-3"}, NumberCase{0.125, "F2", "0.13"},
                                           NumberCase{1.005, "F2", "1.00"},  // 1.005 is just below in binary
                                           NumberCase{-0.001, "F2", "0.00"},
                                           NumberCase{1234567.891, "N0", "1,234,568"},
                                           NumberCase{-1234.5, "N1", "-1,234.5"},
                                           NumberCase{999.5, "N0", "1,000"}, NumberCase{0.256, "P0", "26 %"},
                                           NumberCase{1.5, "0.#", "1.5"}, NumberCase{2.0, "0.#", "2"},
                                           NumberCase{2.96, "0.#", "3"}, NumberCase{0.04, "0.#", "0"},
                                           NumberCase{7, "00", "07"}, NumberCase{123, "00", "123"},
                                           NumberCase{1234567, "#,##0", "1,234,567"},
                                           NumberCase{0.5, "#.##", ".5"}, NumberCase{5, "+0;-0;0", "+5"},
                                           NumberCase{-5, "+0;-0;0", "-5"}, NumberCase{0, "+0;-0;0", "0"},
                                           NumberCase{0.5, "0%", "50%"}, NumberCase{1500, "", "1500"},
                                           NumberCase{0.1, "", "0.1"}, NumberCase{12.3456, "0.00", "12.35"}));

}  // namespace

TEST(TextFormat, CompositePlaceholders) {
    EXPECT_EQ(Format("{0:00}:{1:00}:{2:00}", 1, 2, 33), "01:02:33");
    EXPECT_EQ(Format("{0:D2}:{1:D2}", 5, 7), "05:07");
    EXPECT_EQ(Format("{0:F2}%", 12.345), "12.35%");  // 12.345 is above the tie in binary
    EXPECT_EQ(Format("{0}/{1}", 3, 10), "3/10");
    EXPECT_EQ(Format("+{0}$", 250), "+250$");
    EXPECT_EQ(Format("{1} and {0}", "a", "b"), "b and a");
    EXPECT_EQ(Format("{{literal}} {0}", true), "{literal} True");
    // A positive width pads on the left, a negative one on the right.
    EXPECT_EQ(Format("[{0,5}] [{0,-5}]", 42), "[   42] [42   ]");
    EXPECT_EQ(Format("{0:N0}", 1234567LL), "1,234,567");
    // The float prints in its own short form, not with the extra digits that widening to double
    // would show.
    EXPECT_EQ(Format("{0}", 0.1f), "0.1");
    EXPECT_EQ(Format("{0}", -7), "-7");
    EXPECT_EQ(Format("{0:X}", 255), "FF");
}

TEST(TextFormat, BadPlaceholdersAreKeptAndReported) {
    std::string out;
    // Index 1 has no argument here, so the placeholder stays as written. One bad placeholder does
    // not stop the good ones, as the next case shows.
    EXPECT_FALSE(TryFormat("a {1} b", {FormatArg(1)}, out));
    EXPECT_EQ(out, "a {1} b");
    EXPECT_FALSE(TryFormat("{x} {0}", {FormatArg("ok")}, out));
    EXPECT_EQ(out, "{x} ok");
    EXPECT_FALSE(TryFormat("{0:D2}", {FormatArg(1.5)}, out));  // D refuses fractions
    EXPECT_FALSE(TryFormat("open {0", {FormatArg(1)}, out));
    EXPECT_EQ(out, "open {0");
}

TEST(TextFormat, TimeSpanCustomFormats) {
    // Hours, minutes, seconds. Literal text in a format is either quoted or escaped with a
    // backslash.
    TimeSpan span(1, 2, 3);
    EXPECT_EQ(FormatTimeSpan(span, "hh':'mm':'ss"), "01:02:03");
    EXPECT_EQ(FormatTimeSpan(span, "mm\\:ss"), "02:03");
    EXPECT_EQ(FormatTimeSpan(TimeSpan::FromDays(2) + span, "d\\.hh\\:mm"), "2.01:02");
    EXPECT_EQ(FormatTimeSpan(TimeSpan::FromDays(2) + span, "hh':'mm':'ss"), "01:02:03");  // days dropped
    // Without a format, 90.5 s becomes one minute and 30.5 s, with the fraction written in seven
    // digits.
    EXPECT_EQ(Format("{0}", TimeSpan::FromSeconds(90.5)), "00:01:30.5000000");
}
