/*
 * Checks the shipped minigame content as it is loaded, rather than through play. One test loads
 * the default books and passes them to the painting levels, then reads a log capture that was open
 * the whole time. A second writes broken book files to the temp folder and expects a null book
 * plus a logged reason. The last looks up the naming game's keys through the shared localization
 * settings, which its fixture resets afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <unistd.h>

#include "minigames/coloring/data/BookContent.h"
#include "minigames/coloring/data/IRegionData.h"
#include "minigames/cooking/CookingLevels.h"
#include "minigames/exercise/QuickTimeEventSO.h"
#include "minigames/naming/PickTheNameSO.h"
#include "minigames/painting/PaintingLevels.h"
#include "platform/engine/Texture2D.h"
#include "platform/runtime/Log.h"
#include "platform/ui/LocalizationSettings.h"
#include "platform/ui/LocalizedString.h"

namespace hw::minigames::testing {
namespace {

// Every shipped level passes its checks, every level painting is a book, and every book is cut into
// regions with names of their own.
TEST(MinigameContentTest, EveryLevelAndBookLoadsWhole) {
    // Opened before the first load, so that the loop at the end also sees what loading the books
    // logged.
    platform::ScopedLogCapture log;
    auto books = coloring::BookContent::LoadDefaultBooks();
    ASSERT_EQ(books->ColoringBooks().size(), 3u);
    for (const auto& book : books->ColoringBooks()) {
        std::set<std::string> names;
        ASSERT_FALSE(book->Regions().empty()) << book->Name();
        for (const auto& region : book->Regions()) names.insert(region->Texture()->name());
        // The set drops duplicates: five regions with two names alike would give 4 against 5.
        // Saved masks are files named after the region's texture, so two regions of one name would
        // share a file.
        EXPECT_EQ(names.size(), book->Regions().size()) << book->Name();
    }
    EXPECT_EQ(CookingLevels::Instance().Levels().size(), CookingLevels::Instance().levels.size());
    EXPECT_EQ(ExerciseLevels::Instance().Levels().size(), ExerciseLevels::Instance().levels.size());
    EXPECT_EQ(NamingLevels::Instance().Levels().size(), NamingLevels::Instance().levels.size());
    EXPECT_EQ(PaintingLevels::Instance().Levels(*books).size(), PaintingLevels::Instance().levels.size());
    // Matching counts are not enough: one entry above or below Info fails the test too.
    for (const platform::LogEntry& entry : log.Entries())
        EXPECT_EQ(entry.level, platform::LogLevel::Info) << entry.message;
}

// The second field is a fragment to find in the log, not the whole message.
struct BadBook {
    std::string json;
    const char* logged;
};

class BadBookTest : public ::testing::TestWithParam<BadBook> {};

// A book file of the wrong form is left out, saying why.
TEST_P(BadBookTest, IsRefusedWithItsReason) {
    // Each case runs in a process of its own, in parallel with the others: one file per process.
    const auto file = std::filesystem::temp_directory_path() /
                      ("hw_bad_book_" + std::to_string(::getpid()) + ".json");
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before LoadBook reads it.
    std::ofstream(file) << GetParam().json;
    platform::ScopedLogCapture log;
    EXPECT_EQ(coloring::BookContent::LoadBook(file), nullptr);
    EXPECT_TRUE(log.Contains(GetParam().logged)) << GetParam().json;
    // Reached even when a check above fails, because EXPECT, unlike ASSERT, does not leave the
    // test.
    std::filesystem::remove(file);
}

constexpr const char* kShape = R"("shapes": [{"type": "rect", "rect": [0, 0, 40, 40], "color": "#336699"}])";

INSTANTIATE_TEST_SUITE_P(
    Books, BadBookTest,
    ::testing::Values(
        BadBook{R"({"name": "../up", "size": [40, 40], "shapes": []})", "plain file name"},
        BadBook{R"({"name": "B", "size": [8, 40], "shapes": []})", "\"size\""},
        BadBook{R"({"name": "B", "size": [40, 40], "outlineWidth": 0, )" + std::string(kShape) + "}",
                "outlineWidth"},
        BadBook{R"({"name": "B", "size": [40, 40], "outlineWidth": 500, )" + std::string(kShape) + "}",
                "outlineWidth"},
        BadBook{
            R"({"name": "B", "size": [40, 40], "shapes": [{"type": "polygon", "points": [[0, 0], [9, 9]], "color": "#336699"}]})",
            "at least 3 points"}));

class MinigameNamesTest : public ::testing::TestWithParam<const char*> {
  protected:
    // The settings are one shared instance, so the chosen locale would otherwise carry over into
    // later tests of the same process.
    ~MinigameNamesTest() override { platform::LocalizationSettings::Instance().Reset(); }
};

// Every job name of the naming game reads in each locale.
TEST_P(MinigameNamesTest, EveryJobNameIsInTheTable) {
    platform::LocalizationSettings& settings = platform::LocalizationSettings::Instance();
    const std::string code = GetParam();
    // Captures the code by value, as the selector is handed to an object that outlives this test
    // body.
    settings.SetStartupLocaleSelector([code] { return code; });
    settings.SelectedLocale();
    settings.SetSelectedLocale(code);
    // A text equal to its key counts as missing, so a translation spelled exactly like its key
    // would fail as well.
    for (const PickTheNameSO& picture : NamingLevels::Instance().pictures)
        for (const auto* tier : {&picture._namesTier1, &picture._namesTier2, &picture._namesTier3})
            for (const std::string& key : *tier)
                EXPECT_NE(platform::LocalizedString("MinigamesTable", key).GetLocalizedString(), key)
                    << key << " in " << code;
}

INSTANTIATE_TEST_SUITE_P(Locales, MinigameNamesTest, ::testing::Values("en", "de"));

}  // namespace
}  // namespace hw::minigames::testing
