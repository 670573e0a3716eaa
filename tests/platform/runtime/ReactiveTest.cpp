/*
 * Pins down the behaviour of the reactive streams: when values arrive, in what order, and when
 * callbacks are released. Subjects and properties push values straight into the subscribed
 * callbacks, which append to local variables that the tests compare afterwards. Several tests move
 * a shared_ptr into a callback and watch it through a weak_ptr, which expires only when the
 * callback itself has been destroyed. The time-based streams take no loop as an argument, so a
 * FrameLoop has to exist before they are subscribed, and they advance only when the test runs its
 * frames.
 */
#include "platform/runtime/Reactive.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/FrameLoop.h"

namespace hw::platform {
namespace {

TEST(ReactivePropertyTest, ReplaysCurrentValueThenNotifiesOnlyChanges) {
    ReactiveProperty<int> money(5);
    std::vector<int> seen;
    auto sub = money.Subscribe([&](int v) { seen.push_back(v); });
    money.SetValue(5);
    money.SetValue(7);
    money.SetValue(7);
    money.SetValueAndForceNotify(7);
    // The first 5 is the replay on subscribing; SetValue(5) adds nothing. Then comes 7, the
    // repeated 7 is dropped, and the forced notification delivers 7 again.
    EXPECT_EQ(seen, (std::vector<int>{5, 7, 7}));

    // A view held by a caller sees the same property and replays its current value.
    IReadOnlyReactiveProperty<int> view = money.AsReadOnly();
    std::vector<int> viewSeen;
    auto viewSub = view.Skip(1).Subscribe([&](int v) { viewSeen.push_back(v); });
    money.SetValue(9);
    EXPECT_EQ(view.Value(), 9);
    EXPECT_EQ(viewSeen, (std::vector<int>{9}));  // Skip(1): changes only, not the current value
}

// Covers a handler that corrects the value it is being told about. While 1 is being delivered, a
// sets 2; b must not receive the outdated 1 after the 2, or it would end on a value the property
// no longer has.
TEST(ReactivePropertyTest, ValueSetDuringNotificationLeavesNobodyWithTheOlderValue) {
    ReactiveProperty<int> amount(0);
    std::optional<int> first, second;
    auto a = amount.Subscribe([&](int v) {
        first = v;
        if (v == 1) amount.SetValue(2);  // clamps inside its handler
    });
    auto b = amount.Subscribe([&](int v) { second = v; });
    amount.SetValue(1);
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 2);
}

TEST(ReactiveSubjectTest, DisposingAndSubscribingDuringANotificationIsSafe) {
    Subject<int> subject;
    std::vector<std::string> calls;
    // Declared before the callbacks, because a's callback captures these handles by reference and
    // uses them while it runs.
    Subscription a, b, c, late;
    auto token = std::make_shared<int>(0);
    std::weak_ptr<int> watch = token;
    a = subject.Subscribe([&](int v) {
        calls.push_back("a" + std::to_string(v));
        a.Dispose();  // itself, while running
        b.Dispose();  // a later subscriber: skipped from now on
        late = subject.Subscribe([&](int w) { calls.push_back("late" + std::to_string(w)); });
    });
    // The token moves into this callback, which becomes its sole owner, so watch expires exactly
    // when b's callback is destroyed.
    b = subject.Subscribe([&, token = std::move(token)](int v) { calls.push_back("b" + std::to_string(v)); });
    c = subject.Subscribe([&](int v) { calls.push_back("c" + std::to_string(v)); });

    subject.OnNext(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "c1"}));  // late joined after OnNext started
    EXPECT_TRUE(watch.expired());                              // b's captures are gone

    calls.clear();
    subject.OnNext(2);
    // a and b are gone, and the late subscriber now takes part, after c, because values go out in
    // the order of subscription.
    EXPECT_EQ(calls, (std::vector<std::string>{"c2", "late2"}));
}

TEST(ReactiveSubjectTest, OwnerDestroyedFromInsideItsCallbackAndCompletion) {
    auto subject = std::make_unique<Subject<Unit>>();
    int calls = 0;
    // The callback destroys the subject whose OnNext is still running. OnNext must not touch the
    // subject's members after that, and sub must cope with outliving its source.
    auto sub = subject->Subscribe([&] {
        ++calls;
        subject.reset();
    });
    subject->OnNext();
    EXPECT_EQ(calls, 1);

    Subject<int> events;
    bool completed = false;
    auto s = events.Subscribe([](int) {}, [&] { completed = true; });
    // Completion also releases the observers, so nothing stays attached to a finished subject.
    events.OnCompleted();
    EXPECT_TRUE(completed);
    EXPECT_FALSE(events.HasObservers());
    bool lateCompleted = false;
    // Subscribing after the end reports the completion at once, instead of leaving the newcomer
    // waiting.
    auto afterwards = events.Subscribe([](int) {}, [&] { lateCompleted = true; });
    EXPECT_TRUE(lateCompleted);
}

TEST(ReactiveOperatorTest, FirstEmitsOnceCompletesAndReleasesUpstream) {
    Subject<bool> unlocked;
    auto token = std::make_shared<int>(0);
    std::weak_ptr<int> watch = token;
    std::vector<bool> seen;
    bool completed = false;
    auto sub = unlocked.Where([](bool v) { return v; })
                   .First()
                   .Subscribe([&, token = std::move(token)](bool v) { seen.push_back(v); },
                              [&] { completed = true; });
    // The filter holds this value back, so First has not seen anything yet and must stay
    // subscribed.
    unlocked.OnNext(false);
    EXPECT_TRUE(unlocked.HasObservers());
    unlocked.OnNext(true);
    unlocked.OnNext(true);
    EXPECT_EQ(seen, (std::vector<bool>{true}));
    EXPECT_TRUE(completed);
    // After its one value, First lets go of its source, and the callback's captures are freed
    // while sub is still in scope.
    EXPECT_FALSE(unlocked.HasObservers());
    EXPECT_TRUE(watch.expired());

    // On a property the replayed value is the first: it completes inside Subscribe.
    ReactiveProperty<int> level(3);
    int got = 0;
    // The value 3 and the completion both arrive before Subscribe has returned its handle, and the
    // subscription to level must still be removed.
    auto once = level.First().Subscribe([&](int v) { got = v; });
    EXPECT_EQ(got, 3);
    EXPECT_FALSE(level.HasObservers());
}

// Divided by ten, the inputs 10, 15, 20, 10 become 1, 1, 2, 1. Only a value equal to the one just
// before it is dropped, so the last 1 passes. Both sources share that history, as the filter sits
// behind the merge.
TEST(ReactiveOperatorTest, SelectDistinctAndMerge) {
    Subject<int> a, b;
    std::vector<std::string> seen;
    bool completed = false;
    auto sub = Observables::Merge(a.AsObservable(), b.AsObservable())
                   .Select([](int v) { return v / 10; })
                   .DistinctUntilChanged()
                   .Select([](int v) { return std::to_string(v); })
                   .Subscribe([&](const std::string& v) { seen.push_back(v); }, [&] { completed = true; });
    a.OnNext(10);
    b.OnNext(15);
    b.OnNext(20);
    a.OnNext(10);
    a.OnCompleted();
    // A merged stream ends only when all its sources have ended, and b is still open here.
    EXPECT_FALSE(completed);
    b.OnCompleted();
    EXPECT_TRUE(completed);
    EXPECT_EQ(seen, (std::vector<std::string>{"1", "2", "1"}));
}

TEST(ReactiveCombineLatestTest, EmitsOnceEverySourceHasAValueThenOnEachChange) {
    Subject<int> a;
    Subject<std::string> b;
    std::vector<std::string> seen;
    auto sub =
        Observables::CombineLatest(a.AsObservable(), b.AsObservable(), [](int x, const std::string& y) {
            return std::to_string(x) + y;
        }).Subscribe([&](const std::string& v) { seen.push_back(v); });
    // Only the newest value of each source is kept: 1 is replaced by 2 before b has any value, so
    // the first result is "2x" and no "1x" ever appears.
    a.OnNext(1);
    a.OnNext(2);
    EXPECT_TRUE(seen.empty());
    b.OnNext("x");
    a.OnNext(3);
    b.OnNext("y");
    EXPECT_EQ(seen, (std::vector<std::string>{"2x", "3x", "3y"}));
    sub.Dispose();
    // One Dispose on the combined stream has to detach it from both sources.
    EXPECT_FALSE(a.HasObservers());
    EXPECT_FALSE(b.HasObservers());
}

TEST(ReactiveCombineLatestTest, HudRuleOverThreePropertiesHeldInAReadOnlyProperty) {
    ReactiveProperty<bool> graph(false), video(false), popup(false);
    // Each property replays its value, so the rule has a result at once: all three are false,
    // which gives true.
    auto hudFree =
        Observables::CombineLatest(graph, video, popup, [](bool g, bool v, bool p) { return !g && !v && !p; })
            .DistinctUntilChanged()
            .ToReadOnlyReactiveProperty();
    std::vector<bool> seen;
    auto sub = hudFree.Subscribe([&](bool v) { seen.push_back(v); });
    // Turning graph on gives false. With popup on as well the result stays false, and it remains
    // so when graph goes off, because popup is still on. Only closing popup gives true again, so
    // four changes lead to two notifications.
    graph.SetValue(true);
    popup.SetValue(true);
    graph.SetValue(false);
    popup.SetValue(false);
    EXPECT_EQ(seen, (std::vector<bool>{true, false, true}));
    EXPECT_TRUE(hudFree.Value());
}

TEST(ReactiveCombineLatestTest, VectorOfSources) {
    std::vector<std::unique_ptr<ReactiveProperty<int>>> counts;
    Subject<int> lateSource;
    std::vector<Observable<int>> sources;
    for (int i = 0; i < 2; ++i) {
        // Held through pointers, so that each property keeps its address while the vector grows.
        counts.push_back(std::make_unique<ReactiveProperty<int>>(i));
        sources.push_back(*counts.back());
    }
    // A plain subject has nothing to replay. It holds back the first result, although the two
    // properties already have their values 0 and 1.
    sources.push_back(lateSource);
    std::vector<std::vector<int>> seen;
    auto sub =
        Observables::CombineLatest(sources).Subscribe([&](const std::vector<int>& v) { seen.push_back(v); });
    EXPECT_TRUE(seen.empty());
    lateSource.OnNext(7);
    counts[0]->SetValue(5);
    // Results keep the order of the sources, and each is a separate vector: the later 5 does not
    // change the one recorded first.
    EXPECT_EQ(seen, (std::vector<std::vector<int>>{{0, 1, 7}, {5, 1, 7}}));
}

TEST(ReactiveCreateTest, TeardownRunsAndValuesAfterDisposeAreDropped) {
    Observer<int> captured;
    bool tornDown = false;
    auto stream = Observables::Create<int>([&](Observer<int> observer) {
        captured = observer;
        observer.OnNext(1);
        return Disposable([&] { tornDown = true; });
    });
    std::vector<int> seen;
    // The function given to Create runs now, not when stream was built. It sends 1 during this
    // call and fills captured for the lines below.
    auto sub = stream.Subscribe([&](int v) { seen.push_back(v); });
    captured.OnNext(2);
    sub.Dispose();
    // The copied observer outlives the subscription, but a value sent through it after Dispose
    // goes nowhere.
    captured.OnNext(3);
    EXPECT_TRUE(tornDown);
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));

    int value = 0;
    bool done = false;
    auto r = Observables::Return(4).Subscribe([&](int v) { value = v; }, [&] { done = true; });
    EXPECT_EQ(value, 4);
    EXPECT_TRUE(done);
}

class ReactiveFrameStreamTest : public ::testing::Test {
  protected:
    // As a fixture member it exists before a test body subscribes and outlives the subscriptions
    // that are local to that body.
    FrameLoop loop_;
};

struct ClockCase {
    const char* name;
    bool unscaled;
    float timeScale;
    int expectedTicks;  // of Interval(1 s) over 3.5 s of real time
};

// Takes the parameter through WithParamInterface, because TestWithParam would bring in a second
// ::testing::Test base beside the fixture's.
class ReactiveIntervalTest : public ReactiveFrameStreamTest,
                             public ::testing::WithParamInterface<ClockCase> {};

TEST_P(ReactiveIntervalTest, CountsOnItsClock) {
    const auto& c = GetParam();
    loop_.SetTimeScale(c.timeScale);
    std::vector<std::int64_t> ticks;
    bool timerFired = false;
    auto interval =
        Observables::Interval(1.0, c.unscaled).Subscribe([&](std::int64_t n) { ticks.push_back(n); });
    auto timer = Observables::Timer(1.5, c.unscaled).Subscribe([&] { timerFired = true; });
    loop_.RunFor(3.5);
    // Has to stop the test on a mismatch, since the loop below indexes ticks up to the expected
    // count.
    ASSERT_EQ(static_cast<int>(ticks.size()), c.expectedTicks);
    for (int i = 0; i < c.expectedTicks; ++i) EXPECT_EQ(ticks[i], i);
    // Holds for the listed cases only: the 1.5 s timer fires at 3.5 s and at 1.75 s, and never at
    // 0. A time scale giving between 1 and 1.5 s would tick once without firing the timer, so such
    // a case needs its own expectation.
    EXPECT_EQ(timerFired, c.expectedTicks > 0);
}

// At half speed, 3.5 s of real time are 1.75 s on the scaled clock, enough for one tick. A scale
// of 0 stops the scaled clock, while the unscaled one still ticks three times.
INSTANTIATE_TEST_SUITE_P(ReactiveClocks, ReactiveIntervalTest,
                         ::testing::Values(ClockCase{"Scaled", false, 1.0f, 3},
                                           ClockCase{"ScaledHalf", false, 0.5f, 1},
                                           ClockCase{"ScaledPaused", false, 0.0f, 0},
                                           ClockCase{"UnscaledPaused", true, 0.0f, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReactiveFrameStreamTest, TimerFiresOnceThenCompletesAndZeroMeansNextFrame) {
    int fired = 0;
    bool completed = false;
    auto timer = Observables::Timer(0.5).Subscribe([&] { ++fired; }, [&] { completed = true; });
    std::optional<std::int64_t> zeroFiredAt;
    auto zero = Observables::Timer(0).Subscribe([&] { zeroFiredAt = loop_.FrameCount(); });
    loop_.RunFrames(1, 0.1f);
    // A delay of zero does not fire inside Subscribe; it waits for the first frame.
    EXPECT_EQ(zeroFiredAt, 1);
    loop_.RunFrames(3, 0.1f);
    // Four frames of 0.1 s make 0.4 s, and the next check comes at 0.6 s. The frame at 0.5 s is
    // left unchecked, since rounding of the summed steps could decide it either way.
    EXPECT_EQ(fired, 0);
    loop_.RunFrames(2, 0.1f);
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(completed);
    loop_.RunFor(2.0);
    EXPECT_EQ(fired, 1);
}

TEST_F(ReactiveFrameStreamTest, EveryUpdateHookGoesAwayWhenDisposed) {
    auto token = std::make_shared<int>(0);
    std::weak_ptr<int> watch = token;
    int updates = 0, lateUpdates = 0;
    // Needed ahead of the assignment, because the callback disposes of its own handle through this
    // variable.
    Subscription update, late;
    update = Observables::EveryUpdate().Subscribe([&, token = std::move(token)](std::int64_t) {
        if (++updates == 3) update.Dispose();  // from inside its own callback
    });
    late = Observables::EveryLateUpdate().Subscribe([&] { ++lateUpdates; });
    // Of the five frames, the first hook sees three, because it removes itself in the third. The
    // other runs in all five, so a removal in the middle of a frame does not disturb it.
    loop_.RunFrames(5);
    EXPECT_EQ(updates, 3);
    EXPECT_EQ(lateUpdates, 5);
    EXPECT_TRUE(watch.expired());  // the loop dropped the hook and its captures

    late.Dispose();
    loop_.RunFrames(2);
    EXPECT_EQ(lateUpdates, 5);
}

// The handle outlives the loop it was attached to. The chain has both a per-frame hook and a delay
// that depends on the loop, and disposing of it must not reach into the destroyed object.
TEST(ReactiveFrameStreamLifetimeTest, DisposingAfterTheLoopIsGoneIsSafe) {
    Subscription sub;
    {
        FrameLoop loop;
        sub = Observables::EveryUpdate().Delay(0.1).Subscribe([](std::int64_t) {});
        loop.RunFrames(10);
    }
    sub.Dispose();
}

TEST_F(ReactiveFrameStreamTest, DelayPassesEachValueLater) {
    Subject<int> positions;
    std::vector<std::pair<int, double>> seen;
    auto sub = positions.Delay(0.5).Subscribe([&](int v) { seen.emplace_back(v, loop_.Time()); });
    // The values enter at 0.1 s and 0.2 s, so they are due at 0.6 s and 0.7 s. After three more
    // frames the clock stands at 0.5 s and nothing has come out; the last two frames deliver one
    // value each.
    loop_.Tick(0.1f);
    positions.OnNext(1);
    loop_.Tick(0.1f);
    positions.OnNext(2);
    loop_.RunFrames(3, 0.1f);
    EXPECT_TRUE(seen.empty());
    loop_.RunFrames(2, 0.1f);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].first, 1);
    // Adding 0.1f repeatedly is not exact, so the times are compared with a small tolerance.
    EXPECT_NEAR(seen[0].second, 0.6, 1e-5);
    EXPECT_EQ(seen[1].first, 2);
    EXPECT_NEAR(seen[1].second, 0.7, 1e-5);
}

}  // namespace
}  // namespace hw::platform
