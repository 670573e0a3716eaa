/*
 * Checks the engine's animation parts: curves and gradients as plain functions of time, then the
 * state machine and the clip player under a frame loop. The loop is stepped by 0.25 s, which
 * binary floating point holds exactly, so states and clips end on a precise frame and times can be
 * compared closely. A state machine moves by triggers or when a state's length has passed, while
 * the clip player reports an end through a callback set on the state that Play returns.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Animator.h"
#include "platform/engine/ClipPlayer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Gradient.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Log.h"

namespace hw::platform {
namespace {

// --- Curves and gradients ---

TEST(AnimationCurveTest, EvaluatesHermiteSegmentsAndClampsOutside) {
    // The outer keys leave out the tangent that no segment uses. Between the first two keys both
    // slopes are 0, so the value is 3t² - 2t³, which at 0.25 is 0.1875 - 0.03125 = 0.15625.
    // Between the next two the slopes equal the rise of 2 per unit, so the curve is a straight
    // line and gives 2 at 1.5.
    auto curve = AnimationCurve::FromJson(nlohmann::json::parse(R"([
        {"time": 0, "value": 0, "outTangent": 0},
        {"time": 1, "value": 1, "inTangent": 0, "outTangent": 2},
        {"time": 2, "value": 3, "inTangent": 2}
    ])"));
    ASSERT_EQ(curve.length(), 3);
    struct Case {
        float t, expected;
    } cases[] = {{-1, 0}, {0, 0}, {0.25f, 0.15625f}, {0.5f, 0.5f}, {1, 1}, {1.5f, 2}, {2, 3}, {9, 3}};
    for (auto c : cases) EXPECT_NEAR(curve.Evaluate(c.t), c.expected, 1e-5) << "t=" << c.t;

    EXPECT_FLOAT_EQ(AnimationCurve::Linear(0, 1, 1, 0).Evaluate(0.25f), 0.75f);
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.5f), 0);
    // This is a JSON string, not text to be parsed. Input that is no list of keys gives an empty
    // curve instead of an exception.
    EXPECT_EQ(AnimationCurve::FromJson(nlohmann::json("nope")).length(), 0);
    // An infinite tangent holds the left key until the next one.
    AnimationCurve step({{0, 1, 0, INFINITY}, {1, 5, 0, 0}});
    // An infinite slope in the Hermite formula would not give a finite value, so a step has to be
    // handled as a case of its own.
    EXPECT_FLOAT_EQ(step.Evaluate(0.99f), 1);
}

TEST(GradientTest, BlendsColourAndAlphaKeysSeparately) {
    // Colour keys lie at 0 and 1, alpha keys at 0 and 0.5. At 0.25 the colour is a quarter of the
    // way and the alpha half of the way, hence 0.75 red, 0.25 blue and 0.5 alpha.
    Gradient g({{Color{1, 0, 0}, 0}, {Color{0, 0, 1}, 1}}, {{1, 0}, {0, 0.5f}});
    Color mid = g.Evaluate(0.25f);
    EXPECT_FLOAT_EQ(mid.r, 0.75f);
    EXPECT_FLOAT_EQ(mid.b, 0.25f);
    EXPECT_FLOAT_EQ(mid.a, 0.5f);
    EXPECT_FLOAT_EQ(g.Evaluate(0.9f).a, 0);  // after the last key it holds
    EXPECT_EQ(Gradient().Evaluate(0.3f), Color::White());

    // In fixed mode nothing is blended, and a time takes the colour of the next key: 0.6 gives the
    // one at 1, and 0.2 the one at 0.5. Colours may be written as a list or an object, and alpha
    // is 1 when left out.
    auto fixed = Gradient::FromJson(nlohmann::json::parse(R"({"mode": "Fixed",
        "colorKeys": [{"color": [1, 0, 0], "time": 0.5}, {"color": {"r": 0, "g": 1, "b": 0}, "time": 1}]})"));
    EXPECT_EQ(fixed.Evaluate(0.6f), (Color{0, 1, 0, 1}));
    EXPECT_EQ(fixed.Evaluate(0.2f), (Color{1, 0, 0, 1}));
}

// --- Animator ---

class AnimatorTest : public ::testing::Test {
  protected:
    // The first state listed is the one it starts in. A state with "next" hands over when its
    // length has passed, and a transition without "from" applies in any state. The entry without a
    // name is there to show that a bad state does not spoil the rest.
    void SetUp() override {
        animator_ = &GameObject::Create("Truck").AddComponent<Animator>();
        animator_->LoadFromJson(nlohmann::json::parse(R"({
            "states": [{"name": "Idle", "length": 1, "loop": true},
                       {"name": "Delivery", "length": 2, "next": "Return"},
                       {"name": "Return", "length": 1.5, "next": "Idle"},
                       {"bad": true}],
            "transitions": [{"from": "Idle", "trigger": "Delivery", "to": "Delivery"},
                            {"trigger": "Idle", "to": "Idle"}]
        })"));
    }
    FrameLoop loop_;
    Animator* animator_ = nullptr;
};

TEST_F(AnimatorTest, TriggersMoveBetweenStatesAndAreRecorded) {
    EXPECT_EQ(animator_->CurrentState(), "Idle");
    animator_->SetTrigger("Delivery");
    EXPECT_EQ(animator_->CurrentState(), "Delivery");
    EXPECT_FLOAT_EQ(animator_->CurrentStateLength(), 2);
    EXPECT_FALSE(animator_->IsTriggerSet("Delivery"));  // used up by the transition

    animator_->SetTrigger("Delivery");  // no transition from Delivery: it waits
    EXPECT_TRUE(animator_->IsTriggerSet("Delivery"));
    animator_->ResetTrigger("Delivery");
    EXPECT_FALSE(animator_->IsTriggerSet("Delivery"));

    animator_->SetTrigger("Idle");  // from any state
    EXPECT_EQ(animator_->CurrentState(), "Idle");
    // The history lists each SetTrigger call, including the one that only waited and was then
    // reset.
    EXPECT_EQ(animator_->TriggerHistory(), (std::vector<std::string>{"Delivery", "Delivery", "Idle"}));
}

// A trigger set where no transition takes it waits through the frames until a state that takes it is
// reached; one reset meanwhile, or one used up, moves nothing.
TEST_F(AnimatorTest, AWaitingTriggerFiresOnReachingAStateThatTakesIt) {
    // Delivery ends at 2 s and Return at 3.5 s, where Idle takes the waiting trigger, so at 3.75 s
    // Delivery is 0.25 s in. The second round reaches Idle at 7 s and is still there at 7.5 s. Had
    // the two calls left two triggers, it would have gone on to Delivery again.
    animator_->Play("Delivery");
    animator_->SetTrigger("Delivery");
    animator_->SetTrigger("Delivery");  // set twice, still one trigger
    loop_.RunFor(3.75, 0.25f);          // Delivery, Return, then Idle, which takes it at once
    EXPECT_EQ(animator_->CurrentState(), "Delivery");
    EXPECT_FALSE(animator_->IsTriggerSet("Delivery"));
    loop_.RunFor(3.75, 0.25f);  // round again to Idle: nothing left to fire
    EXPECT_EQ(animator_->CurrentState(), "Idle");

    animator_->Play("Return");
    animator_->SetTrigger("Delivery");
    animator_->ResetTrigger("Delivery");
    loop_.RunFor(2.0, 0.25f);
    EXPECT_EQ(animator_->CurrentState(), "Idle");
}

TEST_F(AnimatorTest, StatesRunTheirLengthOfGameTimeThenHandOver) {
    animator_->Play("Delivery");
    loop_.RunFor(1.0, 0.25f);
    EXPECT_NEAR(animator_->CurrentNormalizedTime(), 0.5f, 1e-4);
    // At 2.5 s Return has run for 0.5 s. One second later its 1.5 s are exactly full, and that is
    // enough to hand over to Idle.
    loop_.RunFor(1.5, 0.25f);
    EXPECT_EQ(animator_->CurrentState(), "Return");
    loop_.RunFor(1.0, 0.25f);
    EXPECT_EQ(animator_->CurrentState(), "Idle");

    ScopedLogCapture capture;
    // An unknown state name is logged and the current state goes on.
    animator_->Play("Nowhere");
    EXPECT_EQ(animator_->CurrentState(), "Idle");
    EXPECT_TRUE(capture.Contains("No state named Nowhere"));
    animator_->SetFloat("Speed", 2.5f);
    animator_->SetBool("Open", true);
    animator_->SetInteger("Step", 3);
    EXPECT_FLOAT_EQ(animator_->GetFloat("Speed"), 2.5f);
    EXPECT_TRUE(animator_->GetBool("Open"));
    EXPECT_EQ(animator_->GetInteger("Step"), 3);
    EXPECT_FLOAT_EQ(animator_->GetFloat("Unknown"), 0);
}

// --- Clip player ---

class ClipPlayerTest : public ::testing::Test {
  protected:
    FrameLoop loop_;
    GameObject& model_ = GameObject::Create("Person");
    ClipPlayer& player_ = model_.AddComponent<ClipPlayer>();
    AnimationClip happy_{"Happy_01", 1.0f, false};
    AnimationClip idle_{"Idle", 0.5f, true};
};

// The fade of 0.25 s is over by the check at 0.5 s. The loop then runs on to 2 s, twice the clip's
// length, to show that the callback does not come a second time.
TEST_F(ClipPlayerTest, EndEventFiresOnceAfterTheClipLength) {
    int ends = 0;
    double endedAt = -1;
    ClipState& state = player_.Play(happy_, 0.25f);
    state.SetOnEnd([&] {
        ++ends;
        endedAt = loop_.Time();
    });
    EXPECT_FLOAT_EQ(state.Length(), 1);
    loop_.RunFrames(2, 0.25f);
    EXPECT_TRUE(player_.IsPlaying(happy_));
    EXPECT_FLOAT_EQ(state.weight(), 1);  // faded in
    loop_.RunFrames(6, 0.25f);
    EXPECT_EQ(ends, 1);
    EXPECT_DOUBLE_EQ(endedAt, 1.0);
    EXPECT_FALSE(player_.IsPlaying(happy_));
}

TEST_F(ClipPlayerTest, LoopingClipNeverEndsAndDisablingPauses) {
    bool ended = false;
    player_.Play(idle_).SetOnEnd([&] { ended = true; });
    // Ten frames make 2.5 s, five rounds of the half-second clip, without an end being reported.
    loop_.RunFrames(10, 0.25f);
    EXPECT_FALSE(ended);
    EXPECT_TRUE(player_.IsPlaying("Idle"));

    // Playing another clip replaces the looping one. Both callbacks set the same flag, so the
    // checks below also show that being replaced does not count as an end.
    ClipState& happy = player_.Play(happy_);
    happy.SetOnEnd([&] { ended = true; });
    EXPECT_FALSE(player_.IsPlaying(idle_));
    loop_.RunFrames(2, 0.25f);
    // The clip stands at 0.5 s while 2.5 s pass, then needs only the two frames after enabling to
    // reach its length of 1 s.
    player_.SetEnabled(false);
    loop_.RunFrames(10, 0.25f);
    EXPECT_FALSE(ended);
    EXPECT_FLOAT_EQ(happy.time(), 0.5f);
    player_.SetEnabled(true);
    loop_.RunFrames(2, 0.25f);
    EXPECT_TRUE(ended);
}

// Play on a clip that is still running keeps its time but drops the callback set before, so a
// caller has to set its callback after every Play. Four more frames take the clip past its end,
// and the old callback stays silent.
TEST_F(ClipPlayerTest, PlayingTheRunningClipGoesOnAndClearsItsEvents) {
    bool oldCallback = false;
    player_.Play(happy_).SetOnEnd([&] { oldCallback = true; });
    loop_.RunFrames(2, 0.25f);
    ClipState& again = player_.Play(happy_);
    EXPECT_FLOAT_EQ(again.time(), 0.5f);
    loop_.RunFrames(4, 0.25f);
    EXPECT_FALSE(oldCallback);
    EXPECT_TRUE(again.HasEnded());
    EXPECT_FLOAT_EQ(player_.Play(happy_).time(), 0);  // an ended clip starts over
}

}  // namespace
}  // namespace hw::platform
