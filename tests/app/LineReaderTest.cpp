/*
 * Feeds text to a line reader in chunks and drains it after each step, checking where lines are
 * cut, when an unfinished one is released and how overlong ones are flagged.
 */
#include "app/LineReader.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace hw::app;

namespace {

using Lines = std::vector<std::pair<std::string, bool>>;  // text, too long

Lines Drain(LineReader& reader) {
    Lines lines;
    std::string line;
    bool tooLong = false;
    while (reader.Next(line, tooLong)) lines.emplace_back(line, tooLong);
    return lines;
}

TEST(LineReader, CutsLinesAcrossChunksAndKeepsTheLastOneForTheEnd) {
    LineReader reader(8);
    reader.Append("ui\nclick");
    EXPECT_EQ(Drain(reader), (Lines{{"ui", false}}));
    reader.Append(" 3\n\nwait 1");
    // The held "click" joins " 3" from the next chunk, and the blank line counts as an entry of
    // its own.
    EXPECT_EQ(Drain(reader), (Lines{{"click 3", false}, {"", false}}));
    reader.Finish();
    EXPECT_EQ(Drain(reader), (Lines{{"wait 1", false}}));
}

TEST(LineReader, ALineOverTheLimitComesBackCutAndItsRestIsDropped) {
    LineReader reader(4);
    reader.Append("abcd\nabcde");
    // Four bytes fit the limit exactly; the fifth byte of "abcde" gets its line returned at once,
    // before any newline arrives.
    EXPECT_EQ(Drain(reader), (Lines{{"abcd", false}, {"abcd", true}}));
    // A stream without a newline (a device of zeros) is never held: the rest is dropped as it comes.
    for (int i = 0; i < 1000; ++i) reader.Append(std::string(4096, 'z'));
    EXPECT_TRUE(Drain(reader).empty());
    reader.Append("zz\nui\n");
    EXPECT_EQ(Drain(reader), (Lines{{"ui", false}}));
    reader.Append("toolong");
    reader.Finish();
    EXPECT_EQ(Drain(reader), (Lines{{"tool", true}}));
}

}  // namespace
