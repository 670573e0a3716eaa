/*
 * Steps the tween components through simulated time in frames of 1/32 s and checks positions,
 * scales and callbacks at chosen moments. The fixture can build a room of three items with an
 * AppearTweenController, whose cascade is played, reversed, delayed, stopped or scrubbed. The
 * remaining tests build their own objects for ATweenController, the scale and translate tweens and
 * ScalePuncher. PlayTween sets the start state at once and time then passes through Run, so a
 * check made before the first Run sees the hidden pose.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/utils/ATweenController.h"
#include "core/utils/ATweenScale.h"
#include "core/utils/ATweenTranslate.h"
#include "core/utils/AppearTweenController.h"
#include "core/utils/ScalePuncher.h"
#include "platform/engine/AnimationCurve.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Log.h"

namespace hw::core {
namespace {

using platform::AnimationCurve;
using platform::GameObject;
using platform::Transform;
using platform::Vector3;

// Binary fractions, so frame sums land exactly on the times the tests name.
constexpr float kFrame = 0.03125f;

// A curve that goes past its end value before it settles.
AnimationCurve Overshoot() {
    return AnimationCurve({{0, 0}, {0.5f, 1.5f}, {1, 1}});
}

class AppearTweensTest : public ::testing::Test {
  protected:
    // An object with three children at rest at x = 1, 2, 3 and scale 1.
    AppearTweenController& MakeAppear() {
        GameObject& root = GameObject::Create("Room");
        for (int i = 0; i < 3; ++i) {
            Transform& child = GameObject::Create("Item" + std::to_string(i), &root.transform()).transform();
            child.SetLocalPosition({static_cast<float>(i + 1), 0, 0});
            children_.push_back(&child);
        }
        // Added once the children exist; the controller then reports three records, one for each
        // child.
        auto& appear = root.AddComponent<AppearTweenController>();
        appear.startOffset = {0, 5, 0};
        appear.startScale = {0, 0, 0};
        // An interval of 0.125 s and a duration of 0.25 s: the items run from 0 to 0.25 s, 0.125
        // to 0.375 s and 0.25 to 0.5 s.
        appear.SetupSettings(0.125f, 0.25f);
        return appear;
    }
    // The comparison is exact, so a finished tween must land on its end values and not just near
    // them. An item part-way through is neither AtRest nor Hidden.
    bool AtRest(int i) const {
        return children_[i]->localPosition() == Vector3{static_cast<float>(i + 1), 0, 0} &&
               children_[i]->localScale() == Vector3{1, 1, 1};
    }
    bool Hidden(int i) const {
        // The rest position plus startOffset, at startScale.
        return children_[i]->localPosition() == Vector3{static_cast<float>(i + 1), 5, 0} &&
               children_[i]->localScale() == Vector3{0, 0, 0};
    }
    void Run(double seconds) { loop_.RunFor(seconds, kFrame); }

    platform::FrameLoop loop_;
    platform::ScopedLogCapture log_;
    std::vector<Transform*> children_;
};

TEST_F(AppearTweensTest, ItemsStartOneIntervalApartAndTheCallbacksRunOnceAtTheEnd) {
    AppearTweenController& appear = MakeAppear();
    EXPECT_EQ(appear.GetTweenDataCount(), 3);
    int completed = 0;
    std::vector<Vector3> landed;
    // The first callback belongs to the whole play; the second runs once for each item and is
    // given the place where it landed.
    appear.PlayTween([&] { ++completed; }, [&](Vector3 at) { landed.push_back(at); });
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Hidden(i)) << i;

    Run(0.125);  // the first item is half-way, the second just starting, the third waiting
    EXPECT_GT(children_[0]->localScale().x, 0.0f);
    EXPECT_LT(children_[0]->localScale().x, 1.0f);
    EXPECT_TRUE(Hidden(2));
    // Now at 0.375 s: the first item ended at 0.25 s and the third is half-way.
    Run(0.25);
    EXPECT_TRUE(AtRest(0));
    EXPECT_FALSE(AtRest(2));
    EXPECT_EQ(completed, 0);
    Run(0.125);  // 0.5 s: the third item (from 0.25 s for 0.25 s) has landed
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(AtRest(i)) << i;
    EXPECT_EQ(completed, 1);
    ASSERT_EQ(landed.size(), 3u);
    EXPECT_EQ(landed.back(), (Vector3{3, 0, 0}));
    // Runs on well past the end, so that a second call of the callback would show.
    Run(1.0);
    EXPECT_EQ(completed, 1);
}

TEST_F(AppearTweensTest, APlayDelayHoldsTheCascadeButTheStartStateIsSetAtOnce) {
    AppearTweenController& appear = MakeAppear();
    appear.PlayTween(nullptr, nullptr, false, 0.5f);
    EXPECT_TRUE(Hidden(0));
    Run(0.5);
    EXPECT_TRUE(Hidden(0));
    // 0.75 s less the 0.5 s delay leaves 0.25 s, just the first item's duration.
    Run(0.25);
    EXPECT_TRUE(AtRest(0));
}

TEST_F(AppearTweensTest, ASecondPlayStopsTheFirstAndBothCallbacksRunWhenItEnds) {
    AppearTweenController& appear = MakeAppear();
    int first = 0, second = 0;
    appear.PlayTween([&] { ++first; });
    Run(0.25);
    // Cuts the first play off at 0.25 s. Its callback is neither dropped nor run at the cut: it
    // waits and runs with the second one when the reverse play, 0.5 s long, has ended.
    appear.PlayReverse([&] { ++second; });
    Run(0.25);
    EXPECT_EQ(first, 0);
    Run(0.5);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Hidden(i)) << i;
}

TEST_F(AppearTweensTest, DisablingStopsThePlayAndDropsItsCallbacks) {
    AppearTweenController& appear = MakeAppear();
    int completed = 0;
    appear.PlayTween([&] { ++completed; });
    appear.gameObject().SetActive(false);
    appear.gameObject().SetActive(true);
    Run(1.0);
    EXPECT_EQ(completed, 0);
    // A callback still held from the stopped play would run at the end of this one, as it does
    // when one play replaces another, so the count must stay 0 here too.
    appear.PlayTween();
    Run(1.0);
    EXPECT_EQ(completed, 0);
}

struct ProgressCase {
    // A fraction of the whole cascade, not seconds. An item with false in both arrays is under way
    // at that point.
    float t;
    bool hidden[3];
    bool atRest[3];
};

// Brings the fixture and the parameter together, so the cases can use MakeAppear as well as
// GetParam.
class AppearProgressTest : public AppearTweensTest, public ::testing::WithParamInterface<ProgressCase> {};

// Scrubbing: the cascade spans the last delay plus one duration (0.5 s here).
TEST_P(AppearProgressTest, SetProgressPutsEachItemAtItsPointOfTheCascade) {
    AppearTweenController& appear = MakeAppear();
    appear.SetProgress(GetParam().t);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Hidden(i), GetParam().hidden[i]) << i;
        EXPECT_EQ(AtRest(i), GetParam().atRest[i]) << i;
    }
}

// The middle case stands at 0.5 * 0.5 = 0.25 s: the first item has ended, the second is at (0.25 -
// 0.125) / 0.25 = half, and the third is about to start.
INSTANTIATE_TEST_SUITE_P(Points, AppearProgressTest,
                         ::testing::Values(ProgressCase{0, {true, true, true}, {false, false, false}},
                                           ProgressCase{0.5f, {false, false, true}, {true, false, false}},
                                           ProgressCase{1, {false, false, false}, {true, true, true}}));

TEST_F(AppearTweensTest, ScrubbingClampsAnOvershootingCurveAndSkipsAMissingItem) {
    AppearTweenController& appear = MakeAppear();
    appear.SetupSettings(0.125f, 0.25f, {0, 5, 0}, Overshoot(), {0, 0, 0}, Overshoot(), false);
    // An empty record between the first and second items; the scrub has to report it instead of
    // reading through it.
    appear.tweenData.insert(appear.tweenData.begin() + 1, nullptr);
    // 0.3 * 0.5 = 0.15 s puts the first item at 0.15 / 0.25 = 0.6, where the curve is above 1.
    // Unclamped, the scale would pass 1 and y would drop below 0.
    appear.SetProgress(0.3f);
    EXPECT_TRUE(log_.ContainsExactly("Error tween data or tween itself is null!"));
    EXPECT_LE(children_[0]->localScale().x, 1.0f);
    EXPECT_GE(children_[0]->localPosition().y, 0.0f);
}

TEST_F(AppearTweensTest, AnItemWithoutMovementOnlyScales) {
    AppearTweenController& appear = MakeAppear();
    // Movement is switched off on the single record: this item starts in its resting place, while
    // its scale still starts from 0.
    appear.GetTweenData()[1]->enableMovement = false;
    appear.PlayTween();
    EXPECT_EQ(children_[1]->localPosition(), (Vector3{2, 0, 0}));
    EXPECT_EQ(children_[1]->localScale(), (Vector3{0, 0, 0}));
    Run(0.125);
    EXPECT_EQ(children_[1]->localScale(), (Vector3{0, 0, 0}));  // its own delay has only just come
    // 0.375 s in all, which is this item's delay of 0.125 s plus its duration of 0.25 s.
    Run(0.25);
    EXPECT_EQ(children_[1]->localPosition(), (Vector3{2, 0, 0}));
    EXPECT_EQ(children_[1]->localScale(), (Vector3{1, 1, 1}));
}

TEST_F(AppearTweensTest, TheControllerAnnouncesEachRecordOnceAsItsDelayPasses) {
    GameObject& root = GameObject::Create("Panel");
    auto& grow = root.AddComponent<ATweenScale>();
    grow.target = &GameObject::Create("A", &root.transform()).transform();
    auto& slide = root.AddComponent<ATweenTranslate>();
    slide.target = &GameObject::Create("B", &root.transform()).transform();
    slide.endPosition = {10, 0, 0};
    auto& controller = root.AddComponent<ATweenController>();
    controller.totalDuration = 1;
    // Each record holds a tween, its duration and its delay, so the scale runs from 0 to 0.5 s and
    // the move from 0.5 to 1 s.
    controller.tweensData = {{&grow, 0.5f, 0}, {&slide, 0.5f, 0.5f}};
    std::vector<int> announced;
    bool done = false;
    controller.Simulate([&] { done = true; }, [&](int index) { announced.push_back(index); });
    // Simulate applies the start state itself, but even a record with no delay is announced no
    // sooner than the first frame.
    EXPECT_EQ(grow.target->localScale(), (Vector3{0, 0, 0}));
    EXPECT_TRUE(announced.empty());
    Run(kFrame);
    EXPECT_EQ(announced, (std::vector<int>{0}));
    // One frame past 0.5 s: the scale has ended and the second record's delay has gone by.
    Run(0.5);
    EXPECT_EQ(announced, (std::vector<int>{0, 1}));
    EXPECT_EQ(grow.target->localScale(), (Vector3{1, 1, 1}));
    Run(0.5);
    EXPECT_TRUE(done);
    EXPECT_EQ(slide.target->localPosition(), (Vector3{10, 0, 0}));
    EXPECT_EQ(announced.size(), 2u);
}

TEST_F(AppearTweensTest, TranslateStaysBetweenItsEndsWhileScaleOvershoots) {
    GameObject& root = GameObject::Create("Panel");
    auto& grow = root.AddComponent<ATweenScale>();
    grow.target = &root.transform();
    auto& slide = root.AddComponent<ATweenTranslate>();
    slide.target = &GameObject::Create("B", &root.transform()).transform();
    slide.endPosition = {10, 0, 0};
    for (ABaseTween* tween : {static_cast<ABaseTween*>(&grow), static_cast<ABaseTween*>(&slide)}) {
        // Both tweens get the same curve value, 1.5 at time 0.5. The scale takes it as it is,
        // while the move stops at its end of 10 instead of going on to 15. The moved object's
        // parent is scaled by then, which does not touch its local position.
        tween->SetCurve(Overshoot());
        tween->Process(0.5f);
    }
    EXPECT_FLOAT_EQ(grow.target->localScale().x, 1.5f);
    EXPECT_FLOAT_EQ(slide.target->localPosition().x, 10.0f);

    // Without a target, Process logs the name of the object that owns the tween.
    grow.target = nullptr;
    grow.Process(0.5f);
    EXPECT_TRUE(log_.ContainsExactly("Target for tween is null! Panel"));
}

// Three children, 0.5 s apart, no delay: the third at 0.5 s, the second at 1 s, the first at 1.5 s, and
// the next cycle from 1.7 s.
TEST_F(AppearTweensTest, ThePuncherPulsesTheChildrenInTurnAndStartsAgain) {
    GameObject& root = GameObject::Create("Buttons");
    // Kept inactive while it is built, so the children and the interval are in place before the
    // puncher first becomes active.
    root.SetActive(false);
    std::vector<Transform*> kids;
    for (int i = 0; i < 3; ++i)
        kids.push_back(&GameObject::Create("K" + std::to_string(i), &root.transform()).transform());
    auto& puncher = root.AddComponent<ScalePuncher>();
    puncher.interval = 0.5f;
    root.SetActive(true);
    // Any scale other than exactly 1 counts as a pulse, so a child has to return fully to rest
    // before its pulse is seen as over.
    auto punched = [&](int i) { return kids[i]->localScale() != Vector3{1, 1, 1}; };

    // Samples two frames after the punch is due, when the scale has had time to leave 1. The turn
    // goes from the last child to the first.
    Run(0.5 + 0.0625);
    EXPECT_TRUE(punched(2));
    EXPECT_FALSE(punched(1));
    EXPECT_FALSE(punched(0));
    Run(0.5);
    EXPECT_FALSE(punched(2));
    EXPECT_TRUE(punched(1));
    Run(0.5);  // 1.5625 s
    EXPECT_TRUE(punched(0));
    Run(0.5);  // 2.0625 s: the second cycle is 0.3625 s old, nothing punched yet
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(punched(i)) << i;
    Run(0.25);  // 2.3125 s: the second cycle's first punch (at 1.7 + 0.5 s)
    EXPECT_TRUE(punched(2));
}

}  // namespace
}  // namespace hw::core
