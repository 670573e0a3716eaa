/*
 * Checks a fixed-size log ring: which entries survive once it wraps, how long messages are
 * shortened, and how a running write count serves as a mark for reading later entries.
 */
#include "app/LogRing.h"

#include <gtest/gtest.h>

#include <string>

using namespace hw::app;
using hw::platform::LogEntry;
using hw::platform::LogLevel;

TEST(LogRing, KeepsTheLastEntriesInOrderOnceItHasGoneRound) {
    LogRing ring(3);
    for (int i = 1; i <= 7; ++i)
        ring.Write({i == 7 ? LogLevel::Error : LogLevel::Info, "line " + std::to_string(i)});
    // Asking for more than the ring holds gives just what is there: of seven writes, 5 to 7,
    // oldest first.
    auto last = ring.Last(10);
    ASSERT_EQ(last.size(), 3u);
    EXPECT_EQ(last[0].message, "line 5");
    EXPECT_EQ(last[1].message, "line 6");
    EXPECT_EQ(last[2].message, "line 7");
    EXPECT_EQ(last[2].level, LogLevel::Error);
    ASSERT_EQ(ring.Last(1).size(), 1u);
    EXPECT_EQ(ring.Last(1)[0].message, "line 7");
    EXPECT_TRUE(ring.Last(0).empty());
}

TEST(LogRing, CutsAnOverlongMessageOnACharacterBoundary) {
    LogRing ring(2);
    // Two-byte characters from the first byte on: a cut in the middle of one would leave half of it.
    std::string message = "x";
    while (message.size() < LogRing::kMaxMessageBytes + 100) message += "\xc3\xa9";
    ring.Write({LogLevel::Warning, message});
    const std::string kept = ring.Last(1)[0].message;
    // The extra 3 bytes leave room for the "..." added after the cut.
    EXPECT_LE(kept.size(), LogRing::kMaxMessageBytes + 3);
    EXPECT_EQ(kept.substr(kept.size() - 3), "...");
    EXPECT_EQ(kept.substr(0, kept.size() - 3), message.substr(0, kept.size() - 3));
    // 0xa9 is the second byte of each pair, so ending on 0xc3 would mean a split character.
    EXPECT_EQ(static_cast<unsigned char>(kept[kept.size() - 4]), 0xa9);
}

TEST(LogRing, GivesWhatWasWrittenSinceAMarkAsFarAsItKeepsIt) {
    LogRing ring(3);
    ring.Write({LogLevel::Info, "before"});
    const std::size_t mark = ring.Written();
    EXPECT_TRUE(ring.Since(mark).empty());
    ring.Write({LogLevel::Error, "after"});
    ASSERT_EQ(ring.Since(mark).size(), 1u);
    EXPECT_EQ(ring.Since(mark)[0].message, "after");
    for (int i = 0; i < 5; ++i) ring.Write({LogLevel::Info, "more"});
    EXPECT_EQ(ring.Since(mark).size(), 3u);  // the ring keeps three
    // Counts all writes, 1 + 1 + 5, including overwritten ones, so a mark keeps its meaning after
    // the ring wraps.
    EXPECT_EQ(ring.Written(), 7u);
}
