/*
 * Drives coroutine tasks through a frame loop by hand and checks where and when each resumes, ends
 * or is destroyed. Small coroutines await a wait under test and write a frame and phase stamp
 * through a pointer, so most checks compare strings. Forget() hands a task to the scheduler, while
 * Start() leaves it owned by the test, which can then poll or destroy it. The waits take no loop
 * argument: they park on whichever loop is current, so one has to exist first. A shared live
 * counter shows whether coroutine frames were freed.
 */
#include "platform/runtime/Task.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/TaskScheduler.h"

using namespace hw::platform;

namespace {

const char* PhaseName(FramePhase p) {
    switch (p) {
        case FramePhase::Input:
            return "Input";
        case FramePhase::Update:
            return "Update";
        case FramePhase::LateUpdate:
            return "LateUpdate";
        case FramePhase::Tasks:
            return "Tasks";
        case FramePhase::Tweens:
            return "Tweens";
        case FramePhase::EndOfFrame:
            return "EndOfFrame";
        default:
            return "?";
    }
}

// "name@f<frame>:<phase>", or "name@between" outside a frame.
std::string Stamp(const std::string& name) {
    // Needs a living loop, even for a mark made between frames.
    FrameLoop& loop = FrameLoop::Main();
    if (!loop.InFrame()) return name + "@between";
    return name + "@f" + std::to_string(loop.FrameCount()) + ":" + PhaseName(loop.Phase());
}

using Marks = std::vector<std::string>;

// The wait and the name are taken by value because the coroutine frame outlives the caller's full
// expression. The vector behind out must outlive the task. If the wait throws, no mark is added.
Task<> MarkAfter(Task<> wait, Marks* out, std::string name) {
    co_await wait;
    out->push_back(Stamp(name));
}

// "done" or "canceled" or "error:<what>", with the stamp.
Task<> Outcome(Task<> wait, std::string* out) {
    // The cancel handler stands before the general one so that a cancel gets its own word. While
    // the wait is pending *out is left untouched, which is how tests tell "not ended yet" from an
    // ending.
    try {
        co_await wait;
        *out = Stamp("done");
    } catch (const OperationCanceledException&) {
        *out = Stamp("canceled");
    } catch (const std::exception& e) {
        *out = Stamp(std::string("error:") + e.what());
    }
}

Task<int> ValueAfterFrames(int frames, int value) {
    co_await DelayFrame(frames);
    co_return value;
}

// Holds its own copy of the text, since the throw happens frames after the call has returned.
Task<> ThrowAfterFrames(int frames, std::string what) {
    co_await DelayFrame(frames);
    throw std::runtime_error(what);
}

// Counts live instances, to see frames freed.
struct Sentinel {
    // Built as a local of a coroutine body, so it counts from the moment the body starts, not from
    // the creation of the task. Copying is deleted to keep one increment per decrement.
    explicit Sentinel(int* live) : live_(live) { ++*live_; }
    Sentinel(const Sentinel&) = delete;
    Sentinel& operator=(const Sentinel&) = delete;
    ~Sentinel() { --*live_; }
    int* live_;
};

// Adds one to the count from its start until the wait ends, throws, or the suspended frame is
// destroyed.
Task<> HoldWhile(int* live, Task<> wait) {
    Sentinel s(live);
    co_await wait;
}

// Constructing the fixture makes its loop the current one, so NextFrame(), Delay() and the others
// in a test body find it unaided.
class TaskTest : public ::testing::Test {
  protected:
    FrameLoop loop;
    Marks marks;
};

// ---- Resumption order ----

TEST_F(TaskTest, WaitsParkedBetweenFramesResumeInTheirPhases) {
    loop.AddHook(FramePhase::Update, [&] { marks.push_back(Stamp("update")); });
    // The end-of-frame wait is parked first yet resumes last in frame 1, because the phase decides
    // before the parking order. Within one Tasks phase the marks follow parking order: "next"
    // before "delay0", then "frame2" before "until".
    MarkAfter(EndOfFrame(), &marks, "eof").Forget();
    MarkAfter(NextFrame(), &marks, "next").Forget();
    MarkAfter(DelayFrame(2), &marks, "frame2").Forget();
    MarkAfter(Delay(0), &marks, "delay0").Forget();
    MarkAfter(WaitUntil([&] { return loop.FrameCount() >= 2; }), &marks, "until").Forget();
    EXPECT_TRUE(marks.empty());
    loop.RunFrames(3);
    EXPECT_EQ(marks, (Marks{"update@f1:Update", "next@f1:Tasks", "delay0@f1:Tasks", "eof@f1:EndOfFrame",
                            "update@f2:Update", "frame2@f2:Tasks", "until@f2:Tasks", "update@f3:Update"}));
}

// Started from an Update hook in frame 1. NextFrame() skips to frame 2 although the Tasks phase of
// frame 1 is still ahead, unlike a Delay(0) parked at the same moment. From there each wait needs
// a phase that has not begun yet: end of frame 2, end of frame 3, then Tasks of frames 4, 5 and 6.
// The last wait ends without suspending, so it shares the stamp of frame 6.
Task<> Sequence(Marks* out) {
    co_await NextFrame();
    out->push_back(Stamp("next"));
    co_await EndOfFrame();
    out->push_back(Stamp("eof"));
    co_await EndOfFrame();  // already in the end-of-frame phase: the next frame's
    out->push_back(Stamp("eof2"));
    co_await Delay(0);  // the next Tasks phase comes in the next frame
    out->push_back(Stamp("delay0"));
    co_await Delay(0);  // parked during the Tasks phase: the next frame's
    out->push_back(Stamp("delay0b"));
    co_await NextFrame();  // parked in the Tasks phase: still the next frame
    out->push_back(Stamp("next2"));
    co_await WaitWhile([] { return false; });  // already false: no wait
    out->push_back(Stamp("while"));
}

TEST_F(TaskTest, WaitsParkedMidFrameOnAFreshLoopResumeThisFrameWhenTheirPhaseIsAhead) {
    // The first park of this loop happens inside Update: the scheduler must still serve this frame.
    loop.AddHook(FramePhase::Update, [&] {
        // The hook runs in all seven frames, so this guard keeps the waits from being parked
        // again.
        if (loop.FrameCount() != 1) return;
        MarkAfter(EndOfFrame(), &marks, "eof").Forget();
        MarkAfter(Delay(0), &marks, "delay0").Forget();
        Sequence(&marks).Forget();
    });
    loop.RunFrames(7);
    EXPECT_EQ(marks, (Marks{"delay0@f1:Tasks", "eof@f1:EndOfFrame", "next@f2:Tasks", "eof@f2:EndOfFrame",
                            "eof2@f3:EndOfFrame", "delay0@f4:Tasks", "delay0b@f5:Tasks", "next2@f6:Tasks",
                            "while@f6:Tasks"}));
}

// One row of the table: the loop's time scale, the clock the delay reads, its length, and the
// frame whose Tasks phase should end it.
struct DelayCase {
    float timeScale;
    DelayType type;
    double seconds;
    int expectedFrame;  // -1: never within the run
};

class TaskDelayTest : public TaskTest, public ::testing::WithParamInterface<DelayCase> {};

TEST_P(TaskDelayTest, CountsScaledOrUnscaledTime) {
    const DelayCase c = GetParam();
    loop.SetTimeScale(c.timeScale);
    std::string out;
    Outcome(Delay(c.seconds, c.type), &out).Forget();
    loop.RunFrames(12, 0.25f);
    EXPECT_EQ(out, c.expectedFrame < 0 ? "" : "done@f" + std::to_string(c.expectedFrame) + ":Tasks");
}

// Each frame adds 0.25 s of real time. At scale 0.5 that is 0.125 scaled seconds, so 1.0 s takes 8
// frames; at scale 2 it takes 2. Scale 0 stops scaled time, yet the unscaled delay still ends in
// frame 4, and a zero delay ends in frame 1 as it needs no time to pass. A delay of 0.9 s is not
// reached at 0.75, so it ends at 1.0, in frame 4. The steps are exact in binary, so no rounding
// shifts a frame.
INSTANTIATE_TEST_SUITE_P(
    Table, TaskDelayTest,
    ::testing::Values(DelayCase{1, DelayType::Scaled, 1.0, 4}, DelayCase{0.5f, DelayType::Scaled, 1.0, 8},
                      DelayCase{2, DelayType::Scaled, 1.0, 2}, DelayCase{0, DelayType::Scaled, 1.0, -1},
                      DelayCase{0, DelayType::Unscaled, 1.0, 4}, DelayCase{2, DelayType::Unscaled, 1.0, 4},
                      DelayCase{0, DelayType::Scaled, 0.0, 1}, DelayCase{1, DelayType::Scaled, 0.9, 4}));

TEST_F(TaskTest, DelayCountsFromTheFrameItStartsIn) {
    // Puts 0.75 s on the clock before the delay begins. Measured from the loop's start, 0.5 s
    // would already be over and the wait would end in frame 4; measured from its own start it
    // needs two more frames and ends in frame 5.
    loop.RunFrames(3, 0.25f);
    std::string out;
    Outcome(Delay(0.5), &out).Forget();
    loop.RunFrames(1, 0.25f);
    EXPECT_EQ(out, "");
    loop.RunFrames(1, 0.25f);
    EXPECT_EQ(out, "done@f5:Tasks");
}

// ---- Cancellation ----

enum class WaitKind { NextFrame, EndOfFrame, Delay, DelayFrame, WaitUntil, WaitWhile };

// Builds one wait of each kind. The last four would stay pending far beyond the frames a test
// runs, so their ending can come from the token alone. NextFrame and EndOfFrame could end by
// themselves in the next frame, and there the word "canceled" tells the two endings apart.
Task<> MakeWait(WaitKind kind, CancellationToken ct) {
    switch (kind) {
        case WaitKind::NextFrame:
            return NextFrame(ct);
        case WaitKind::EndOfFrame:
            return EndOfFrame(ct);
        case WaitKind::Delay:
            return Delay(10, DelayType::Scaled, ct);
        case WaitKind::DelayFrame:
            return DelayFrame(100, ct);
        case WaitKind::WaitUntil:
            return WaitUntil([] { return false; }, ct);
        case WaitKind::WaitWhile:
            return WaitWhile([] { return true; }, ct);
    }
    // Reached for a value without a case; it also gives each path a return.
    return CompletedTask();
}

class TaskCancelTest : public TaskTest, public ::testing::WithParamInterface<WaitKind> {};

// Cancel() does not resume the awaiter itself, so the outcome is still unset right after it. The
// exception arrives in the Tasks phase of frame 2, even for the end-of-frame wait, whose own phase
// comes later.
TEST_P(TaskCancelTest, CancelEndsTheWaitInTheNextTasksPhase) {
    loop.RunFrames(1);
    CancellationTokenSource cts;
    std::string out;
    Outcome(MakeWait(GetParam(), cts.Token()), &out).Forget();
    cts.Cancel();
    EXPECT_EQ(out, "");
    loop.RunFrames(1);
    EXPECT_EQ(out, "canceled@f2:Tasks");
    // The cancelled wait must leave no parked entry, and the forgotten task must be gone from the
    // detached ones.
    EXPECT_EQ(loop.Scheduler().ParkedCount(), 0u);
    EXPECT_EQ(loop.Scheduler().DetachedCount(), 0u);
}

TEST_P(TaskCancelTest, AnAlreadyCancelledTokenThrowsAtTheAwait) {
    CancellationTokenSource cts;
    cts.Cancel();
    std::string out;
    Outcome(MakeWait(GetParam(), cts.Token()), &out).Forget();
    // No frame has run: the wait throws within Forget() instead of parking, hence the stamp
    // outside a frame.
    EXPECT_EQ(out, "canceled@between");
}

INSTANTIATE_TEST_SUITE_P(EachWait, TaskCancelTest,
                         ::testing::Values(WaitKind::NextFrame, WaitKind::EndOfFrame, WaitKind::Delay,
                                           WaitKind::DelayFrame, WaitKind::WaitUntil, WaitKind::WaitWhile));

// The loop has no exit of its own; the exception from a cancelled wait is what ends it.
Task<> Ticker(int* ticks, CancellationToken ct) {
    for (;;) {
        co_await NextFrame(ct);
        ++*ticks;
    }
}

// A link between the ticker and the awaiter that catches nothing, so its sentinel falls when the
// exception passes through.
Task<> Middle(int* ticks, int* live, CancellationToken ct) {
    Sentinel s(live);
    co_await Ticker(ticks, ct);
}

TEST_F(TaskTest, CancellingAChainUnwindsEveryFrameAndTheAwaiterSeesTheCancel) {
    CancellationTokenSource cts;
    int ticks = 0, live = 0;
    std::string out;
    Outcome(Middle(&ticks, &live, cts.Token()), &out).Forget();
    loop.RunFrames(3);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(live, 1);
    // Cancelled after three ticks. In frame 4 the wait throws before the increment, so ticks stays
    // at 3 while the exception crosses Ticker and Middle and is caught in Outcome.
    cts.Cancel();
    loop.RunFrames(2);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(live, 0);
    EXPECT_EQ(out, "canceled@f4:Tasks");
}

TEST(Cancellation, RegistrationsRunInOrderOnceAndUnregisterOnDispose) {
    CancellationTokenSource cts;
    CancellationToken ct = cts.Token();
    std::vector<int> order;
    // The handles have to be kept, because a registration lasts as long as its handle. Callback 2
    // is removed by Dispose(), callback 4 by the end of the inner scope, which leaves 1 and 3.
    auto r1 = ct.Register([&] { order.push_back(1); });
    auto r2 = ct.Register([&] { order.push_back(2); });
    auto r3 = ct.Register([&] { order.push_back(3); });
    r2.Dispose();
    {
        auto dropped = ct.Register([&] { order.push_back(4); });
    }
    EXPECT_FALSE(ct.IsCancellationRequested());
    EXPECT_NO_THROW(ct.ThrowIfCancellationRequested());
    cts.Cancel();
    // A second cancel must not run the callbacks again.
    cts.Cancel();
    EXPECT_EQ(order, (std::vector<int>{1, 3}));
    EXPECT_TRUE(ct.IsCancellationRequested());
    EXPECT_THROW(ct.ThrowIfCancellationRequested(), OperationCanceledException);
    auto late = ct.Register([&] { order.push_back(5); });  // already cancelled: runs at once
    EXPECT_EQ(order, (std::vector<int>{1, 3, 5}));
}

TEST(Cancellation, NoneIsNeverCancelled) {
    CancellationToken none = CancellationToken::None();
    EXPECT_FALSE(none.CanBeCanceled());
    EXPECT_FALSE(none.IsCancellationRequested());
    bool ran = false;
    // Registering on a token without a source is allowed and yields a handle; the callback is
    // simply not run.
    auto r = none.Register([&] { ran = true; });
    EXPECT_FALSE(ran);
    EXPECT_TRUE(CancellationTokenSource().Token().CanBeCanceled());
}

TEST(Cancellation, ACallbackMayDropTheSourceAndCancelOthers) {
    auto outer = std::make_unique<CancellationTokenSource>();
    CancellationTokenSource other;
    // Destroys the source while its own Cancel() is still on the stack. The second callback has to
    // run all the same, so the state being walked must outlive the source object.
    auto r1 = outer->Token().Register([&] { outer.reset(); });
    auto r2 = outer->Token().Register([&] { other.Cancel(); });
    outer->Cancel();
    EXPECT_EQ(outer, nullptr);
    EXPECT_TRUE(other.IsCancellationRequested());
}

// Cancellation flows from parent to child. Cancelling linked2 reaches neither the parent nor its
// sibling, while cancelling b reaches linked and fires its callback once, leaving a alone.
TEST(Cancellation, LinkedSourceFollowsEitherParentButNotTheOtherWay) {
    CancellationTokenSource a, b;
    auto linked = CancellationTokenSource::CreateLinked(a.Token(), b.Token());
    auto linked2 = CancellationTokenSource::CreateLinked(a.Token(), b.Token());
    int fired = 0;
    auto r = linked.Token().Register([&] { ++fired; });
    linked2.Cancel();
    EXPECT_FALSE(a.IsCancellationRequested());
    EXPECT_FALSE(linked.IsCancellationRequested());
    b.Cancel();
    EXPECT_TRUE(linked.IsCancellationRequested());
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(a.IsCancellationRequested());

    // Linking to a parent that was cancelled earlier gives a source that starts out cancelled; the
    // None token adds nothing.
    auto already = CancellationTokenSource::CreateLinked(CancellationToken::None(), b.Token());
    EXPECT_TRUE(already.IsCancellationRequested());
}

TEST(Cancellation, ADestroyedLinkedSourceLeavesNoCallbackOnItsParent) {
    CancellationTokenSource parent;
    { auto linked = CancellationTokenSource::CreateLinked(parent.Token(), {}); }
    EXPECT_NO_THROW(parent.Cancel());  // ASan: the link's callback must not touch a freed state
}

// ---- Forget ----

Task<> ThrowNow(std::string what) {
    throw std::runtime_error(what);
    // Unreachable, but its presence makes the function a coroutine. Without it the throw would
    // leave the call itself instead of being stored in the task.
    co_return;
}

TEST_F(TaskTest, ForgetLogsAnUnhandledExceptionButNotACancel) {
    // Must exist before the first Forget(), since that one throws and logs at once. The late
    // exception is logged in frame 2, which fixes the order of the two entries.
    ScopedLogCapture capture;
    ThrowNow("sync boom").Forget();
    ThrowAfterFrames(2, "late boom").Forget();
    CancellationTokenSource cts;
    NextFrame(cts.Token()).Forget();
    cts.Cancel();
    loop.RunFrames(3);
    auto entries = capture.Entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].level, LogLevel::Error);
    EXPECT_EQ(entries[0].message, "[Task] Unhandled exception: sync boom");
    EXPECT_EQ(entries[1].message, "[Task] Unhandled exception: late boom");
    EXPECT_EQ(loop.Scheduler().DetachedCount(), 0u);
}

TEST_F(TaskTest, ExceptionsPropagateToTheAwaiter) {
    std::string out;
    // The throw in the inner task and the catch in its awaiter share one Tasks phase; crossing a
    // co_await costs no extra frame.
    Outcome(ThrowAfterFrames(1, "inner"), &out).Forget();
    loop.RunFrames(1);
    EXPECT_EQ(out, "error:inner@f1:Tasks");
}

// ---- Task object ----

TEST_F(TaskTest, DestroyingAnUnstartedTaskFreesItsFrame) {
    int live = 0;
    {
        Task<> t = HoldWhile(&live, NextFrame());
        EXPECT_TRUE(t.IsValid());
        EXPECT_FALSE(t.IsCompleted());
        // The move hands over the coroutine frame and leaves t empty, so one object destroys it at
        // the end of the scope.
        Task<> moved = std::move(t);
        EXPECT_FALSE(t.IsValid());  // NOLINT(bugprone-use-after-move)
    }
    EXPECT_EQ(live, 0);
}

TEST_F(TaskTest, StartedTaskIsPolledAndItsResultRead) {
    Task<int> t = ValueAfterFrames(2, 42);
    // Reading a result before the task has completed is a logic error, not a wait.
    EXPECT_THROW(t.GetResult(), std::logic_error);
    t.Start();
    loop.RunFrames(1);
    EXPECT_FALSE(t.IsCompleted());
    loop.RunFrames(1);
    ASSERT_TRUE(t.IsCompleted());
    EXPECT_EQ(t.GetResult(), 42);
}

TEST_F(TaskTest, DestroyingAStartedParkedTaskUnparksIt) {
    int live = 0;
    {
        // The task is destroyed at the end of this scope with nearly all of its 100 s left. Its
        // destructor must free the frame and take the entry out of the scheduler.
        Task<> t = HoldWhile(&live, Delay(100));
        t.Start();
        EXPECT_EQ(live, 1);
        EXPECT_EQ(loop.Scheduler().ParkedCount(), 1u);
    }
    EXPECT_EQ(live, 0);
    EXPECT_EQ(loop.Scheduler().ParkedCount(), 0u);
    // A stale entry would be resumed or polled here, after its frame was freed.
    loop.RunFrames(2);
}

// Each level awaits the one below and adds one, so Depth(2) goes down to 0 and returns 1, then 2.
// All levels start and finish inside a single Start().
Task<int> Depth(int n) {
    if (n == 0) co_return 0;
    int below = co_await Depth(n - 1);
    co_return below + 1;
}

// The innermost level parks, so the way back up starts from the scheduler rather than from
// Start(). All the levels then finish in one Tasks phase.
Task<int> DepthParked(int n) {
    if (n == 0) {
        co_await NextFrame();
        co_return 0;
    }
    int below = co_await DepthParked(n - 1);
    co_return below + 1;
}

// Awaits tasks that are already complete, so the loop runs through without suspending to the
// scheduler. A stack frame left behind per await would pile up here.
Task<> ManyCompleted(int n, int* count) {
    for (int i = 0; i < n; ++i) {
        co_await CompletedTask();
        int v = co_await FromResult(1);
        *count += v;
    }
}

// The counts are large enough that one nested call per level or per await would be likely to
// exhaust an ordinary thread stack. The three parts cover going down and back at once, coming back
// from a parked wait, and a flat loop.
TEST_F(TaskTest, LongChainsDoNotGrowTheStack) {
    Task<int> deep = Depth(200000);
    deep.Start();
    ASSERT_TRUE(deep.IsCompleted());
    EXPECT_EQ(deep.GetResult(), 200000);

    Task<int> parked = DepthParked(200000);
    parked.Start();
    loop.RunFrames(1);
    ASSERT_TRUE(parked.IsCompleted());
    EXPECT_EQ(parked.GetResult(), 200000);

    int count = 0;
    Task<> loopTask = ManyCompleted(500000, &count);
    loopTask.Start();
    EXPECT_EQ(count, 500000);
}

// ---- WhenAll ----

TEST_F(TaskTest, WhenAllKeepsTheOrderOfTheTasksNotOfTheirEnds) {
    std::vector<Task<int>> tasks;
    tasks.push_back(ValueAfterFrames(3, 10));
    tasks.push_back(ValueAfterFrames(1, 20));
    tasks.push_back(FromResult(30));
    tasks.push_back(ValueAfterFrames(2, 40));
    Task<std::vector<int>> all = WhenAll(std::move(tasks));
    all.Start();
    // After two frames the tasks for 20, 30 and 40 have ended, but the one for 10 needs a third.
    // It ends last and still takes slot 0 of the result.
    loop.RunFrames(2);
    EXPECT_FALSE(all.IsCompleted());
    loop.RunFrames(1);
    ASSERT_TRUE(all.IsCompleted());
    EXPECT_EQ(all.GetResult(), (std::vector<int>{10, 20, 30, 40}));
}

TEST_F(TaskTest, WhenAllRethrowsTheFirstExceptionAfterEveryTaskEnded) {
    std::vector<Task<>> tasks;
    tasks.push_back(MarkAfter(DelayFrame(3), &marks, "slow"));
    tasks.push_back(ThrowAfterFrames(1, "first"));
    tasks.push_back(ThrowAfterFrames(2, "second"));
    std::string out;
    // "first" is thrown in frame 1 but held until the slow task ends in frame 3, so no task is cut
    // short. The exception from frame 2 is not the one passed on.
    Outcome(WhenAll(std::move(tasks)), &out).Forget();
    loop.RunFrames(3);
    EXPECT_EQ(marks, (Marks{"slow@f3:Tasks"}));
    EXPECT_EQ(out, "error:first@f3:Tasks");
}

TEST_F(TaskTest, WhenAllOfNothingOrOfEndedTasksEndsAtOnce) {
    std::string none, ended;
    Outcome(WhenAll(std::vector<Task<>>{}), &none).Forget();
    std::vector<Task<>> tasks;
    tasks.push_back(CompletedTask());
    tasks.push_back(CompletedTask());
    Outcome(WhenAll(std::move(tasks)), &ended).Forget();
    // Both end inside Forget() without any frame being run.
    EXPECT_EQ(none, "done@between");
    EXPECT_EQ(ended, "done@between");
    Task<std::vector<int>> empty = WhenAll(std::vector<Task<int>>{});
    empty.Start();
    ASSERT_TRUE(empty.IsCompleted());
    EXPECT_TRUE(empty.GetResult().empty());
}

// ---- CompletionSource ----

Task<> AwaitValue(Task<int> task, std::vector<std::string>* out, std::string name) {
    try {
        int v = co_await task;
        out->push_back(name + "=" + std::to_string(v));
    } catch (const OperationCanceledException&) {
        out->push_back(name + " canceled");
    } catch (const std::exception& e) {
        out->push_back(name + " " + e.what());
    }
}

TEST_F(TaskTest, CompletionSourceResumesEveryAwaiterInlineInOrder) {
    CompletionSource<int> source;
    AwaitValue(source.GetTask(), &marks, "a").Forget();
    AwaitValue(source.GetTask(), &marks, "b").Forget();
    CompletionSource<int> copy = source;  // a handle to the same state
    AwaitValue(copy.GetTask(), &marks, "c").Forget();
    EXPECT_FALSE(source.IsCompleted());
    // The awaiters resume inside this call, in the order they began to wait, so the marks are
    // complete when it returns. The first outcome stays: later sets return false and change
    // nothing, and an awaiter that comes afterwards reads the stored 7 at once.
    EXPECT_TRUE(copy.TrySetResult(7));
    EXPECT_EQ(marks, (Marks{"a=7", "b=7", "c=7"}));
    EXPECT_TRUE(source.IsCompleted());
    EXPECT_FALSE(source.TrySetResult(8));
    EXPECT_FALSE(source.TrySetCanceled());
    EXPECT_FALSE(source.TrySetException(std::make_exception_ptr(std::runtime_error("x"))));
    AwaitValue(source.GetTask(), &marks, "late").Forget();
    EXPECT_EQ(marks.back(), "late=7");
}

TEST_F(TaskTest, CompletionSourceCancelOrErrorReachesEveryAwaiterAndLaterSetsFail) {
    CompletionSource<int> canceled, failed;
    AwaitValue(canceled.GetTask(), &marks, "a").Forget();
    AwaitValue(canceled.GetTask(), &marks, "b").Forget();
    AwaitValue(failed.GetTask(), &marks, "c").Forget();
    EXPECT_TRUE(canceled.TrySetCanceled());
    EXPECT_FALSE(canceled.TrySetResult(1));
    EXPECT_TRUE(failed.TrySetException(std::make_exception_ptr(std::runtime_error("bad"))));
    EXPECT_FALSE(failed.TrySetCanceled());
    EXPECT_EQ(marks, (Marks{"a canceled", "b canceled", "c bad"}));

    // The form without a value follows the same rule: the first set wins and resumes its awaiter
    // before returning.
    CompletionSource<> done;
    std::string out;
    Outcome(done.GetTask(), &out).Forget();
    EXPECT_TRUE(done.TrySetResult());
    EXPECT_FALSE(done.TrySetResult());
    EXPECT_EQ(out, "done@between");
}

// Destroys the source while the set call that resumed this coroutine is still running on it.
Task<> AwaitThenDrop(Task<> task, std::optional<CompletionSource<>>* source, int* live, Marks* out) {
    Sentinel s(live);
    co_await task;
    source->reset();
    out->push_back("dropped");
}

// Holds a started task that another coroutine can destroy. It is an optional so that it can be
// filled after that coroutine has been started.
struct KillOnResume {
    std::optional<Task<>> victim;
};

Task<> AwaitThenKill(Task<> task, KillOnResume* kill, Marks* out) {
    co_await task;
    kill->victim.reset();  // destroys a frame still parked on the same source
    out->push_back("killed");
}

TEST_F(TaskTest, CompletionSourceSurvivesAwaitersDroppingItOrEachOther) {
    // Three coroutines wait in this order: one drops the source, one destroys the third, and the
    // third is gone before its turn. So two marks appear, not three. The live count is 2
    // beforehand because AwaitThenKill holds no sentinel. Both the source's state and its list of
    // awaiters must stay usable while awaiters change them.
    std::optional<CompletionSource<>> source(std::in_place);
    int live = 0;
    KillOnResume kill;
    AwaitThenDrop(source->GetTask(), &source, &live, &marks).Forget();
    AwaitThenKill(source->GetTask(), &kill, &marks).Forget();
    kill.victim.emplace(HoldWhile(&live, source->GetTask()));
    kill.victim->Start();
    EXPECT_EQ(live, 2);
    source->TrySetResult();
    EXPECT_EQ(marks, (Marks{"dropped", "killed"}));
    EXPECT_EQ(live, 0);
}

// ---- Teardown ----

Task<> ParkOnSource(CompletionSource<int> source, int* live) {
    Sentinel s(live);
    int v = co_await source.GetTask();
    (void)v;
}

// Adds four to the live count: its own sentinel and one for each child. The children belong to
// WhenAll and are not detached tasks of their own.
Task<> ParkInWhenAll(int* live) {
    Sentinel s(live);
    std::vector<Task<>> tasks;
    tasks.push_back(HoldWhile(live, NextFrame()));
    tasks.push_back(HoldWhile(live, Delay(1000)));
    tasks.push_back(HoldWhile(live, WaitUntil([] { return false; })));
    co_await WhenAll(std::move(tasks));
}

TEST(TaskTeardown, DestroyingALoopFreesEveryParkedFrame) {
    int live = 0;
    std::optional<Task<>> owned;
    {
        FrameLoop loop;
        CompletionSource<int> never;
        int ticks = 0;
        HoldWhile(&live, Delay(1000)).Forget();
        HoldWhile(&live, DelayFrame(1000)).Forget();
        HoldWhile(&live, Delay(1000, DelayType::Unscaled)).Forget();
        ParkOnSource(never, &live).Forget();
        Middle(&ticks, &live, {}).Forget();
        loop.RunFrames(2);
        // Parked after the last frame: these are still waiting for their first resumption.
        HoldWhile(&live, EndOfFrame()).Forget();
        ParkInWhenAll(&live).Forget();
        owned.emplace(HoldWhile(&live, NextFrame()));
        owned->Start();
        // Five frames are left from before RunFrames(2), then one for EndOfFrame, four for
        // ParkInWhenAll and one for the owned task, which makes 11. Seven tasks were forgotten;
        // the owned task and the three children inside WhenAll are not among them.
        EXPECT_EQ(live, 11);
        EXPECT_EQ(loop.Scheduler().DetachedCount(), 7u);
        // A test-owned task is only dropped; the rest is destroyed with the loop.
    }
    EXPECT_EQ(live, 1);
    // The task outlives the loop it was parked on, so destroying it here must not reach back into
    // that loop's scheduler.
    owned.reset();
    EXPECT_EQ(live, 0);

    // The next loop starts clean.
    FrameLoop next;
    std::string out;
    Outcome(NextFrame(), &out).Forget();
    next.RunFrames(1);
    EXPECT_EQ(out, "done@f1:Tasks");
}

TEST(TaskTeardown, TasksUseTheLoopCurrentWhenTheyPark) {
    FrameLoop outer;
    std::string a, b;
    {
        // While it lives, the inner loop is the current one, so the first wait parks there. Its
        // end drops that wait unresumed and makes the outer loop current again, which is why
        // running the outer loop completes only the second wait.
        FrameLoop inner;
        Outcome(NextFrame(), &a).Forget();
        EXPECT_EQ(inner.Scheduler().ParkedCount(), 1u);
    }
    EXPECT_EQ(FrameLoop::Current(), &outer);
    Outcome(NextFrame(), &b).Forget();
    outer.RunFrames(1);
    EXPECT_EQ(a, "");
    EXPECT_EQ(b, "done@f1:Tasks");
}

TEST(TaskTeardown, AWaitWithoutALoopFailsLoudly) {
    if (FrameLoop::Current() != nullptr) GTEST_SKIP() << "a frame loop outlives the tests";
    // Creating the wait does not throw. The error arises when the task runs, is stored in it, and
    // comes out of GetResult().
    Task<> t = NextFrame();
    t.Start();
    ASSERT_TRUE(t.IsCompleted());
    EXPECT_THROW(t.GetResult(), std::logic_error);
}

}  // namespace
