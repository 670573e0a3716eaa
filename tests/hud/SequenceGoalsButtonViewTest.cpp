/*
 * Tests when the tutorial hand points at the story goal button. The fixture builds a canvas, a
 * game screen, the hands and the button, with a feature source whose one unlock a test can switch.
 * The hint is given once per process and so lives in static state, which the fixture resets before
 * and after a test. Initialize offers the hint, a tap ends it, and hiding the button in between
 * takes the hand away for a while.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/progression/ITrophyRoadFeatures.h"
#include "hud/SequenceGoalsButtonView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "ui/screens/GameScreen.h"
#include "ui/tutorial/TutorialHandView.h"
#include "ui/tutorial/TutorialViewController.h"

namespace hw::hud {
namespace {

using core::TrophyRoadUnlockFeatureType;

class OpenFeatures final : public core::ITrophyRoadFeatures {
  public:
    bool IsFeatureUnlocked(TrophyRoadUnlockFeatureType feature) const override {
        // Features other than WorkCareer stay locked whatever the flag says.
        return workCareer && feature == TrophyRoadUnlockFeatureType::WorkCareer;
    }
    // The callback is dropped, so the button can learn of an unlock here by asking
    // IsFeatureUnlocked, not by waiting.
    void WaitFeatureUnlock(TrophyRoadUnlockFeatureType, std::function<void()>) override {}
    bool workCareer = false;
};

// The story-goal button on a game screen, with the tutorial hands, as a process that has not shown a goal
// yet.
class SequenceGoalsButtonViewTest : public ::testing::Test {
  protected:
    // The hands are created from canvas_, so canvas_ must stay declared before hands_: members are
    // initialised in the order of their declaration, not in the order written here.
    SequenceGoalsButtonViewTest()
        : canvas_(*platform::UiFactory::CreateCanvas("Screen").rectTransform()),
          hands_(ui::TutorialViewController::Create(canvas_)) {
        auto& screenNode = platform::UiFactory::CreateNode("GameScreen", &canvas_);
        screen_ = &screenNode.gameObject().AddComponent<ui::GameScreen>();
        view_ = &SequenceGoalsButtonView::Build(*screen_);
        view_->SetTrophyRoadFeatures(&features_);
        // Without this, a goal shown by an earlier test would have used up the hint.
        SequenceGoalsButtonView::ResetForTests();
    }
    ~SequenceGoalsButtonViewTest() override {
        // Clears the simulated tap so that it does not carry over into the next test.
        platform::Input::Reset();
        // Takes down the canvas together with everything parented to it, including the screen and
        // its button.
        platform::GameObject::DestroyImmediate(&canvas_.gameObject());
        SequenceGoalsButtonView::ResetForTests();
    }

    static ui::TutorialHandView& Reversed() {
        return *ui::TutorialViewController::TutorialHandReversedView();
    }
    // An active hand is not enough, since it could be pointing elsewhere; its target must be this
    // button's finger point.
    bool HandOnButton() const {
        return Reversed().gameObject().activeSelf() && Reversed().Point() == view_->FTUETutorialFingerPoint;
    }
    // Touches the screen at a fixed point, gives one frame for the touch to be noticed, then waits
    // for the hand to leave. With no hand showing it changes nothing the tests look at.
    void Tap() {
        platform::Input::Tap({100, 100});
        loop_.RunFrames(1);
        loop_.RunFor(1.0);  // the hand's hide animation
    }

    platform::FrameLoop loop_;
    platform::RectTransform& canvas_;
    ui::TutorialViewController& hands_;
    ui::GameScreen* screen_ = nullptr;
    SequenceGoalsButtonView* view_ = nullptr;
    OpenFeatures features_;
};

struct FirstRunCase {
    const char* name;
    bool workCareer;
};

class SequenceGoalsButtonFirstRunTest : public SequenceGoalsButtonViewTest,
                                        public ::testing::WithParamInterface<FirstRunCase> {};

// Once the player can work, the first goal the process shows gets the reversed hand on the button until the
// next touch; later goals never do, whatever opens in between.
TEST_P(SequenceGoalsButtonFirstRunTest, TheHandPointsAtTheFirstGoalOfTheProcessOnly) {
    // With WorkCareer open, goal_0 gets the hand and the tooltip. With it locked, goal_0 gets
    // neither.
    features_.workCareer = GetParam().workCareer;
    view_->Initialize("goal_0", 0);
    loop_.RunFrames(2);
    EXPECT_EQ(HandOnButton(), GetParam().workCareer);
    EXPECT_EQ(view_->HasTooltip(), GetParam().workCareer);
    Tap();
    EXPECT_FALSE(Reversed().gameObject().activeSelf());
    EXPECT_FALSE(view_->HasTooltip());

    // The locked case now unlocks before goal_1, and still no hand appears: goal_0 was the first
    // goal shown and used up the chance.
    features_.workCareer = true;
    view_->Initialize("goal_1", 0.2f);
    loop_.RunFrames(2);
    EXPECT_FALSE(Reversed().gameObject().activeSelf()) << "once in the process";
}

INSTANTIATE_TEST_SUITE_P(Features, SequenceGoalsButtonFirstRunTest,
                         ::testing::Values(FirstRunCase{"WorkCareerOpen", true},
                                           FirstRunCase{"WorkCareerLocked", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// While the hint holds, hiding the button takes the hand with it and showing it brings the hand back.
TEST_F(SequenceGoalsButtonViewTest, TheHandGoesAndComesWithTheButtonWhileTheHintHolds) {
    features_.workCareer = true;
    view_->Initialize("goal_0", 0);
    loop_.RunFrames(2);
    ASSERT_TRUE(HandOnButton());
    view_->Hide(true, {});
    // Leaves time for the hand's own hide animation before checking that it is gone.
    loop_.RunFor(1.0);
    EXPECT_FALSE(Reversed().gameObject().activeSelf());
    view_->Show(true, {});
    loop_.RunFrames(2);
    EXPECT_TRUE(HandOnButton());
    // The tap ends the hint, so the same hide and show round that brought the hand back above must
    // now leave it hidden.
    Tap();
    view_->Hide(true, {});
    view_->Show(true, {});
    loop_.RunFrames(2);
    EXPECT_FALSE(Reversed().gameObject().activeSelf()) << "the hint is over";
}

}  // namespace
}  // namespace hw::hud
