/*
 * Runs the non-template part of the coroutine tasks: resuming chains, ending detached tasks, frame
 * waits, WhenAll and waits on a completion source. A frame wait fills a FrameWaiter in its own
 * coroutine frame, parks it with the current loop's scheduler and suspends; the scheduler marks it
 * cancelled or failed if need be, then resumes it. WhenAll wraps each task in a runner, and the
 * runners share one state held in the WhenAll frame.
 */
#include "platform/runtime/Task.h"

#include <string>

#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/TaskScheduler.h"

namespace hw::platform {
namespace detail {

PromiseBase::~PromiseBase() {
    // A registered frame leaves the root list as it goes, or Shutdown would destroy it a second
    // time.
    if (rootOwner) rootOwner->RemoveRoot(*this);
}

// Publishes a slot through g_chainSlot, where Transfer queues the next coroutine instead of
// nesting a resume. If A awaits an unstarted B, resuming A sets next to B and returns, and the
// loop then resumes B. Restore puts the outer slot back even when a resume throws.
void ResumeChain(std::coroutine_handle<> h) {
    ChainSlot slot{h, {}, g_chainSlot};
    g_chainSlot = &slot;
    struct Restore {
        ChainSlot* outer;
        ~Restore() { g_chainSlot = outer; }
    } restore{slot.outer};
    for (;;) {
        slot.running.resume();
        if (!slot.next) break;
        slot.running = std::exchange(slot.next, {});
    }
}

void ReportDetachedEnd(PromiseBase& promise) noexcept {
    if (!promise.exception) return;
    try {
        try {
            std::rethrow_exception(promise.exception);
        } catch (const OperationCanceledException&) {
            // A cancelled fire-and-forget task ends silently.
        } catch (const std::exception& e) {
            Log::Error(std::string("[Task] Unhandled exception: ") + e.what());
        } catch (...) {
            Log::Error("[Task] Unhandled exception: unknown exception");
        }
    } catch (...) {
        // Logging failed (out of memory): nothing more can be done from a final suspend.
    }
}

void RegisterDetached(PromiseBase& promise) {
    if (promise.rootOwner) return;
    if (FrameLoop* loop = FrameLoop::Current()) loop->Scheduler().AddRoot(promise);
}

namespace {

FrameLoop& RequireLoop() {
    FrameLoop* loop = FrameLoop::Current();
    if (!loop) throw std::logic_error("frame wait with no FrameLoop");
    return *loop;
}

// The waiter lives in the suspended coroutine's frame, so the parked pointer holds until that
// frame goes, when ~FrameWaiter unparks it.
struct FrameWaitAwaiter {
    FrameWaiter& waiter;
    TaskScheduler& scheduler;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Promise<void>> h) {
        waiter.handle = h;
        waiter.promise = &h.promise();
        scheduler.Park(waiter);
    }
    void await_resume() const {
        if (waiter.canceled) throw OperationCanceledException();
        if (waiter.error) std::rethrow_exception(waiter.error);
    }
};

Task<> WaitForFrame(std::int64_t frames, CancellationToken ct) {
    ct.ThrowIfCancellationRequested();
    if (frames <= 0) co_return;
    FrameLoop& loop = RequireLoop();
    FrameWaiter waiter;
    waiter.kind = FrameWaiter::Kind::Frames;
    // Started at frame 10 with frames = 3, the wait is ready once FrameCount reaches 13.
    waiter.targetFrame = loop.FrameCount() + frames;
    waiter.token = std::move(ct);
    co_await FrameWaitAwaiter{waiter, loop.Scheduler()};
}

Task<> WaitForPredicate(std::function<bool()> predicate, bool until, CancellationToken ct) {
    ct.ThrowIfCancellationRequested();
    FrameLoop& loop = RequireLoop();
    bool done = predicate() == until;
    if (done) co_return;
    FrameWaiter waiter;
    waiter.kind = FrameWaiter::Kind::Until;
    waiter.until = until;
    // The parameter is kept in this coroutine's frame, so its address holds while the wait is
    // parked.
    waiter.predicate = &predicate;
    waiter.token = std::move(ct);
    co_await FrameWaitAwaiter{waiter, loop.Scheduler()};
}

}  // namespace

// Catching the failure lets a failed task reach the signal too; otherwise remaining would never
// fall to zero and WhenAll would not resume.
Task<> WhenAllRunner(Task<> task, WhenAllStateBase& state) {
    try {
        co_await task;
    } catch (...) {
        if (!state.error) state.error = std::current_exception();
    }
    co_await WhenAllSignal{&state};
}

void SourceStateBase::Remove(SourceWaiter* w) noexcept {
    for (auto& slot : waiters) {
        if (slot == w) {
            // Nulled, not erased, because ResumeAll may be walking the vector by index.
            slot = nullptr;
            break;
        }
    }
    w->state = nullptr;
}

void SourceStateBase::ResumeAll() {
    // Index loop: a resumed awaiter may destroy later waiters (nulling their slots); nothing new parks
    // once completed.
    for (std::size_t i = 0; i < waiters.size(); ++i) {
        SourceWaiter* w = waiters[i];
        if (!w) continue;
        waiters[i] = nullptr;
        // Unlinked before the resume, since the awaiter's destructor would otherwise call Remove.
        w->state = nullptr;
        ResumeChain(w->handle);
    }
    waiters.clear();
}

// The state parameter keeps the source alive until the wait ends, even if the last
// CompletionSource handle goes first.
Task<> AwaitSource(std::shared_ptr<SourceState<void>> state) {
    co_await SourceAwaiter(state.get());
    if (state->error) std::rethrow_exception(state->error);
}

}  // namespace detail

Task<> NextFrame(CancellationToken ct) {
    return detail::WaitForFrame(1, std::move(ct));
}

Task<> DelayFrame(int frames, CancellationToken ct) {
    return detail::WaitForFrame(frames, std::move(ct));
}

Task<> EndOfFrame(CancellationToken ct) {
    ct.ThrowIfCancellationRequested();
    FrameLoop& loop = detail::RequireLoop();
    detail::FrameWaiter waiter;
    waiter.kind = detail::FrameWaiter::Kind::EndOfFrame;
    waiter.token = std::move(ct);
    co_await detail::FrameWaitAwaiter{waiter, loop.Scheduler()};
}

Task<> Delay(double seconds, DelayType type, CancellationToken ct) {
    ct.ThrowIfCancellationRequested();
    FrameLoop& loop = detail::RequireLoop();
    detail::FrameWaiter waiter;
    waiter.kind = detail::FrameWaiter::Kind::Time;
    waiter.unscaled = type == DelayType::Unscaled;
    // The task is lazy, so the clock is read when the wait starts, not when Delay is called.
    waiter.targetTime = (waiter.unscaled ? loop.UnscaledTime() : loop.Time()) + seconds;
    waiter.token = std::move(ct);
    co_await detail::FrameWaitAwaiter{waiter, loop.Scheduler()};
}

Task<> WaitUntil(std::function<bool()> predicate, CancellationToken ct) {
    return detail::WaitForPredicate(std::move(predicate), true, std::move(ct));
}

Task<> WaitWhile(std::function<bool()> predicate, CancellationToken ct) {
    return detail::WaitForPredicate(std::move(predicate), false, std::move(ct));
}

Task<> CompletedTask() {
    co_return;
}

Task<> WhenAll(std::vector<Task<>> tasks) {
    detail::WhenAllStateBase state;
    std::vector<Task<>> runners;  // destroyed before state
    runners.reserve(tasks.size());
    for (auto& t : tasks) runners.push_back(detail::WhenAllRunner(std::move(t), state));
    // Starts the runners, which until now have run nothing. Three tasks set remaining to 4; if all
    // three end while being started, the awaiter's own decrement reaches zero and this frame goes
    // on without suspending.
    co_await detail::WhenAllAwaiter{&state, &runners};
    if (state.error) std::rethrow_exception(state.error);
}

}  // namespace hw::platform
