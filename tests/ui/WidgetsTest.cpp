/*
 * Drives UI view components through simulated frames and checks the state they leave on their
 * objects. Most tests build a small object tree, hand the component its references through public
 * fields, start an effect and advance the shared frame loop to moments just before and just after
 * an expected change. Timed effects are therefore tested by sampling, and the durations passed to
 * the loop add up within a test. The rolling counter cases extend the common fixture with a
 * two-label counter that records each text it rolls in.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "ui/views/ClickableScrollItem.h"
#include "ui/views/DayClock.h"
#include "ui/views/ElasticScrollRect.h"
#include "ui/views/FloatingText.h"
#include "ui/views/NotificationCounter.h"
#include "ui/views/RollingCounter.h"
#include "ui/views/SafeArea.h"
#include "ui/views/UIParticlesToTarget.h"

namespace hw::ui {
namespace {

using platform::GameObject;
using platform::Vector3;
// The step handed to the timed runs. Sampling points keep a distance of several frames from the
// moment they test, so rounding to whole frames does not decide a result.
constexpr float kFrame = 1.0f / 60.0f;

// The members are built before the constructor body and destroyed after the destructor body, so a
// frame loop and a log capture exist for the whole of each test.
class WidgetsTest : public ::testing::Test {
  protected:
    // A fixed seed gives each test the same random sequence, whatever ran before it.
    WidgetsTest() { platform::Random::InitState(7); }
    // The screen is set through static calls, so the size and safe area chosen by one test would
    // otherwise reach the next.
    ~WidgetsTest() override { platform::Screen::Reset(); }
    platform::FrameLoop loop_;
    platform::ScopedLogCapture log_;
};

// ---- Fly-to-target particles ----

platform::Template ImageTemplate() {
    // Each instance gets exactly one Image on its root. The pool test relies on this when it
    // counts images to count slots.
    return platform::Template(
        "Icon", [](GameObject& root, const nlohmann::json*) { root.AddComponent<platform::Image>(); });
}

// The flight lasts 0.5 s and the punch another 0.2 s, so the samples at 0.4, 0.6 and 0.9 s fall in
// the flight, in the punch and after both.
TEST_F(WidgetsTest, OneParticleRunsItsCallbacksInOrderOnArrival) {
    auto& target = GameObject::Create("Target").transform();
    target.SetPosition({100, 0, 0});
    auto& fly = GameObject::Create("Fly").AddComponent<UIParticlesToTarget>();
    fly.maxParticles = 3;
    fly.particleTemplate = ImageTemplate();
    UIParticlesToTarget::TargetStage stage;
    stage.Target = &target;
    stage.Duration = 0.5f;
    stage.PunchTarget = 0.3f;
    stage.PunchDuration = 0.2f;
    fly.stages = {stage};

    std::vector<std::string> calls;
    // The arguments are not in the order in which they run: the callback for the whole batch is
    // passed first, the one for each particle second and the one for the first arrival last. With
    // a single particle all three fire on the same arrival, which exposes their order.
    fly.Spawn(
        {0, 0, 0}, 1, [&] { calls.push_back("last"); }, [&] { calls.push_back("each"); }, "coin",
        [&] { calls.push_back("first"); });
    EXPECT_TRUE(fly.IsPlaying().Value());
    loop_.RunFor(0.4, kFrame);
    EXPECT_TRUE(calls.empty());
    loop_.RunFor(0.2, kFrame);
    EXPECT_EQ(calls, (std::vector<std::string>{"each", "first", "last"}));
    EXPECT_FALSE(fly.IsPlaying().Value());
    // The flying object switches itself off with its last particle. The target is a separate
    // object, so its punch still plays to the end.
    EXPECT_FALSE(fly.gameObject().activeSelf());
    EXPECT_NE(target.localScale().x, 1.0f);  // punched
    loop_.RunFor(0.3, kFrame);
    EXPECT_FLOAT_EQ(target.localScale().x, 1.0f);
}

// A batch that finds every slot in flight still tells its caller, at once: a counter waiting for the
// last arrival to show its new value would otherwise keep the old one.
TEST_F(WidgetsTest, ABatchWithNoFreeSlotRunsItsCallbackAtOnce) {
    auto& fly = GameObject::Create("Fly").AddComponent<UIParticlesToTarget>();
    fly.maxParticles = 1;
    fly.particleTemplate = ImageTemplate();
    UIParticlesToTarget::TargetStage hold;
    hold.Duration = 1.0f;
    fly.stages = {hold};

    int first = 0, second = 0, empty = 0;
    // The first batch takes the only slot for 1 s. The second finds none and the third asks for no
    // particles, so both of their callbacks must have run before any frame passes.
    fly.Spawn({0, 0, 0}, 1, [&] { ++first; });
    fly.Spawn({0, 0, 0}, 1, [&] { ++second; });
    fly.Spawn({0, 0, 0}, 0, [&] { ++empty; });
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(empty, 1);
    // Past the end of the first flight. The second count must still be 1: a batch that was
    // answered at once is not answered again when the slot frees up.
    loop_.RunFor(1.2, kFrame);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

// Particle i waits i × 0.1 s and then holds for 0.2 s. Of the 8 requested, 5 fit, with delays of 0
// to 0.4 s, so the last one is done at about 0.6 s.
TEST_F(WidgetsTest, StageDelaysStaggerTheBatchAndAFullPoolCutsIt) {
    auto& fly = GameObject::Create("Fly").AddComponent<UIParticlesToTarget>();
    fly.maxParticles = 5;
    fly.particleTemplate = ImageTemplate();
    UIParticlesToTarget::TargetStage hold;  // no target: the particles wait where they are
    hold.Delay = 0.1f;
    hold.Duration = 0.2f;
    fly.stages = {hold};

    int arrived = 0;
    // The batch callback is left empty; the counter hangs on the callback for each particle and so
    // ends at 5, not 8.
    fly.Spawn({0, 0, 0}, 8, {}, [&] { ++arrived; });
    EXPECT_EQ(fly.ActiveParticles(), 5);  // cut to the pool
    // The argument true brings in inactive objects as well. Without them the four particles still
    // waiting would be missing from the list.
    auto images = fly.GetComponentsInChildren<platform::Image>(true);
    ASSERT_EQ(images.size(), 5u);
    int hidden = 0;
    for (auto* image : images) hidden += image->gameObject().activeSelf() ? 0 : 1;
    EXPECT_EQ(hidden, 4);  // only index 0 has no delay

    // The samples at 0.35 and 0.45 s lie on either side of the last particle's 0.4 s delay.
    loop_.RunFor(0.35, kFrame);
    EXPECT_FALSE(images[4]->gameObject().activeSelf());  // waits 0.4 s
    loop_.RunFor(0.1, kFrame);
    EXPECT_TRUE(images[4]->gameObject().activeSelf());
    loop_.RunFor(1.0, kFrame);
    EXPECT_EQ(arrived, 5);
    EXPECT_FALSE(fly.IsPlaying().Value());

    fly.Spawn({0, 0, 0}, 2);  // spawning again reactivates it
    EXPECT_TRUE(fly.gameObject().activeSelf());
    EXPECT_EQ(fly.ActiveParticles(), 2);
}

// ---- Badge ----

TEST_F(WidgetsTest, BadgeShowsCountsAndKeepsTheLastOneUnderForceHide) {
    auto& badge = GameObject::Create("Badge").AddComponent<NotificationCounter>();
    auto& label = GameObject::Create("Label", &badge.transform()).AddComponent<platform::Text>();
    badge.counterLabel = &label;

    badge.SetForceHide(false);  // before any count: nothing
    EXPECT_TRUE(badge.gameObject().activeSelf());

    // A negative count is shown like a positive one; zero is the value that hides the badge.
    badge.SetNotificationCount(-2);
    EXPECT_EQ(label.text(), "-2");
    EXPECT_TRUE(badge.gameObject().activeSelf());
    badge.SetForceHide(true);
    EXPECT_FALSE(badge.gameObject().activeSelf());
    // A count set under force hide is stored but does not bring the badge back. Lifting the force
    // hide then shows it with the stored 3.
    badge.SetNotificationCount(3);
    EXPECT_FALSE(badge.gameObject().activeSelf());
    badge.SetForceHide(false);
    EXPECT_TRUE(badge.gameObject().activeSelf());
    EXPECT_EQ(badge.NotificationCount().Value(), 3);

    badge.SetNotificationCount(0);
    EXPECT_FALSE(badge.gameObject().activeSelf());
    // Lifting force hide does not reveal a badge whose count is zero.
    badge.SetForceHide(false);
    EXPECT_FALSE(badge.gameObject().activeSelf());

    // The mark replaces the number in the label, and the new count makes the badge visible again.
    badge.useExclamationMark = true;
    badge.SetNotificationCount(4);
    EXPECT_EQ(label.text(), "!");
}

TEST_F(WidgetsTest, ScrollItemTapNeedsLessThanThirtyPixelsOfTravel) {
    auto& item = GameObject::Create("Item").AddComponent<ClickableScrollItem>();
    int clicks = 0;
    item.onClick.AddListener([&] { ++clicks; });
    // The limit is exclusive: 29 pixels is a tap and 30 is already a drag, so the two rounds give
    // one click in total.
    for (float travel : {29.0f, 30.0f}) {
        platform::PointerEventData e;
        e.position = {10, 10};
        item.OnPointerDown(e);
        e.position = {10, 10 + travel};
        item.OnPointerUp(e);
    }
    EXPECT_EQ(clicks, 1);
}

// ---- Rolling counter ----

class RollingCounterTest : public WidgetsTest {
  protected:
    // Builds the two labels 50 units above and below the container's centre. The listener on the
    // bottom label notes every text it receives, which turns a roll into a list of steps that can
    // be compared.
    RollingCounterTest() {
        auto& root = GameObject::Create("Counter");
        counter_ = &root.AddComponent<RollingCounter>();
        auto& container = GameObject::Create("Container", &root.transform());
        top_ = &GameObject::Create("Top", &container.transform()).AddComponent<platform::Text>();
        bottom_ = &GameObject::Create("Bottom", &container.transform()).AddComponent<platform::Text>();
        top_->transform().SetLocalPosition({0, 50, 0});
        bottom_->transform().SetLocalPosition({0, -50, 0});
        counter_->container = &container.transform();
        counter_->top = top_;
        counter_->bottom = bottom_;
        bottom_->onTextChanged().AddListener([this] { rolledTo_.push_back(bottom_->text()); });
    }
    // Makes each value the text of its own index, so texts and indices can be compared directly.
    // The record is cleared last, so that nothing written during setup counts as a step.
    void Init(int count, int start) {
        std::vector<std::string> values;
        for (int i = 0; i < count; ++i) values.push_back(std::to_string(i));
        counter_->Initialize(values);
        counter_->SetValue(start, true, RollDirection::Forward);
        rolledTo_.clear();
    }

    RollingCounter* counter_ = nullptr;
    platform::Text* top_ = nullptr;
    platform::Text* bottom_ = nullptr;
    std::vector<std::string> rolledTo_;  // the text each step rolls in
};

// From 10 to 1 among 12 values is 3 steps forward through the wrap against 9 back; from 10 to 7 is
// 3 back against 9 forward. From 0 to 2 among 4 is 2 steps either way, and forward wins.
TEST_F(RollingCounterTest, ShortestRollPicksTheNearerWayAndForwardOnATie) {
    struct Case {
        int count, start, target;
        std::vector<std::string> steps;
    };
    const std::vector<Case> cases = {
        {12, 10, 1, {"11", "0", "1"}},
        {12, 10, 7, {"9", "8", "7"}},
        {4, 0, 2, {"1", "2"}},
    };
    for (const Case& c : cases) {
        Init(c.count, c.start);
        counter_->SetValue(c.target, false, RollDirection::Shortest);
        EXPECT_EQ(counter_->CurrentIndex(), c.start);  // until the roll completes
        // Long enough for the longest case, which has three steps.
        loop_.RunFor(1.5, kFrame);
        EXPECT_EQ(rolledTo_, c.steps) << c.start << "->" << c.target;
        EXPECT_EQ(counter_->CurrentIndex(), c.target);
    }
}

TEST_F(RollingCounterTest, ImmediateWrapsAndTheCurrentIndexDoesNotInterruptARoll) {
    Init(5, 0);
    // Indices wrap at both ends: -1 among 5 values becomes 4.
    counter_->SetValue(-1, true, RollDirection::Shortest);
    EXPECT_EQ(top_->text(), "4");
    EXPECT_EQ(counter_->CurrentIndex(), 4);

    // Rolls from 4 through 0 and 1 to 2. The index remains 4 until the roll completes, which is
    // why the request for 4 below names the current index in mid-roll.
    counter_->SetValue(2, false, RollDirection::Forward);
    loop_.RunFrames(3);
    counter_->SetValue(4, false, RollDirection::Forward);  // the current index: nothing
    EXPECT_TRUE(counter_->IsRolling());
    loop_.RunFor(1.5, kFrame);
    EXPECT_EQ(counter_->CurrentIndex(), 2);
}

TEST_F(RollingCounterTest, RefusesWorkBeforeInitialize) {
    // The fixture wires up the labels but leaves out Initialize, so the counter has no values
    // here. The request ends in a log message rather than a failure.
    counter_->SetValue(1, true, RollDirection::Forward);
    EXPECT_TRUE(log_.ContainsExactly("RollingCounter not initialized or has empty values."));
}

// ---- Day clock ----

TEST_F(WidgetsTest, DayClockAddsOneFullTurnPerSkippedDay) {
    auto& clock = GameObject::Create("Clock").AddComponent<DayClock>();
    auto& big = GameObject::Create("Big", &clock.transform()).transform();
    auto& small = GameObject::Create("Small", &clock.transform()).transform();
    clock.bigArrow = &big;
    clock.smallArrow = &small;

    clock.SetTime(core::DayTimeType::Night);
    float night = big.localEulerAngles().z;
    // Adding 360 before the modulo brings a negative angle into the range from 0 to 360. The arrow
    // may stand up to 5 degrees off its nominal 180, and the extra 0.01 covers float rounding.
    EXPECT_NEAR(std::fmod(night + 360.0f, 360.0f), 180.0f, 5.01f);
    EXPECT_FLOAT_EQ(small.localEulerAngles().z, night);

    for (int days : {1, 2}) {
        // Puts the arrows back to morning, so the second round does not start from where the first
        // one ended.
        clock.SetTime(core::DayTimeType::Morning);
        clock.RotateArrows(core::DayTimeType::Morning, days);
        float turned = 0;
        float last = big.localEulerAngles().z;
        // Whole turns cannot be read from the first and last angle, which nearly coincide, so the
        // change is summed frame by frame over 1.5 s. The remainder takes the short way round: a
        // step from 350 to 10 counts as +20, not -340. This holds while the arrow moves less than
        // half a turn in a frame.
        for (int i = 0; i < 90; ++i) {
            loop_.Tick(kFrame);
            float now = big.localEulerAngles().z;
            float delta = std::remainder(now - last, 360.0f);
            turned += delta;
            last = now;
        }
        // From 90 ± 5 to 90 + 360 × days ± 5.
        EXPECT_NEAR(turned, 360.0f * static_cast<float>(days), 10.1f) << days;
        EXPECT_NEAR(std::fmod(big.localEulerAngles().z + 360.0f, 360.0f), 90.0f, 5.01f);
    }
}

// ---- Elastic scroll ----

TEST_F(WidgetsTest, ElasticWindowStaysConsistent) {
    auto& obj = platform::UiFactory::CreateNode("Scroll");
    obj.gameObject().AddComponent<platform::ScrollRect>();
    auto& elastic = obj.gameObject().AddComponent<ElasticScrollRect>();
    // The component takes over the scroll rect's movement as soon as it is added, before any
    // setter is called.
    EXPECT_EQ(obj.gameObject().GetComponent<platform::ScrollRect>()->movementType(),
              platform::ScrollRect::MovementType::Unrestricted);

    // Lowering the maximum drags the minimum and the target down with it, so the three stay in
    // order.
    elastic.SetMaxNormalizedPosition(0.05f);
    EXPECT_FLOAT_EQ(elastic.minNormalizedPosition, 0.05f);
    EXPECT_FLOAT_EQ(elastic.maxNormalizedPosition, 0.05f);
    EXPECT_FLOAT_EQ(elastic.targetNormalizedPosition, 0.05f);

    // The maximum goes first because 0.7 would lie above a window that still ended at 0.05. The
    // values 2 and -1 are clamped to 1 and 0.
    elastic.SetMaxNormalizedPosition(2);
    elastic.SetMinNormalizedPosition(-1);
    elastic.SetTargetNormalizedPosition(0.7f);
    EXPECT_FLOAT_EQ(elastic.maxNormalizedPosition, 1);
    EXPECT_FLOAT_EQ(elastic.minNormalizedPosition, 0);
    EXPECT_FLOAT_EQ(elastic.targetNormalizedPosition, 0.7f);

    elastic.DisableElastic();
    EXPECT_EQ(obj.gameObject().GetComponent<platform::ScrollRect>()->movementType(),
              platform::ScrollRect::MovementType::Elastic);
    EXPECT_TRUE(obj.gameObject().GetComponent<platform::ScrollRect>()->inertia());
}

// ---- Floating text ----

TEST_F(WidgetsTest, FloatingTextRisesAndFadesInItsLastHalfSecond) {
    auto& obj = GameObject::Create("Floating");
    auto& text = obj.AddComponent<FloatingText>();
    auto& group = obj.AddComponent<platform::CanvasGroup>();
    text.canvasGroup = &group;
    int done = 0;
    text.Show("+5", "coin", [&](FloatingText&) { ++done; });
    // The samples at 0.95, 1.25 and 1.55 s fall before, within and after the fade.
    loop_.RunFor(0.95, kFrame);
    EXPECT_FLOAT_EQ(group.alpha(), 1);
    loop_.RunFor(0.3, kFrame);
    EXPECT_GT(group.alpha(), 0);
    EXPECT_LT(group.alpha(), 1);
    loop_.RunFor(0.3, kFrame);
    EXPECT_EQ(done, 1);
    EXPECT_NEAR(obj.transform().localPosition().y, 100, 0.01);
}

// ---- Safe area ----

TEST_F(WidgetsTest, SafeAreaInsetsTheSidesAndTopButNotTheBottom) {
    // The screen is set before the component is added, since the anchors are checked without
    // running a frame.
    platform::Screen::SetSize(1000, 2000);
    platform::Screen::SetSafeArea({50, 100, 900, 1800});
    auto& panel = platform::UiFactory::CreateNode("Panel");
    panel.gameObject().AddComponent<SafeArea>();
    // The left edge is 50 / 1000 and the right (50 + 900) / 1000; the top is (100 + 1800) / 2000.
    // The bottom inset of 100 pixels is ignored, so that anchor stays at 0.
    EXPECT_FLOAT_EQ(panel.anchorMin().x, 0.05f);
    EXPECT_FLOAT_EQ(panel.anchorMin().y, 0);
    EXPECT_FLOAT_EQ(panel.anchorMax().x, 0.95f);
    EXPECT_FLOAT_EQ(panel.anchorMax().y, 0.95f);
    EXPECT_EQ(panel.offsetMin().x, 0);
    EXPECT_EQ(panel.offsetMax().y, 0);
}

}  // namespace
}  // namespace hw::ui
