#include "minigames/exercise/EventCard.h"
#include "minigames/exercise/QuickTimeButton.h"
#include "minigames/exercise/QuickTimeEvent.h"
#include "tests/minigames/MiniGameSceneFixture.h"

namespace hw::minigames::testing {
namespace {

constexpr int kExercise = 1;

class ExerciseTest : public MiniGameSceneTest {
  protected:
    // One level: `cards` cards of two poses, 1.5 s apart, at 400 units a second.
    void OpenLevel(int cards, int misses) {
        Open(kExercise, [&] {
            auto up = std::make_shared<QuickTimeEventSO>(
                QuickTimeEventSO{"up", "up_card", {"Up", 0.5f, false}, {}});
            auto down = std::make_shared<QuickTimeEventSO>(
                QuickTimeEventSO{"down", "down_card", {"Down", 0.5f, false}, {}});
            QuickTimeLevelData level;
            level._missesToFail = misses;
            level._poseAmount = 2;
            level._scrollSpeed = 400;
            level._thisLevelData = {up, down};
            for (int i = 0; i < cards; ++i)
                level._levelTimeline.push_back({false, i % 2 ? down : up, 1.5f, false});
            Game<QuickTimeEvent>()._levels = {level};
        });
    }
    QuickTimeEvent& Exercise() { return Game<QuickTimeEvent>(); }
    float FirstX() { return Exercise().CurrentEvents().front()->transform().localPosition().x; }
    // The pose button of the first card (true) or the other one.
    void Press(bool rightPose) {
        int key = Exercise().CurrentEvents().front()->Index();
        for (QuickTimeButton* button : Exercise()._buttons)
            if (button->gameObject().activeSelf() && (button->Index() == key) == rightPose) {
                button->SelectAction();
                return;
            }
    }
    // Until the first card is inside the hit window.
    void WaitForTheWindow() {
        while (FirstX() > Exercise()._hitRange.y - 20) loop_.RunFrames(1);
    }
};

// The right pose inside the window hits the card; the right pose too early, or another pose inside the
// window, does nothing and costs no miss.
TEST_F(ExerciseTest, OnlyTheRightPoseInsideTheWindowHits) {
    OpenLevel(2, 3);
    Press(true);  // the card is still far right
    WaitForTheWindow();
    Press(false);
    EXPECT_EQ(Exercise().CurrentScore(), 0);
    EXPECT_EQ(Exercise().MissesLeft(), 3);
    Press(true);
    EXPECT_EQ(Exercise().CurrentScore(), 1);
    EXPECT_EQ(Exercise().CurrentEvents().size(), 1u);
}

// Every card hit wins and raises the level; after the last level the stored value still goes one up.
TEST_F(ExerciseTest, HittingEveryCardWinsAndRaisesTheLevel) {
    platform::Preferences::Current().SetInt(QuickTimeEvent::kLevelKey, 3);
    OpenLevel(2, 3);
    for (int i = 0; i < 2; ++i) {
        WaitForTheWindow();
        Press(true);
    }
    RunFor(3);
    EXPECT_TRUE(WinShown());
    EXPECT_EQ(Stored(QuickTimeEvent::kLevelKey), 1);
}

// Cards that slip past cost a miss each; the last allowed miss loses and stores nothing, while missing
// the last card with misses to spare still wins.
TEST_F(ExerciseTest, MissesUpToTheLimitLose) {
    OpenLevel(3, 2);
    RunFor(8);
    EXPECT_EQ(Exercise().MissesLeft(), 0);
    EXPECT_TRUE(LoseShown());
    EXPECT_FALSE(platform::Preferences::Current().HasKey(QuickTimeEvent::kLevelKey));

    OpenLevel(2, 2);
    WaitForTheWindow();
    Press(true);
    RunFor(6);
    EXPECT_EQ(Exercise().MissesLeft(), 1);
    EXPECT_TRUE(WinShown());
}

}  // namespace
}  // namespace hw::minigames::testing
