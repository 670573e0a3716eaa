#include "minigames/shell/GameSelector.h"
#include "minigames/shell/MinigameWidgets.h"
#include "platform/runtime/Log.h"
#include "platform/ui/Text.h"
#include "tests/minigames/MiniGameSceneFixture.h"

namespace hw::minigames::testing {
namespace {

constexpr int kBook = 4;  // the coloring book runs no countdown of its own

struct TimeCase {
    int seconds;
    const char* shown;
};

class TimerTextTest : public MiniGameSceneTest, public ::testing::WithParamInterface<TimeCase> {};

// Whole minutes, then the seconds with two digits; a negative time leaves the text as it was.
TEST_P(TimerTextTest, ShowsMinutesAndTwoDigitSeconds) {
    Open(kBook);
    Manager().SetTime(42);
    Manager().SetTime(GetParam().seconds);
    EXPECT_EQ(Manager().timer->text(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Times, TimerTextTest,
                         ::testing::Values(TimeCase{65, "1:05"}, TimeCase{600, "10:00"}, TimeCase{9, "0:09"},
                                           TimeCase{0, "0:00"}, TimeCase{-3, "0:42"}));

// The countdown takes a second per second of game time (one countdown however often it is started),
// holds while the hint panel is open, and loses once at 0.
TEST_F(MiniGameSceneTest, TheCountdownLosesOnceAtZeroAndHoldsWithTheHint) {
    Open(kBook);
    Manager().SetTime(5);
    Manager().StartTimer();
    Manager().StartTimer();
    RunFor(2.05);
    EXPECT_EQ(Manager().timeRemaining, 3);
    auto& hint = Game<MinigameHint>(true);  // a game's hint: here the cooking one
    hint.ShowHint();
    RunFor(10);
    EXPECT_EQ(Manager().timeRemaining, 3);
    hint.HideHint();
    RunFor(3.1);
    EXPECT_EQ(Manager().timeRemaining, 0);
    EXPECT_EQ(Manager().timer->text(), "0:00");
    EXPECT_TRUE(LoseShown());
    EXPECT_FALSE(Manager()._timerParent->activeSelf());
    EXPECT_TRUE(Manager()._inputBlocker->activeSelf());
}

// A game ends once: a win after the lose does not show or count, nor a lose after the win.
TEST_F(MiniGameSceneTest, AGameEndsOnceByItsFirstWinOrLose) {
    Open(kBook);
    Manager().Lose(0);
    Manager().Win(0);
    RunFor(0.5);
    EXPECT_TRUE(LoseShown());
    EXPECT_FALSE(WinShown());

    Open(kBook);
    Manager().SetTime(1);
    Manager().StartTimer();
    Manager().Win(0.5f);
    RunFor(2);
    EXPECT_TRUE(WinShown());
    EXPECT_FALSE(LoseShown());
}

// A stored game index out of range shows the first game, and says so.
TEST_F(MiniGameSceneTest, AnIndexOutOfRangeShowsTheFirstGame) {
    auto lines = std::make_shared<std::vector<std::string>>();
    struct Sink : platform::ILogSink {
        std::shared_ptr<std::vector<std::string>> lines;
        void Write(const platform::LogEntry& e) override { lines->push_back(e.message); }
    };
    auto sink = std::make_shared<Sink>();
    sink->lines = lines;
    platform::Log::AddSink(sink);
    Open(17);
    platform::Log::RemoveSink(sink);
    EXPECT_EQ(Game<GameSelector>().ShownIndex(), 0);
    EXPECT_TRUE(Shown("MiniGames/CookingGame"));
    bool said = false;
    for (const auto& line : *lines)
        said = said || line.find("\"MinigmaeIndex\" holds 17") != std::string::npos;
    EXPECT_TRUE(said);
}

// A tab stores the game and starts the scene over on it; Exit goes to the house scene.
TEST_F(MiniGameSceneTest, ATabStartsTheSceneOverOnItsGameAndExitLeaves) {
    Open(kBook);
    Manager().SetTime(30);
    Click("MiniGames/Hud/Bar/Tab2");
    loop_.RunFrames(3);
    EXPECT_EQ(Stored("MinigmaeIndex"), 2);
    EXPECT_TRUE(Shown("MiniGames/NamingGame"));
    EXPECT_FALSE(Shown("MiniGames/ColoringBook"));
    Click("MiniGames/Hud/Bar/Exit");
    loop_.RunFrames(3);
    EXPECT_EQ(platform::SceneManager::ActiveScene().name(), "Game");
}

}  // namespace
}  // namespace hw::minigames::testing
