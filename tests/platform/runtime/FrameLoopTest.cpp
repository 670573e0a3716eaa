/*
 * Drives the frame loop by hand with fixed steps and records which hooks ran, in what order and on
 * which clock. A tick runs work posted from other threads, then the phases from Input to
 * EndOfFrame, with hooks inside a phase in the order they joined. The tests also cover changes to
 * the hook list made while a frame is running, scaled against unscaled time, the stop conditions
 * of RunUntil, and which loop counts as current.
 */
#include "platform/runtime/FrameLoop.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

using namespace hw::platform;

namespace {

TEST(FrameLoop, HooksRunInPhaseOrderThenInAdditionOrder) {
    FrameLoop loop;
    std::vector<std::string> order;
    // Added out of phase order on purpose, so the expected list can come only from the loop's own
    // sorting.
    loop.AddHook(FramePhase::EndOfFrame, [&] { order.push_back("eof"); });
    loop.AddHook(FramePhase::Tasks, [&] { order.push_back("tasks"); });
    loop.AddHook(FramePhase::Update, [&] { order.push_back("update1"); });
    loop.AddHook(FramePhase::Input, [&] { order.push_back("input"); });
    loop.AddHook(FramePhase::Update, [&] { order.push_back("update2"); });
    loop.AddHook(FramePhase::Tweens, [&] { order.push_back("tweens"); });
    loop.AddHook(FramePhase::LateUpdate, [&] {
        order.push_back("late");
        EXPECT_EQ(loop.Phase(), FramePhase::LateUpdate);
        EXPECT_TRUE(loop.InFrame());
    });
    loop.Tick();
    EXPECT_FALSE(loop.InFrame());
    EXPECT_EQ(order,
              (std::vector<std::string>{"input", "update1", "update2", "late", "tasks", "tweens", "eof"}));
}

TEST(FrameLoop, RemovingAHookTakesEffectAtOnceAndAddingWaitsForTheNextFrame) {
    FrameLoop loop;
    std::vector<std::string> order;
    FrameLoop::HookId later = 0, self = 0;
    // The lambda captures self by reference because the id is assigned only after AddHook has
    // returned.
    self = loop.AddHook(FramePhase::Update, [&] {
        order.push_back("self");
        loop.RemoveHook(self);  // removing the running hook is safe
        loop.RemoveHook(later);
        loop.AddHook(FramePhase::Tasks, [&] { order.push_back("added"); });
    });
    later = loop.AddHook(FramePhase::LateUpdate, [&] { order.push_back("later"); });
    loop.Tick();
    EXPECT_EQ(order, (std::vector<std::string>{"self"}));
    // "added" was registered during the first frame for a phase still ahead of it, yet it first
    // runs here.
    loop.Tick();
    EXPECT_EQ(order, (std::vector<std::string>{"self", "added"}));
}

TEST(FrameLoop, AddHookThisFrameRunsThisFrameOnlyForAPhaseAhead) {
    FrameLoop loop;
    std::vector<std::string> order;
    loop.AddHook(FramePhase::Update, [&] {
        if (loop.FrameCount() != 1) return;
        // Tasks is still ahead while Update runs, so this hook joins frame 1, behind
        // "first-tasks", which was there before it.
        loop.AddHookThisFrame(FramePhase::Tasks,
                              [&] { order.push_back("tasks" + std::to_string(loop.FrameCount())); });
        // Update is already running, so this one waits: "update2" is its first entry and there is
        // no "update1".
        loop.AddHookThisFrame(FramePhase::Update,
                              [&] { order.push_back("update" + std::to_string(loop.FrameCount())); });
    });
    loop.AddHook(FramePhase::Tasks, [&] { order.push_back("first-tasks"); });
    loop.RunFrames(2);
    EXPECT_EQ(order, (std::vector<std::string>{"first-tasks", "tasks1", "update2", "first-tasks", "tasks2"}));
}

// Hooks added over several frames, some of them removed, keep phase order and, within a phase, the
// order in which they joined the list.
TEST(FrameLoop, HooksAddedOverManyFramesKeepPhaseThenAdditionOrder) {
    FrameLoop loop;
    std::vector<std::string> order;
    // The name is captured by value because the hook outlives this call.
    auto add = [&](FramePhase phase, std::string name) {
        return loop.AddHook(phase, [&order, name] { order.push_back(name); });
    };
    add(FramePhase::Tweens, "tweens1");
    FrameLoop::HookId gone = add(FramePhase::Update, "gone");
    add(FramePhase::Update, "update1");
    loop.Tick();
    loop.AddHook(FramePhase::Input, [&] {
        if (loop.FrameCount() == 2) add(FramePhase::Update, "update2");  // joins next frame
    });
    add(FramePhase::LateUpdate, "late1");
    loop.RemoveHook(gone);
    // Added between frames, so it joins ahead of "update2", which the Input hook adds only once
    // frame 2 is running.
    add(FramePhase::Update, "update3");
    loop.Tick();
    add(FramePhase::Input, "input1");
    order.clear();
    loop.Tick();
    EXPECT_EQ(order,
              (std::vector<std::string>{"input1", "update1", "update3", "update2", "late1", "tweens1"}));
}

// A timed hook is passed over while its clock is short of its wake time, and keeps its place among the
// other hooks once it is due.
TEST(FrameLoop, ATimedHookSleepsUntilItsWakeTimeOnItsOwnClock) {
    FrameLoop loop;
    std::vector<std::string> order;
    // The first member is the time to wake at, the second selects the unscaled clock. The loop is
    // given a pointer, so both must outlive the hooks' use and can be changed later.
    FrameLoop::WakeTime scaled{0.045, false}, unscaled{0.05, true};
    loop.AddHook(FramePhase::Update, [&] { order.push_back("before"); });
    loop.AddTimedHook(
        FramePhase::Update, [&] { order.push_back("scaled"); }, &scaled);
    loop.AddTimedHook(
        FramePhase::Update, [&] { order.push_back("unscaled"); }, &unscaled);
    loop.AddHook(FramePhase::Update, [&] { order.push_back("after"); });
    loop.SetTimeScale(0.5f);
    // The unscaled clock reads 0.02, 0.04, 0.06 and passes 0.05 in the third frame; the scaled one
    // is still short of 0.045.
    loop.RunFrames(3, 0.02f);  // unscaled 0.06, scaled 0.03
    EXPECT_EQ(order, (std::vector<std::string>{"before", "after", "before", "after", "before", "unscaled",
                                               "after"}));
    order.clear();
    // Written straight into the object the hook points to, without registering it again.
    unscaled.at = 1;           // moved on: asleep again
    loop.RunFrames(2, 0.02f);  // scaled 0.04, then 0.05
    EXPECT_EQ(order, (std::vector<std::string>{"before", "after", "before", "scaled", "after"}));
}

TEST(FrameLoop, TimeScaleScalesDeltaAndTimeButNotUnscaledTime) {
    FrameLoop loop;
    loop.RunFrames(2, 0.5f);
    loop.SetTimeScale(0.5f);
    loop.Tick(0.5f);
    EXPECT_FLOAT_EQ(loop.DeltaTime(), 0.25f);
    EXPECT_FLOAT_EQ(loop.UnscaledDeltaTime(), 0.5f);
    loop.SetTimeScale(0);
    loop.Tick(0.5f);
    EXPECT_FLOAT_EQ(loop.DeltaTime(), 0);
    // Two full steps of 0.5, one halved to 0.25 and one scaled to 0 make 1.25, while unscaled time
    // gets all four steps, 2.0.
    EXPECT_DOUBLE_EQ(loop.Time(), 1.25);
    EXPECT_DOUBLE_EQ(loop.UnscaledTime(), 2.0);
    EXPECT_DOUBLE_EQ(loop.RealtimeSinceStartup(), 2.0);
    EXPECT_EQ(loop.FrameCount(), 4);
    // A negative scale is clamped to 0.
    loop.SetTimeScale(-3);
    EXPECT_EQ(loop.TimeScale(), 0);
    loop.Tick(-1);  // a negative step does not run the clock backwards
    EXPECT_DOUBLE_EQ(loop.UnscaledTime(), 2.0);
}

TEST(FrameLoop, RunUntilStopsWhenDoneOrWhenTheLimitPasses) {
    FrameLoop loop;
    int frames = 0;
    loop.AddHook(FramePhase::Update, [&] { ++frames; });
    // The condition is tested again after each frame, so the loop stops right after the third.
    EXPECT_TRUE(loop.RunUntil([&] { return frames >= 3; }, 10, 0.1f));
    EXPECT_EQ(frames, 3);
    EXPECT_TRUE(loop.RunUntil([] { return true; }, 0));  // checked before any frame
    EXPECT_EQ(frames, 3);

    double start = loop.UnscaledTime();
    // A condition that stays false uses up the limit: 1.0 s in steps of 0.25 is four frames,
    // taking the count from 3 to 7.
    EXPECT_FALSE(loop.RunUntil([] { return false; }, 1.0, 0.25f));
    EXPECT_NEAR(loop.UnscaledTime() - start, 1.0, 1e-6);
    EXPECT_EQ(frames, 7);

    loop.RunFor(0.5, 0.25f);
    EXPECT_EQ(frames, 9);
}

TEST(FrameLoop, PostToMainThreadRunsOnTheMainThreadAtTheStartOfTheNextFrame) {
    FrameLoop loop;
    std::vector<std::string> order;
    // Starts as true so that the check for false proves the thread really stored its answer.
    std::atomic<bool> posterIsMain{true};
    loop.AddHook(FramePhase::Input, [&] { order.push_back("input"); });
    std::thread poster([&] {
        posterIsMain = loop.IsMainThread();
        for (int i = 0; i < 3; ++i)
            loop.PostToMainThread([&, i] {
                EXPECT_TRUE(loop.IsMainThread());
                order.push_back("posted" + std::to_string(i));
            });
    });
    // Joining first makes sure all three posts are queued before the frame starts, and that the
    // empty check below does not race.
    poster.join();
    EXPECT_FALSE(posterIsMain);
    EXPECT_TRUE(order.empty());
    loop.Tick();
    EXPECT_EQ(order, (std::vector<std::string>{"posted0", "posted1", "posted2", "input"}));
}

TEST(FrameLoop, CurrentIsTheNewestLiveLoopAndTheTickingOne) {
    // Remembered rather than assumed null, as the test needs only that the earlier state comes
    // back.
    auto* before = FrameLoop::Current();
    {
        FrameLoop a;
        // Held by pointer so that it can be destroyed before the newer loop c, which scope order
        // would not allow.
        auto* b = new FrameLoop;
        EXPECT_EQ(FrameLoop::Current(), b);
        FrameLoop* seen = nullptr;
        a.AddHook(FramePhase::Update, [&] { seen = FrameLoop::Current(); });
        // Ticking makes a current for the length of the frame, although b is newer; afterwards b
        // is current again.
        a.Tick();
        EXPECT_EQ(seen, &a);
        EXPECT_EQ(FrameLoop::Current(), b);
        FrameLoop c;
        delete b;  // out of order
        EXPECT_EQ(FrameLoop::Current(), &c);
    }
    EXPECT_EQ(FrameLoop::Current(), before);
}

}  // namespace
