#include <gtest/gtest.h>

#include "tests/game/GameFixture.h"

#include <map>
#include <string>
#include <vector>

#include "events/GraphsActionSystemController.h"
#include "game/GameScenes.h"
#include "game/GlobalLifetimeScope.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Preferences.h"
#include "platform/ui/UiQuery.h"
#include "progression/EnergyController.h"
#include "tutorials/ftue/FtueGuidedStep.h"
#include "ui/popups/PopupManager.h"
#include "ui/tutorial/TutorialFocusWindow.h"
#include "ui/tutorial/TutorialHandView.h"
#include "ui/tutorial/TutorialViewController.h"

using namespace hw;
using namespace hw::platform;

namespace {

using Step = tutorials::FtueGuidedStep;

class FtueInGameTest : public test::GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        StartWithTheFirstTimeSequence();
    }
    static int Index() { return Preferences::Current().GetInt(kFtueStepKey, 0); }
    static events::GraphsActionSystemController& Graphs() {
        return *game::GlobalLifetimeScope::Root()->Resolve<events::GraphsActionSystemController>();
    }
    // Plays on (answering the cards of events and whatever else opens) until the sequence points at a
    // button a tap reaches, or at a world object; empty when it does not within the time.
    std::string NextTarget(double seconds = 120.0) {
        for (double waited = 0; waited < seconds; waited += 0.5) {
            const std::string target = GuideTarget();
            if (!target.empty() && (target.find('/') == std::string::npos || Clickable(target)))
                return target;
            if (target.empty() &&
                (Graphs().IsGraphActive().Value() || ui::PopupManager::Instance()->HasActivePopup().Value()))
                AnswerTopPopup();
            loop.RunFor(0.5);
        }
        return {};
    }
    // The one UI path a tap reaches now, or empty when none or several are.
    static std::vector<std::string> ClickablePaths() {
        std::vector<std::string> paths;
        for (const UiNodeInfo& node : UiQuery::VisibleNodes())
            if (node.clickable) paths.push_back(node.path);
        return paths;
    }
};

// A new game plays the thirteen steps in order: each points at the one thing to press, the saved index
// goes up by one after each, the first event is free and room buying opens at the room step.
TEST_F(FtueInGameTest, AFreshGamePlaysTheThirteenStepsInOrder) {
    ASSERT_TRUE(game::StartGame());
    std::map<int, std::vector<std::string>> pointed;  // step index -> what it pointed at
    std::vector<int> indices{Index()};
    bool freeChecked = false;
    for (int guard = 0; guard < 200 && Index() < kFtueSteps; ++guard) {
        const std::string target = NextTarget();
        if (target.empty()) break;
        const int index = Index();
        pointed[index].push_back(target);
        if (ui::TutorialFocusWindow* focus = ui::TutorialFocusWindow::Instance();
            focus && focus->IsActive()) {
            // Only the focused button takes a tap (or, tap to continue, the window's own tap area).
            EXPECT_EQ(ClickablePaths(), std::vector<std::string>{target}) << "step " << index;
        } else if (target.find('/') != std::string::npos) {
            // The hand over it, or the mirrored hand under it where the space above is taken.
            const Transform* at = &UiQuery::Find(target)->transform();
            bool pointing = false;
            for (ui::TutorialHandView* hand : {ui::TutorialViewController::TutorialHandView(),
                                               ui::TutorialViewController::TutorialHandReversedView()})
                pointing = pointing || (hand && hand->gameObject().activeSelf() && hand->Point() == at);
            EXPECT_TRUE(pointing) << "step " << index << ": " << target;
        }
        if (index == 2 && !freeChecked) {
            freeChecked = true;
            EXPECT_EQ(progression::EnergyController::Instance()->StoryCost(), 0) << "the first event is free";
        }
        if (target.find('/') == std::string::npos) {
            // The room step's hand on the ground button: the player leaves it be, and it ends by itself.
            EXPECT_EQ(Preferences::Current().GetInt("RoomsBuildingUnlocked", 0), 1);
            loop.RunUntil([&] { return Index() > index; }, Step::kFreeHouseSeconds);
        } else {
            UiQuery::Find(target)->GetComponent<Button>()->Click();
            loop.RunFor(1.0);
        }
        if (Index() != indices.back()) indices.push_back(Index());
    }
    EXPECT_EQ(Index(), kFtueSteps);
    // Saved after each step, never skipping one the player was pointed through.
    for (std::size_t i = 1; i < indices.size(); ++i) EXPECT_GT(indices[i], indices[i - 1]) << i;

    const std::map<int, std::string> names = {{1, "TutorialFocusWindow/Tap"}, {2, Step::kEventButton},
                                              {4, Step::kTrophyRoadButton},   {5, Step::kTrophyRoadClose},
                                              {6, Step::kEventButton},        {9, Step::kEventButton},
                                              {11, Step::kTrophyRoadButton}};
    for (const auto& [index, name] : names) {
        ASSERT_TRUE(pointed.contains(index)) << "step " << index << " pointed at nothing";
        EXPECT_EQ(pointed[index].front(), name) << "step " << index;
    }
    // The job center is the first point of the road: step 11 has it claimed, and the last step points at
    // the work button it opens.
    ASSERT_TRUE(pointed.contains(12)) << "step 12 pointed at nothing";
    EXPECT_EQ(pointed[12].front(), Step::kWorkButton);
    for (int index : {3, 8, 10}) {
        ASSERT_TRUE(pointed.contains(index)) << "step " << index << " pointed at nothing";
        EXPECT_EQ(pointed[index].front().rfind("GameScreen/StoryGoals/", 0), 0u) << pointed[index].front();
    }
}

}  // namespace
