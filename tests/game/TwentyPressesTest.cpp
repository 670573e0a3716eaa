#include <gtest/gtest.h>

#include "tests/game/GameFixture.h"

#include <string>

#include "core/loading/LoadingSessionIntent.h"
#include "events/GraphsActionSystemController.h"
#include "game/GameScenes.h"
#include "game/GlobalLifetimeScope.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiQuery.h"
#include "progression/EnergyController.h"

using namespace hw;
using namespace hw::platform;

namespace {

// Plays the game as a player who presses Go again and again and answers whatever shows.
class TwentyPressesTest : public test::GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        // Enough energy for every press; a saved count above the maximum is kept.
        Preferences::Current().SetInt(progression::EnergyController::kEnergyCountKey, 200);
    }
    std::int32_t Energy() {
        return game::GlobalLifetimeScope::Root()->Resolve<progression::EnergyController>()->Energy().Value();
    }

    ScopedLogCapture log;
};

}  // namespace

TEST_F(TwentyPressesTest, EveryPressEndsWithTheHudBackAndOnlyPlayedEventsCostEnergy) {
    ASSERT_TRUE(game::StartGame());
    auto graphs = game::GlobalLifetimeScope::Root()->Resolve<events::GraphsActionSystemController>();
    int played = 0;
    for (int press = 1; press <= 20; ++press) {
        SCOPED_TRACE("press " + std::to_string(press));
        Button* go = nullptr;
        ASSERT_TRUE(loop.RunUntil([&] { return (go = GoButton()) != nullptr; }, 40.0))
            << "the Go button never took taps again";
        const std::int32_t before = Energy();
        EXPECT_TRUE(go->Click());
        // The press first plays the button's feedback, then looks for an event.
        loop.RunUntil([&] { return graphs->IsGraphActive().Value(); }, 2.0);
        if (!graphs->IsGraphActive().Value()) {
            EXPECT_EQ(Energy(), before) << "a press that played nothing spent energy";
            continue;
        }
        ++played;
        // Past the first-time sequence every event costs its energy.
        EXPECT_EQ(Energy(), before - 5);
        // Answer at most twice a second until the event lets go; an event left running with nothing to
        // press fails here instead of hanging.
        std::string last;
        bool ended = false;
        for (int tries = 0; tries < 240 && !ended; ++tries) {
            loop.RunFor(0.5);
            if (graphs->IsGraphActive().Value()) {
                const std::string clicked = AnswerTopPopup();
                if (!clicked.empty()) last = clicked;
            }
            ended = !graphs->IsGraphActive().Value();
        }
        ASSERT_TRUE(ended) << "the event kept running; last click: " << last;
    }
    EXPECT_EQ(played, 20);  // one person in the house: every step of the day has an event for them
    EXPECT_FALSE(log.Contains("[Task] Unhandled exception"));
}
