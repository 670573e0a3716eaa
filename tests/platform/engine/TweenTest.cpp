/*
 * Steps a FrameLoop by hand and checks what tweens, sequences and punches have written to plain
 * variables after a known number of frames. A tween reads its start through a getter lambda and
 * writes through a setter lambda, so the variables those lambdas capture have to outlive it.
 * TweenManager is reached through static calls and its tweens are shared state, which is why tests
 * clear it before their loop and variables go away. Time moves only when a loop ticks, while Kill
 * and Complete take effect at once, between ticks.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Ease.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TransformTweens.h"
#include "platform/engine/TweenManager.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Task.h"

namespace hw::platform {
namespace {

// Frames of a quarter second keep the expected values exact.
constexpr float kStep = 0.25f;

class TweenTest : public ::testing::Test {
  protected:
    // The tweens from FloatTo hold `this`, and TweenManager outlives the fixture. Killing them
    // here, while loop_ and value_ still exist, stops a leftover tween from writing into a
    // destroyed fixture or adding to the next test's ActiveCount().
    void TearDown() override { TweenManager::KillEverything(); }

    // Linear replaces the default ease so that expected values are plain fractions: to 10 in 1 s
    // gives 2.5, 5, 7.5 and 10 over four frames of kStep. A test can still call SetEase on the
    // result, and the later ease wins.
    std::shared_ptr<Tweener<float>> FloatTo(float end, float duration) {
        auto t = TweenManager::To<float>([this] { return value_; }, [this](float v) { value_ = v; }, end,
                                         duration);
        t->SetEase(Ease::Linear);
        return t;
    }

    // Has to exist before a test makes a tween, since tweens advance on a loop's ticks.
    FrameLoop loop_;
    float value_ = 0;
};

// --- Eases ---

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOneAndHasItsName) {
    // Walks the enum by number, so a new ease is covered once kEaseCount includes it. This relies
    // on the values running from 0 without gaps.
    for (int i = 0; i < kEaseCount; ++i) {
        auto ease = static_cast<Ease>(i);
        SCOPED_TRACE(std::string(EaseName(ease)));
        EXPECT_FLOAT_EQ(Evaluate(ease, 0), 0);
        EXPECT_NEAR(Evaluate(ease, 1), 1, 1e-6);
        EXPECT_EQ(EaseFromName(EaseName(ease)), ease);
    }
    EXPECT_FALSE(EaseFromName("OutWobble").has_value());
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 2), 1);  // progress is clamped
}

// The values follow from the usual formulas: InOutQuad at 0.25 is 2 * 0.25^2 = 0.125, OutCubic at
// 0.5 is 1 - 0.5^3 = 0.875, and InBack at 0.5 is below zero because it first pulls back.
TEST(EaseTest, KnownMidValues) {
    struct Case {
        Ease ease;
        float t, expected;
    } cases[] = {
        {Ease::Linear, 0.3f, 0.3f},         {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},       {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},     {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::OutSine, 0.5f, 0.70710678f}, {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBack, 0.5f, -0.0876975f},  {Ease::InExpo, 0.5f, 0.03125f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(EaseName(c.ease)));
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5);
    }
    EXPECT_GT(Evaluate(Ease::OutBack, 0.8f), 1);                      // overshoots
    // The third argument sets the overshoot. With 0 the curve is 1 - (1 - 0.8)^3 = 0.992.
    EXPECT_NEAR(Evaluate(Ease::OutBack, 0.8f, 0), 1 - 0.008f, 1e-5);  // no overshoot = out-cubic
}

TEST(EaseTest, DefaultEaseIsOutQuadAndNewTweensTakeIt) {
    EXPECT_EQ(DefaultEase(), Ease::OutQuad);
    FrameLoop loop;
    float v = 0;
    // No SetEase here, so the default shows: OutQuad halfway is 1 - 0.5^2 = 0.75, where Linear
    // would give 0.5.
    auto t = TweenManager::To<float>([&] { return v; }, [&](float x) { v = x; }, 1, 1);
    loop.Tick(0.5f);
    EXPECT_FLOAT_EQ(v, 0.75f);
    // This test has no fixture to clean up after it, and the tween is only half done and refers to
    // the local v.
    TweenManager::KillEverything();
}

// --- Value tweens over frames ---

struct LoopCase {
    // One row of the loop table. Frames count from the moment the delay has passed, four to a
    // loop, and must be in ascending order. A negative loop count means endless, and then
    // finalValue is not checked.
    const char* name;
    int loops;
    LoopType type;
    std::vector<std::pair<int, float>> frameValues;  // value after frame n (kStep each)
    float finalValue;
};

class TweenLoopTest : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoopTest, ValuesOverFrames) {
    const LoopCase& c = GetParam();
    value_ = 100;
    // The delay of 0.5 s takes two ticks. The second one lands exactly on its end, so the tween
    // stands at position 0 when frame counting begins.
    FloatTo(10, 1)->SetDelay(0.5f).SetLoops(c.loops, c.type);
    loop_.Tick(kStep);
    EXPECT_FLOAT_EQ(value_, 100) << "untouched in the delay";
    value_ = 0;  // the start value is read when the delay has passed
    loop_.Tick(kStep);
    int frame = 0;
    for (auto [n, expected] : c.frameValues) {
        // The counter carries on from one entry to the next: {2, 5} ticks twice, and a following
        // {3, 7.5} ticks only once more.
        for (; frame < n; ++frame) loop_.Tick(kStep);
        EXPECT_FLOAT_EQ(value_, expected) << "after frame " << n;
    }
    // Runs four frames for each loop plus one, which is past the end wherever the table stopped.
    // An endless tween only gets a few more frames to show that it stays active.
    loop_.RunFrames(c.loops < 0 ? 3 : 4 * c.loops + 1, kStep);
    if (c.loops > 0) {
        EXPECT_FLOAT_EQ(value_, c.finalValue);
        EXPECT_EQ(TweenManager::ActiveCount(), 0);
    } else {
        EXPECT_EQ(TweenManager::ActiveCount(), 1);
    }
}

// Frame 5 tells the types apart, one quarter into the second loop: Restart is at 2.5 again, Yoyo
// is on its way back at 7.5. Incremental runs its second loop from 10 to 20, so frame 6 gives 15.
// Endless has done ten loops at frame 40, an even number, and is back at 0.
INSTANTIATE_TEST_SUITE_P(
    Loops, TweenLoopTest,
    ::testing::Values(LoopCase{"Once", 1, LoopType::Restart, {{2, 5}, {3, 7.5f}, {4, 10}}, 10},
                      LoopCase{"Restart", 2, LoopType::Restart, {{2, 5}, {5, 2.5f}, {7, 7.5f}, {8, 10}}, 10},
                      LoopCase{"Yoyo", 2, LoopType::Yoyo, {{2, 5}, {4, 10}, {5, 7.5f}, {7, 2.5f}}, 0},
                      LoopCase{"Incremental", 2, LoopType::Incremental, {{2, 5}, {6, 15}}, 20},
                      LoopCase{"Endless", -1, LoopType::Yoyo, {{40, 0}, {42, 5}}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTest, EachValueTypeReachesItsEnd) {
    Vector3 v3;
    Color color = Color::Black();
    Quaternion q = Quaternion::Identity();
    int count = 0;
    TweenManager::To<Vector3>([&] { return v3; }, [&](Vector3 v) { v3 = v; }, {1, 2, 3}, 1);
    TweenManager::To<Color>([&] { return color; }, [&](Color c) { color = c; }, Color::White(), 1);
    TweenManager::To<Quaternion>([&] { return q; }, [&](Quaternion x) { q = x; }, Quaternion::Euler(0, 90, 0),
                                 1);
    // Linear makes the halfway value exactly 3.5, which shows the rounding. The default ease would
    // give 5.25 there.
    TweenManager::To<int>([&] { return count; }, [&](int c) { count = c; }, 7, 1)->SetEase(Ease::Linear);
    loop_.Tick(0.5f);
    EXPECT_EQ(count, 4);  // 3.5 rounds up
    loop_.Tick(0.5f);
    EXPECT_EQ(v3, (Vector3{1, 2, 3}));
    EXPECT_EQ(color, Color::White());
    // Compared as an angle with a tolerance, since interpolated rotations carry rounding error in
    // their components.
    EXPECT_NEAR(Quaternion::Angle(q, Quaternion::Euler(0, 90, 0)), 0, 0.01f);
    EXPECT_EQ(count, 7);
}

TEST_F(TweenTest, CurveEaseShapesProgress) {
    // A curve takes the place of the named ease and maps progress to a fraction of the way: at
    // 0.25 it gives 0.75, so the value is 7.5.
    FloatTo(10, 1)->SetEase(AnimationCurve::Linear(0, 1, 1, 0));  // runs backwards: 10 at start, 0 at end
    loop_.Tick(kStep);
    EXPECT_FLOAT_EQ(value_, 7.5f);
}

TEST_F(TweenTest, PausedTweenHoldsItsValue) {
    auto t = FloatTo(10, 1);
    loop_.Tick(kStep);
    t->Pause();
    // Two seconds, longer than the whole tween, so a pause that let time run on would show as a
    // finished tween.
    loop_.RunFrames(8, kStep);
    EXPECT_FLOAT_EQ(value_, 2.5f);
    EXPECT_TRUE(t->IsActive());
    EXPECT_FALSE(t->IsPlaying());
    // Play goes on from the 0.25 s already spent, so one more frame makes 0.5 s and the value 5.
    t->Play();
    loop_.Tick(kStep);
    EXPECT_FLOAT_EQ(value_, 5);
}

// --- Kill and complete ---

TEST_F(TweenTest, KillWithoutCompletionRunsOnKillOnly) {
    std::vector<std::string> calls;
    int tag = 0;
    auto t = FloatTo(10, 1);
    // The target is only an address used as a tag to find the tween again; the tween never writes
    // to tag.
    t->SetTarget(&tag).OnComplete([&] { calls.push_back("complete"); }).OnKill([&] {
        calls.push_back("kill");
    });
    auto other = FloatTo(10, 1);  // untagged: left running
    loop_.Tick(kStep);
    // Returns how many tweens were killed. The callback has already run when it returns, with no
    // tick in between.
    EXPECT_EQ(TweenManager::KillAll(&tag), 1);
    EXPECT_EQ(calls, std::vector<std::string>{"kill"});
    EXPECT_FALSE(t->IsActive());
    EXPECT_TRUE(other->IsActive());
    loop_.Tick(kStep);
    EXPECT_FALSE(TweenManager::IsTweening(&tag));
}

TEST_F(TweenTest, KillWithCompletionJumpsToTheEndThenRunsOnCompleteAndOnKill) {
    std::vector<std::string> calls;
    int tag = 0;
    // The delay of 5 s keeps the tween from starting, so completion has to skip the rest of the
    // delay as well as the whole run.
    FloatTo(10, 1)->SetDelay(5).SetTarget(&tag).OnComplete([&] { calls.push_back("complete"); }).OnKill([&] {
        calls.push_back("kill");
    });
    loop_.Tick(kStep);  // still in its delay
    EXPECT_EQ(TweenManager::CompleteAll(&tag), 1);
    EXPECT_FLOAT_EQ(value_, 10);
    EXPECT_EQ(calls, (std::vector<std::string>{"complete", "kill"}));
    // More frames must not bring a second round of callbacks from a tween that is already
    // finished.
    loop_.RunFrames(4, kStep);
    EXPECT_EQ(calls.size(), 2u);
}

// The first frame gives 2.5 and the update returns early. The second gives 5, and the update kills
// its own tween with completion, whose OnComplete calls Kill once more. Both counters must still
// end at 1, and a tween added in the middle of the tick must survive it.
TEST_F(TweenTest, KillingFromInsideCallbacksIsSafe) {
    int tag = 0, kills = 0, completes = 0;
    float other = 0;
    std::shared_ptr<Tweener<float>> replacement;
    auto t = FloatTo(10, 1);
    t->SetTarget(&tag).OnKill([&] { ++kills; }).OnUpdate([&] {
        if (value_ < 5) return;
        TweenManager::KillAll(&tag, true);  // itself, with completion, from its own update
        // Carries the same tag as the tween being killed, but is made after KillAll and so is not
        // caught by it. It lasts one frame, which the last tick supplies.
        replacement = TweenManager::To<float>([&] { return other; }, [&](float v) { other = v; }, 1, kStep);
        replacement->SetTarget(&tag);
    });
    t->OnComplete([&] {
        ++completes;
        t->Kill();  // and again from its completion
    });
    loop_.RunFrames(2, kStep);
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(completes, 1);
    EXPECT_FLOAT_EQ(value_, 10);
    ASSERT_TRUE(replacement);
    loop_.Tick(kStep);
    EXPECT_FLOAT_EQ(other, 1);
}

TEST_F(TweenTest, AwaitedTweenEndsOnCompletionAndOnKill) {
    // The parameters are taken by value because they are copied into the coroutine and stay valid
    // across the await. `done` points at a local of the test, which lives until both tasks have
    // ended.
    auto run = [](TweenPtr t, bool* done) -> Task<> {
        co_await t->AwaitCompletion();
        *done = true;
    };
    bool completedDone = false, killedDone = false;
    auto completes = FloatTo(1, 0.5f);
    auto killed = FloatTo(1, 10);
    run(completes, &completedDone).Forget();
    run(killed, &killedDone).Forget();
    // The short tween ends on the second frame; the third leaves the waiting task time to resume.
    loop_.RunFrames(3, kStep);
    EXPECT_TRUE(completedDone);
    EXPECT_FALSE(killedDone);
    killed->Kill();
    loop_.RunFrames(2, kStep);
    EXPECT_TRUE(killedDone);
}

TEST_F(TweenTest, TweenLinkedToADeadObjectStopsTouchingIt) {
    // A link is asked through IsAlive() whether its owner still exists. The shared flag lets the
    // test end that life from outside after the link has been handed over.
    struct Life {
        std::shared_ptr<bool> alive;
        bool IsAlive() const { return *alive; }
    };
    auto alive = std::make_shared<bool>(true);
    bool killed = false;
    FloatTo(10, 1)->SetLink(Life{alive}).OnKill([&] { killed = true; });
    loop_.Tick(kStep);
    *alive = false;
    // A marker that the tween's range of 0 to 10 cannot produce, so a single further write would
    // show. OnKill still runs, though the setter no longer does.
    value_ = -1;
    loop_.RunFrames(2, kStep);
    EXPECT_FLOAT_EQ(value_, -1);
    EXPECT_TRUE(killed);
}

// --- Time ---

TEST_F(TweenTest, UnscaledTweensRunWhenTimeIsStopped) {
    float scaled = 0;
    bool called = false;
    // True makes the tween follow unscaled time, as the last argument of DelayedCall does. Four
    // frames are then a full second for them and no time at all for the scaled tween.
    FloatTo(10, 1)->SetUpdate(true);
    TweenManager::To<float>([&] { return scaled; }, [&](float v) { scaled = v; }, 10, 1);
    TweenManager::DelayedCall(
        0.5f, [&] { called = true; }, true);
    loop_.SetTimeScale(0);
    loop_.RunFrames(4, kStep);
    EXPECT_FLOAT_EQ(value_, 10);
    EXPECT_TRUE(called);
    EXPECT_FLOAT_EQ(scaled, 0);
}

// --- Sequences ---

TEST_F(TweenTest, SequencePlacesAppendJoinInsertIntervalAndCallbacks) {
    float a = 0, b = 0, c = 0;
    std::vector<std::pair<std::string, double>> events;
    auto at = [&](std::string name) { events.emplace_back(std::move(name), loop_.Time()); };
    // The lambdas keep a reference to the float passed in, so a, b and c must outlive the
    // sequence.
    auto lin = [](float& v, float end, float d) {
        auto t = TweenManager::To<float>([&v] { return v; }, [&v](float x) { v = x; }, end, d);
        t->SetEase(Ease::Linear);
        return t;
    };
    auto s = TweenManager::CreateSequence();
    // Order matters here: Join starts together with the tween appended just before it, Insert
    // takes a time from the sequence's start, and PrependInterval shifts what has been placed so
    // far.
    s->Append(lin(a, 1, 1))                         // 0 .. 1
        .Join(lin(b, 1, 0.5f))                      // 0 .. 0.5
        .AppendInterval(0.5f)                       // 1 .. 1.5
        .AppendCallback([&] { at("end"); })         // 1.5
        .Insert(0.25f, lin(c, 1, 0.5f))             // 0.25 .. 0.75
        .InsertCallback(0.75f, [&] { at("mid"); })  // 0.75
        .PrependInterval(0.5f)                      // everything half a second later
        .OnComplete([&] { at("complete"); });
    // 1 s of a, the 0.5 s interval and the 0.5 s put in front. The joined and inserted tweens end
    // inside the first and add nothing.
    EXPECT_FLOAT_EQ(s->Duration(), 2.0f);
    loop_.RunFrames(3, kStep);  // t = 0.75: a and b at 0.25 s in, c not started
    EXPECT_FLOAT_EQ(a, 0.25f);
    EXPECT_FLOAT_EQ(b, 0.5f);
    EXPECT_FLOAT_EQ(c, 0);
    loop_.RunFrames(2, kStep);  // t = 1.25
    EXPECT_FLOAT_EQ(b, 1);
    EXPECT_FLOAT_EQ(c, 1);
    // Nine frames in all, 2.25 s, which is past the end at 2.0.
    loop_.RunFrames(4, kStep);
    EXPECT_FLOAT_EQ(a, 1);
    // The callback times of 0.75 and 1.5 moved by the prepended 0.5. At 2.0 the callback inside
    // the sequence comes before the sequence's own OnComplete.
    std::vector<std::pair<std::string, double>> expected{{"mid", 1.25}, {"end", 2.0}, {"complete", 2.0}};
    EXPECT_EQ(events, expected);
    EXPECT_FALSE(s->IsActive());
}

TEST_F(TweenTest, SequenceYoyoAfterDelayGoesThereAndBack) {
    Vector3 scale = Vector3::One();
    int callbacks = 0;
    auto grow = TweenManager::To<Vector3>([&] { return scale; }, [&](Vector3 v) { scale = v; },
                                          Vector3::One() * 1.25f, 0.25f);
    grow->SetEase(Ease::Linear);
    auto s = TweenManager::CreateSequence();
    // The delay counts once, before the first loop, not again before the way back. The callback
    // sits at the end of the first pass, which is also the start of the second.
    s->Append(grow).AppendCallback([&] { ++callbacks; }).SetDelay(1).SetLoops(2, LoopType::Yoyo);
    std::vector<float> xs;
    for (int i = 0; i < 12; ++i) {
        loop_.Tick(0.125f);
        xs.push_back(scale.x);
    }
    // Eight ticks of 0.125 s use up the delay, then two go up and two come back. These values are
    // exact in binary, so the vectors can be compared directly.
    std::vector<float> expected{1, 1, 1, 1, 1, 1, 1, 1, 1.125f, 1.25f, 1.125f, 1};
    EXPECT_EQ(xs, expected);
    EXPECT_EQ(callbacks, 1);  // at the turning point it fires once, not twice
    EXPECT_FALSE(s->IsActive());
}

TEST_F(TweenTest, RestartingSequenceRewindsItsTweensAndRefiresCallbacks) {
    int starts = 0;
    auto s = TweenManager::CreateSequence();
    // The callback stands at time 0 of the sequence, so it fires at the start of every loop. After
    // 0.75 s the second loop is halfway: two starts and a value of 5, which needs the tween
    // rewound to 0.
    s->AppendCallback([&] { ++starts; }).Append(FloatTo(10, 0.5f)).SetLoops(3);
    loop_.RunFrames(3, kStep);  // one loop and a half
    EXPECT_EQ(starts, 2);
    EXPECT_FLOAT_EQ(value_, 5);
    loop_.RunFrames(4, kStep);
    EXPECT_EQ(starts, 3);
    EXPECT_FLOAT_EQ(value_, 10);
    EXPECT_FALSE(s->IsActive());
}

TEST_F(TweenTest, KillingASequenceKillsItsTweensWithoutCompletion) {
    int tag = 0, innerKills = 0;
    bool innerCompleted = false, callbackRan = false;
    auto inner = FloatTo(10, 1);
    inner->SetTarget(&value_).OnKill([&] { ++innerKills; }).OnComplete([&] { innerCompleted = true; });
    auto s = TweenManager::CreateSequence();
    s->Append(inner).AppendCallback([&] { callbackRan = true; }).SetTarget(&tag);
    // Once appended, the inner tween belongs to the sequence and its own target no longer finds
    // it.
    EXPECT_EQ(TweenManager::KillAll(&value_), 0);  // only the sequence's tag counts
    inner->Kill();                                 // nor can the inner tween be killed alone
    loop_.Tick(kStep);
    EXPECT_FLOAT_EQ(value_, 2.5f);
    TweenManager::KillAll(&tag);
    loop_.RunFrames(5, kStep);
    EXPECT_FLOAT_EQ(value_, 2.5f);
    // One call in all, although Kill() was called on the inner tween as well as on the sequence.
    EXPECT_EQ(innerKills, 1);
    EXPECT_FALSE(innerCompleted);
    EXPECT_FALSE(callbackRan);
}

TEST_F(TweenTest, CompletingASequenceRunsWhatIsLeft) {
    bool callbackRan = false;
    auto s = TweenManager::CreateSequence();
    s->Append(FloatTo(10, 1)).AppendCallback([&] { callbackRan = true; });
    loop_.Tick(kStep);
    // Jumps from 0.25 s to the end without a tick, and callbacks lying in the skipped stretch
    // still run.
    s->Complete();
    EXPECT_FLOAT_EQ(value_, 10);
    EXPECT_TRUE(callbackRan);
}

// --- Punch ---

TEST_F(TweenTest, PunchSwingsOutAndEndsExactlyAtTheStart) {
    const Vector3 start{1, 2, 3}, strength{0.3f, 0.5f, 0.3f};
    Vector3 v = start;
    float maxUp = 0, maxDown = 0;
    TweenManager::Punch([&] { return v; }, [&](Vector3 x) { v = x; }, strength, 0.2f, 10, 1)
        ->SetEase(Ease::OutBack);
    // Steps this fine are needed to catch the peaks of a swing that lasts 0.2 s; frames of kStep
    // would jump over the whole punch.
    for (int i = 0; i < 2000; ++i) {
        loop_.Tick(0.0001f);
        maxUp = std::max(maxUp, v.y - start.y);
        maxDown = std::min(maxDown, v.y - start.y);
    }
    EXPECT_EQ(v, start);
    EXPECT_NEAR(maxUp, strength.y, 0.02f);
    EXPECT_LT(maxDown, -0.2f);  // elasticity 1 swings back past the start
    // With no elasticity it never goes below the start.
    for (float p = 0; p <= 1; p += 0.01f) EXPECT_GE(PunchTweener::Offset(strength, 10, 0, p).y, 0);
}

// --- Transform helpers ---

TEST_F(TweenTest, TransformTweensAreTaggedAndDieWithTheTransform) {
    auto& go = GameObject::Create("Hand");
    Transform& t = go.transform();
    // The angle is tweened as a plain number, not by the shortest way, so 810 makes two full turns
    // and a quarter.
    TransformTweens::LocalRotateZ(t, 720 + 90, 1)->SetEase(Ease::Linear);
    std::vector<float> angles;
    for (int i = 0; i < 4; ++i) {
        loop_.Tick(kStep);
        // Brings the angle into 0 to 360 whichever sign it is reported with: -157.5 becomes 202.5.
        angles.push_back(std::fmod(t.localEulerAngles().z + 360, 360));
    }
    // 810 degrees in quarters: 202.5, 45, 247.5, 90 (mod 360) - it went round twice.
    std::vector<float> expected{202.5f, 45, 247.5f, 90};
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(angles[i], expected[i], 0.05f) << i;

    TransformTweens::PunchScale(t, {0.3f, 0.3f, 0.3f}, 10);
    loop_.Tick(kStep);
    // The helper tags its tween with the transform's address. This check makes sure that the punch
    // is still running before its object is destroyed.
    EXPECT_TRUE(TweenManager::IsTweening(&t));
    GameObject::Destroy(&go);
    loop_.RunFrames(2, kStep);  // the destroy lands at the end of the frame; the next tick drops the punch
    EXPECT_FALSE(TweenManager::IsTweening(&t));
}

TEST_F(TweenTest, TweensOfALoopThatIsGoneAreDropped) {
    auto orphan = std::make_unique<FrameLoop>();
    float v = 0;
    bool killed = false;
    // Made while the second loop exists, so this tween depends on that loop and gets no more ticks
    // once it is reset.
    TweenManager::To<float>([&] { return v; }, [&](float x) { v = x; }, 1, 1)->OnKill([&] { killed = true; });
    orphan.reset();
    FloatTo(10, 1);  // a tween on the fixture's loop replaces the old hook
    // Only the new tween counts. The old one was dropped without a last write and without its
    // OnKill.
    EXPECT_EQ(TweenManager::ActiveCount(), 1);
    loop_.Tick(kStep);
    EXPECT_FLOAT_EQ(v, 0);
    EXPECT_FALSE(killed);
}

}  // namespace
}  // namespace hw::platform
