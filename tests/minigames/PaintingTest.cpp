#include "minigames/coloring/data/IColoringBookData.h"
#include "minigames/coloring/data/IRegionData.h"
#include "minigames/coloring/gameplay/ColoringBookView.h"
#include "minigames/painting/ColorByNumbers.h"
#include "platform/ui/Text.h"
#include "tests/minigames/MiniGameSceneFixture.h"

namespace hw::minigames::testing {
namespace {

constexpr int kPainting = 3;

class PaintingTest : public MiniGameSceneTest {
  protected:
    coloring::ColoringBookView& View() { return Game<coloring::ColoringBookView>(); }
    void FillRegion(coloring::RegionDataView& region) {
        region.TryColor(region.RegionData()->MainColor(), coloring::RegionDataView::ClearMaskAnimation::None,
                        {});
    }
};

// The level's painting comes in blank a tenth of a second after the game starts, with its countdown;
// filling every region wins once and raises the level.
TEST_F(PaintingTest, TheLevelsPaintingStartsBlankWithItsCountdownAndWinsWhenFull) {
    Open(kPainting);
    EXPECT_EQ(View().ColoringBookData(), nullptr);
    RunFor(0.1);
    ASSERT_NE(View().ColoringBookData(), nullptr);
    EXPECT_EQ(View().ColoringBookData()->Name(), "SunnyHouse");
    EXPECT_EQ(View().CompletePercent(), 0.0f);
    EXPECT_EQ(Manager().timer->text(), "1:30");
    EXPECT_TRUE(Manager().TimerActive());
    for (auto* region : View().Regions()) FillRegion(*region);
    RunFor(0.5);
    EXPECT_EQ(View().CompletePercent(), 1.0f);
    EXPECT_TRUE(WinShown());
    EXPECT_EQ(Stored(ColorByNumbers::kLevelKey), 1);
    // The countdown goes on behind the win, and loses nothing.
    RunFor(100);
    EXPECT_FALSE(LoseShown());
    EXPECT_EQ(Stored(ColorByNumbers::kLevelKey), 1);
}

// The countdown's end loses and stores nothing.
TEST_F(PaintingTest, TheCountdownsEndLosesAndStoresNothing) {
    Open(kPainting);
    RunFor(0.1);
    Manager().SetTime(2);
    FillRegion(*View().Regions().front());
    RunFor(2.5);
    EXPECT_TRUE(LoseShown());
    EXPECT_FALSE(platform::Preferences::Current().HasKey(ColorByNumbers::kLevelKey));
}

}  // namespace
}  // namespace hw::minigames::testing
