#include <filesystem>
#include <fstream>

#include "minigames/coloring/gameplay/BookInputHandlers.h"
#include "minigames/coloring/services/SaveLoadService.h"
#include "minigames/shell/MinigameManager.h"
#include "platform/engine/Application.h"
#include "tests/minigames/ColoringBookFixture.h"

namespace hw::minigames::coloring::testing {
namespace {

using Style = ColoringBookView::RegionColoringStyle;
namespace fs = std::filesystem;

// Two squares side by side, red and blue, overlapping by a column as grown regions do at a border.
std::vector<RegionSpec> TwoSquares() {
    return {{0, 0, 50, 40, ColoringBookTest::kRed}, {49, 0, 50, 40, ColoringBookTest::kBlue}};
}

// --- the tap rule ---------------------------------------------------------------------------------------

struct TapCase {
    const char* name;
    bool pickColour;
    platform::Color colour;
    float x;
    bool filled;   // region 0 full afterwards
    bool wrong;    // the wrong-colour popup
    bool warning;  // the pick-a-colour popup
};

class ColoringTapTest : public ColoringBookTest, public ::testing::WithParamInterface<TapCase> {};

// A tap with the region's colour fills it at once, a tap with another colour gives the wrong feedback
// and fills nothing, a tap without a colour asks for one; on the column two regions share, the colour
// of either fills that one without a word of wrong.
TEST_P(ColoringTapTest, FillsTheRegionOfTheChosenColourOnly) {
    const TapCase& c = GetParam();
    auto book = Book(TwoSquares());
    Load(*book, Style::CircleFillAnimation);
    if (c.pickColour) View().SetFillColor(c.colour);
    Tap(c.x, 20);
    EXPECT_EQ(Region(0).Colored(), c.filled);
    EXPECT_EQ(Shown(gameplay_.overlay->_wrongPopup), c.wrong);
    EXPECT_EQ(Shown(gameplay_.overlay->_warningPopup), c.warning);
}

INSTANTIATE_TEST_SUITE_P(
    Taps, ColoringTapTest,
    ::testing::Values(TapCase{"RightColour", true, ColoringBookTest::kRed, 10, true, false, false},
                      TapCase{
                          "NearlyTheColour", true, {0.905f, 0.105f, 0.095f, 0.2f}, 10, true, false, false},
                      TapCase{"WrongColour", true, ColoringBookTest::kBlue, 10, false, true, false},
                      TapCase{"NoColour", false, {}, 10, false, false, true},
                      TapCase{"SharedColumnRight", true, ColoringBookTest::kRed, 49, true, false, false},
                      TapCase{"SharedColumnOther", true, ColoringBookTest::kBlue, 49, false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The last region filled makes the painting exactly complete, once: the win shows, the level of the
// color-by-numbers game goes up by one and a saved painting of the book is gone.
TEST_F(ColoringBookTest, TheLastFillCompletesThePaintingOnce) {
    auto book = Book(TwoSquares());
    Load(*book, Style::None);
    int colourDone = 0;
    View().OnColorFilled.Add([&](platform::Color) { ++colourDone; });
    View().SetFillColor(kRed);
    Tap(10, 20);
    EXPECT_LT(View().CompletePercent(), 1.0f);
    SaveLoadService::SaveColoringBook(&View(), true);
    ASSERT_TRUE(fs::exists(SaveLoadService::GetColoringBookToPath(SaveLoadService::SaveRoot(), View())));
    View().SetFillColor(kBlue);
    Tap(80, 20);
    Tap(90, 30);
    EXPECT_EQ(View().CompletePercent(), 1.0f);
    EXPECT_EQ(colourDone, 2);
    EXPECT_TRUE(Shown(win_));
    EXPECT_FALSE(Shown(timer_));
    EXPECT_EQ(platform::Preferences::Current().GetInt("P_G01_level", -1), 1);
    EXPECT_FALSE(fs::exists(SaveLoadService::GetColoringBookToPath(SaveLoadService::SaveRoot(), View())));
}

// A painting that reaches 100 % after the game was lost (a stroke still drawing when the time ran out)
// wins nothing.
TEST_F(ColoringBookTest, ACompletionAfterTheGameWasLostIsNoWin) {
    auto& manager = platform::GameObject::Create("Shell").AddComponent<MinigameManager>();
    auto book = Book({{0, 0, 50, 40, kRed}});
    Load(*book, Style::FreeDrawing);
    manager.Lose(0);
    View().SetFillColor(kRed);
    Paint(0);
    EXPECT_TRUE(Region(0).Colored());
    EXPECT_FALSE(Shown(win_));
    EXPECT_FALSE(platform::Preferences::Current().HasKey("P_G01_level"));
}

// --- every region can be finished -------------------------------------------------------------------------

struct ShapeCase {
    const char* name;
    RegionSpec region;
    ColoringStyle bookStyle;
};

class ColoringReachTest : public ColoringBookTest, public ::testing::WithParamInterface<ShapeCase> {};

// A region painted all over with the brush is full, whatever its size and however it is counted (a
// count on a shrunk mask, a stored factor larger than the region, a book that takes a cover away).
TEST_P(ColoringReachTest, ARegionPaintedAllOverIsFull) {
    auto book = Book({GetParam().region}, 320, 320);
    book->coloringStyle = GetParam().bookStyle;
    Load(*book, Style::FreeDrawing);
    View().SetFillColor(GetParam().region.color);
    if (GetParam().region.w >= 10) {
        Paint(0, 0.5f);
        EXPECT_FALSE(Region(0).Colored());
    }
    Paint(0);
    EXPECT_TRUE(Region(0).Colored());
    EXPECT_EQ(View().CompletePercent(), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, ColoringReachTest,
    ::testing::Values(
        ShapeCase{"OnePixel", {5, 5, 1, 1, ColoringBookTest::kRed}, ColoringStyle::FillRegion},
        ShapeCase{"ThinLine", {5, 5, 1, 90, ColoringBookTest::kRed}, ColoringStyle::FillRegion},
        ShapeCase{"Measured", {0, 0, 300, 300, ColoringBookTest::kRed}, ColoringStyle::FillRegion},
        ShapeCase{"StoredCountAboveTheShrunkMask",
                  {5, 5, 2, 2, ColoringBookTest::kRed, 4},
                  ColoringStyle::FillRegion},
        ShapeCase{
            "TakingTheCoverAway", {0, 0, 120, 70, ColoringBookTest::kBlue}, ColoringStyle::RemoveRegion}),
    [](const auto& info) { return std::string(info.param.name); });

// A colour done in one book can be picked again in the next one, which re-uses its widget.
TEST_F(ColoringBookTest, ADoneColourIsOpenAgainInTheNextBook) {
    auto first = Book({{0, 0, 50, 40, kRed}});
    Load(*first, Style::None);
    View().SetFillColor(kRed);
    Tap(10, 10);
    ColorWidget* widget = gameplay_.overlay->colorsPanel->ColorWidgets().front();
    ASSERT_TRUE(widget->IsDone());
    auto second = Book({{0, 0, 50, 40, kRed}, {60, 0, 20, 20, kBlue}}, 100, 60, "Second");
    Load(*second, Style::None);
    EXPECT_FALSE(gameplay_.overlay->colorsPanel->ColorWidgets().front()->IsDone());
    gameplay_.overlay->colorsPanel->OnColorWidgetClicked(
        *gameplay_.overlay->colorsPanel->ColorWidgets().front());
    EXPECT_TRUE(View().HasFillColor());
}

// --- saved paintings --------------------------------------------------------------------------------------

class ColoringSaveTest : public ColoringBookTest {
  protected:
    std::string Folder() {
        return SaveLoadService::GetColoringBookToPath(SaveLoadService::SaveRoot(), View());
    }
    // Half of the red square painted by hand and saved as leaving would.
    void PaintHalfAndSave(ImagesColoringBookData& book) {
        Load(book, Style::FreeDrawing);
        View().SetFillColor(kRed);
        Paint(0, 0.5f);
        gameplay_.overlay->SaveGame();
    }
};

TEST_F(ColoringSaveTest, AHalfDonePaintingComesBackWithItsMask) {
    auto book = Book(TwoSquares());
    PaintHalfAndSave(*book);
    const int saved = Region(0).FilledPixelsCount;
    ASSERT_GT(saved, 10);
    EXPECT_TRUE(fs::exists(fs::path(Folder()) / "data.json"));
    EXPECT_TRUE(fs::exists(fs::path(Folder()) / "TestBook_r0.png"));
    EXPECT_FALSE(fs::exists(fs::path(Folder()) / "TestBook_r1.png"));  // nothing worth saving there
    Load(*book, Style::FreeDrawing);
    ASSERT_EQ(Region(0).FilledPixelsCount, 0);
    Load(*book, Style::FreeDrawing, true);
    EXPECT_EQ(Region(0).FilledPixelsCount, saved);
    EXPECT_EQ(Region(0).MaskTexture()->GetPixel(5, 20).r, 1.0f);
    EXPECT_EQ(Region(0).MaskTexture()->GetPixel(45, 20).r, 0.0f);
    EXPECT_FALSE(log_->Has("damaged"));
}

// A save under another style is another painting.
TEST_F(ColoringSaveTest, EachStyleKeepsItsOwnPainting) {
    auto book = Book(TwoSquares());
    PaintHalfAndSave(*book);
    Load(*book, Style::CircleFillAnimation, true);
    EXPECT_EQ(Region(0).FilledPixelsCount, 0);
    EXPECT_TRUE(Folder().ends_with("TestBook-for-style-CircleFillAnimation"));
}

// A painting with nothing worth keeping writes nothing and leaves an older save as it was.
TEST_F(ColoringSaveTest, NothingWorthKeepingLeavesTheOlderSave) {
    auto book = Book(TwoSquares());
    PaintHalfAndSave(*book);
    auto written = fs::last_write_time(fs::path(Folder()) / "data.json");
    Load(*book, Style::FreeDrawing);
    gameplay_.overlay->SaveGame();
    EXPECT_EQ(fs::last_write_time(fs::path(Folder()) / "data.json"), written);
}

// A save that cannot be written whole keeps the last one: the new one is put together aside first.
TEST_F(ColoringSaveTest, AFailedSaveKeepsTheLastPainting) {
    auto book = Book(TwoSquares());
    PaintHalfAndSave(*book);
    const int saved = Region(0).FilledPixelsCount;
    Paint(0);  // the red square done now
    View().SetFillColor(kBlue);
    Paint(1, 0.5f);
    // The blue square's mask cannot be written (its name leads into a folder that is not there).
    book->regions[1].texture->SetName("missing/TestBook_r1");
    gameplay_.overlay->SaveGame();
    EXPECT_TRUE(log_->Has("was not saved"));
    book->regions[1].texture->SetName("TestBook_r1");
    Load(*book, Style::FreeDrawing, true);
    EXPECT_EQ(Region(0).FilledPixelsCount, saved);
    EXPECT_EQ(Region(1).FilledPixelsCount, 0);
}

struct DamageCase {
    const char* name;
    const char* file;
    const char* content;
};

class ColoringDamagedSaveTest : public ColoringSaveTest, public ::testing::WithParamInterface<DamageCase> {};

// A damaged save is logged and the painting starts blank; none of it is half applied.
TEST_P(ColoringDamagedSaveTest, IsLoggedAndThePaintingStartsBlank) {
    auto book = Book(TwoSquares());
    PaintHalfAndSave(*book);
    {
        std::ofstream(fs::path(Folder()) / GetParam().file, std::ios::binary | std::ios::trunc)
            << GetParam().content;
    }
    Load(*book, Style::FreeDrawing, true);
    EXPECT_EQ(Region(0).FilledPixelsCount, 0);
    EXPECT_EQ(Region(0).MaskTexture()->GetPixel(5, 20).r, 0.0f);
    EXPECT_TRUE(log_->Has("damaged")) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Damage, ColoringDamagedSaveTest,
    ::testing::Values(DamageCase{"NotJson", "data.json", "{\"regionsData\": [tru"},
                      DamageCase{
                          "NegativeCount", "data.json",
                          "{\"regionsData\":[{\"textureName\":\"TestBook_r0\",\"filledPixelCount\":-5}]}"},
                      DamageCase{"MaskNotAPicture", "TestBook_r0.png", "not a picture"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ColoringSaveTest, AMaskOfAnotherSizeIsNotTaken) {
    auto book = Book(TwoSquares());
    PaintHalfAndSave(*book);
    // The save of a bigger region of the same name.
    auto bigger = Book({{0, 0, 60, 50, kRed}, {60, 0, 30, 40, kBlue}});
    Load(*bigger, Style::FreeDrawing, true);
    EXPECT_EQ(Region(0).FilledPixelsCount, 0);
    EXPECT_TRUE(log_->Has("not the region's"));
}

TEST_F(ColoringSaveTest, NoSaveStartsBlankWithoutAWord) {
    auto book = Book(TwoSquares());
    Load(*book, Style::FreeDrawing, true);
    EXPECT_EQ(Region(0).FilledPixelsCount, 0);
    EXPECT_TRUE(log_->lines.empty());
}

// Pausing saves, and drawing goes on afterwards.
TEST_F(ColoringSaveTest, APauseSavesAndTheBrushStillPaints) {
    auto book = Book(TwoSquares());
    Load(*book, Style::FreeDrawing);
    View().SetFillColor(kRed);
    Paint(0, 0.5f);
    platform::Application::SendPause(true);
    platform::Application::SendPause(false);
    EXPECT_TRUE(fs::exists(fs::path(Folder()) / "data.json"));
    EXPECT_TRUE(View().DragHandler()->enabled());
}

}  // namespace
}  // namespace hw::minigames::coloring::testing
