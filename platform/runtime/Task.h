#pragma once

// Coroutine tasks on the frame loop.
//
// Task<T> is lazy: nothing runs until it is awaited (or Forget()/Start() is called). `co_await task`
// starts it and resumes the awaiter when it ends (symmetric transfer, so long chains do not grow the
// stack); exceptions propagate to the awaiter. The Task object owns its coroutine frame; an awaited
// task is owned by the awaiting frame, a forgotten one by itself and the frame loop it was forgotten on.
//
// Frame waits park in the current FrameLoop's scheduler (see TaskScheduler.h): NextFrame, DelayFrame,
// Delay, WaitUntil and WaitWhile are checked in the Tasks phase, EndOfFrame in the EndOfFrame phase.
// A cancelled token ends its wait with OperationCanceledException in the next Tasks phase (or at once
// when already cancelled at the await). Destroying a FrameLoop destroys every task forgotten on it and
// every detached chain parked in it.

#include <coroutine>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/runtime/CancellationToken.h"

namespace hw::platform {

class TaskScheduler;
template <class T = void>
class Task;

namespace detail {

struct PromiseBase;
void ReportDetachedEnd(PromiseBase& promise) noexcept;  // logs an unhandled exception (not a cancel)
void RegisterDetached(PromiseBase& promise);            // hands the frame to the current loop

// Hand-offs between coroutines (start a child, resume the awaiter of an ended task) would nest a call
// per hop wherever the compiler does not turn symmetric transfer into a tail call (unoptimised and
// sanitizer builds). Our resume entry points therefore run a loop: a hand-off from the coroutine that
// loop is running is queued in its slot instead; any other hand-off stays a symmetric transfer.
struct ChainSlot {
    std::coroutine_handle<> running;
    std::coroutine_handle<> next;
    ChainSlot* outer = nullptr;
};
inline thread_local ChainSlot* g_chainSlot = nullptr;

// Resumes h and every coroutine handed off from it, in constant stack.
void ResumeChain(std::coroutine_handle<> h);

// What an await_suspend of `from` returns to pass control to `to`.
inline std::coroutine_handle<> Transfer(std::coroutine_handle<> from, std::coroutine_handle<> to) noexcept {
    ChainSlot* slot = g_chainSlot;
    if (slot && slot->running == from && !slot->next) {
        slot->next = to;
        return std::noop_coroutine();
    }
    return to;
}

struct PromiseBase {
    std::coroutine_handle<> self;
    std::coroutine_handle<> continuation;  // resumed when the body ends
    PromiseBase* parent = nullptr;         // awaiting task: teardown walks up to the owning root
    std::exception_ptr exception;
    TaskScheduler* rootOwner = nullptr;  // set while a detached task is registered with a loop
    std::size_t rootIndex = 0;
    bool detached = false;
    bool started = false;

    PromiseBase() = default;
    PromiseBase(const PromiseBase&) = delete;
    PromiseBase& operator=(const PromiseBase&) = delete;
    ~PromiseBase();

    struct FinalAwaiter {
        PromiseBase* promise;
        // A detached frame does not suspend at the end, so it frees itself.
        bool await_ready() const noexcept {
            if (!promise->detached) return false;
            ReportDetachedEnd(*promise);
            return true;
        }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<> self) const noexcept {
            if (promise->continuation) return Transfer(self, promise->continuation);
            return std::noop_coroutine();
        }
        void await_resume() const noexcept {}
    };

    std::suspend_always initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return FinalAwaiter{this}; }
    void unhandled_exception() noexcept { exception = std::current_exception(); }
};

template <class T>
struct Promise : PromiseBase {
    std::optional<T> value;

    Task<T> get_return_object() noexcept;
    template <class U = T>
    requires std::constructible_from<T, U&&>
    void return_value(U&& v) { value.emplace(std::forward<U>(v)); }
    T Result() {
        if (exception) std::rethrow_exception(exception);
        return std::move(*value);
    }
};

template <>
struct Promise<void> : PromiseBase {
    Task<void> get_return_object() noexcept;
    void return_void() noexcept {}
    void Result() const {
        if (exception) std::rethrow_exception(exception);
    }
};

struct TaskAccess;

}  // namespace detail

template <class T>
class [[nodiscard]] Task {
  public:
    using promise_type = detail::Promise<T>;
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Reset(); }  // destroying a task that has not ended destroys its frame (and its children)

    bool IsValid() const { return static_cast<bool>(handle_); }
    bool IsCompleted() const { return handle_ && handle_.done(); }

    // Starts the task detached: it owns itself (and is owned by the current loop) until it ends.
    // An unhandled exception other than a cancel is logged as "[Task] Unhandled exception: <what()>".
    void Forget() {
        if (!handle_) return;
        Handle h = std::exchange(handle_, {});
        auto& p = h.promise();
        if (h.done()) {
            detail::ReportDetachedEnd(p);
            h.destroy();
            return;
        }
        p.detached = true;
        detail::RegisterDetached(p);
        if (!p.started) {
            p.started = true;
            detail::ResumeChain(h);  // may end (and free the frame) before returning
        }
    }

    // Starts the task while this object keeps owning it; poll IsCompleted() and read GetResult().
    // For code outside coroutines (the front end, tests).
    void Start() {
        if (!handle_ || handle_.promise().started) return;
        handle_.promise().started = true;
        detail::ResumeChain(handle_);
    }
    // The result of an ended task; rethrows its exception.
    T GetResult() {
        if (!IsCompleted()) throw std::logic_error("Task::GetResult on a task that has not ended");
        return handle_.promise().Result();
    }

    class Awaiter {
      public:
        explicit Awaiter(Handle h) : handle_(h) {}
        Awaiter(const Awaiter&) = delete;
        Awaiter& operator=(const Awaiter&) = delete;
        // If the awaiting frame is destroyed while a task it does not own still runs, detach from it.
        ~Awaiter() {
            if (suspended_ && handle_ && !handle_.done()) {
                handle_.promise().continuation = {};
                handle_.promise().parent = nullptr;
            }
        }

        bool await_ready() const noexcept { return !handle_ || handle_.done(); }
        template <class P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> awaiting) noexcept {
            auto& p = handle_.promise();
            p.continuation = awaiting;
            if constexpr (std::is_base_of_v<detail::PromiseBase, P>) p.parent = &awaiting.promise();
            suspended_ = true;
            if (p.started) return std::noop_coroutine();  // already running (Start()): just wait
            p.started = true;
            return detail::Transfer(awaiting, handle_);
        }
        T await_resume() {
            suspended_ = false;
            if (!handle_) throw std::logic_error("awaiting an empty Task");
            return handle_.promise().Result();
        }

      private:
        Handle handle_;
        bool suspended_ = false;
    };

    Awaiter operator co_await() & noexcept { return Awaiter(handle_); }
    Awaiter operator co_await() && noexcept { return Awaiter(handle_); }

  private:
    friend struct detail::Promise<T>;
    friend struct detail::TaskAccess;
    explicit Task(Handle h) noexcept : handle_(h) {}
    void Reset() noexcept {
        if (handle_) std::exchange(handle_, {}).destroy();
    }

    Handle handle_;
};

namespace detail {

template <class T>
Task<T> Promise<T>::get_return_object() noexcept {
    auto h = std::coroutine_handle<Promise<T>>::from_promise(*this);
    self = h;
    return Task<T>(h);
}

inline Task<void> Promise<void>::get_return_object() noexcept {
    auto h = std::coroutine_handle<Promise<void>>::from_promise(*this);
    self = h;
    return Task<void>(h);
}

struct TaskAccess {
    template <class T>
    static std::coroutine_handle<Promise<T>> HandleOf(const Task<T>& task) {
        return task.handle_;
    }
};

}  // namespace detail

// ---- Frame waits (need a current FrameLoop; std::logic_error otherwise) ----

enum class DelayType { Scaled, Unscaled };

// Resumes in the Tasks phase of the next frame.
Task<> NextFrame(CancellationToken ct = {});
// Resumes in this frame's EndOfFrame phase, or the next frame's when that phase has begun (or when
// called between frames).
Task<> EndOfFrame(CancellationToken ct = {});
// Resumes in the first Tasks phase at which the loop's scaled (DeltaTime) or unscaled time has advanced
// by `seconds` since the call. A zero or negative delay still waits for the next Tasks phase.
Task<> Delay(double seconds, DelayType type = DelayType::Scaled, CancellationToken ct = {});
// Resumes in the Tasks phase `frames` frames later (1 = NextFrame); frames <= 0 returns at once.
Task<> DelayFrame(int frames, CancellationToken ct = {});
// Returns at once when the predicate already holds; otherwise polls it once a frame in the Tasks phase.
// An exception thrown by the predicate ends the wait with that exception.
Task<> WaitUntil(std::function<bool()> predicate, CancellationToken ct = {});
Task<> WaitWhile(std::function<bool()> predicate, CancellationToken ct = {});

Task<> CompletedTask();

template <class T>
Task<T> FromResult(T value) {
    co_return std::move(value);
}

// ---- WhenAll: runs every task concurrently; ends when all have ended. If any failed, the first
// exception (in completion order) is rethrown once all have ended. ----

namespace detail {

struct WhenAllStateBase {
    std::size_t remaining = 0;
    std::coroutine_handle<> parent;
    std::exception_ptr error;
};

template <class T>
struct WhenAllState : WhenAllStateBase {
    std::vector<std::optional<T>> results;
};

// The last runner to end resumes the WhenAll frame; runners stay suspended here until it frees them.
struct WhenAllSignal {
    WhenAllStateBase* state;
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> self) const noexcept {
        if (--state->remaining == 0) return Transfer(self, state->parent);
        return std::noop_coroutine();
    }
    void await_resume() const noexcept {}
};

struct WhenAllAwaiter {
    WhenAllStateBase* state;
    std::vector<Task<>>* runners;

    bool await_ready() const noexcept { return runners->empty(); }
    template <class P>
    bool await_suspend(std::coroutine_handle<P> awaiting) {
        state->parent = awaiting;
        // One extra count so no runner can resume us while we are still starting the others.
        state->remaining = runners->size() + 1;
        for (auto& runner : *runners) {
            auto h = TaskAccess::HandleOf(runner);
            if constexpr (std::is_base_of_v<PromiseBase, P>) h.promise().parent = &awaiting.promise();
            h.promise().started = true;
            ResumeChain(h);
        }
        return --state->remaining != 0;
    }
    void await_resume() const noexcept {}
};

Task<> WhenAllRunner(Task<> task, WhenAllStateBase& state);

template <class T>
Task<> WhenAllRunner(Task<T> task, WhenAllState<T>& state, std::size_t index) {
    try {
        T value = co_await task;
        state.results[index].emplace(std::move(value));
    } catch (...) {
        if (!state.error) state.error = std::current_exception();
    }
    co_await WhenAllSignal{&state};
}

}  // namespace detail

Task<> WhenAll(std::vector<Task<>> tasks);

// Results in the order of the tasks.
template <class T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    detail::WhenAllState<T> state;
    state.results.resize(tasks.size());
    std::vector<Task<>> runners;  // destroyed before state
    runners.reserve(tasks.size());
    for (std::size_t i = 0; i < tasks.size(); ++i)
        runners.push_back(detail::WhenAllRunner<T>(std::move(tasks[i]), state, i));
    co_await detail::WhenAllAwaiter{&state, &runners};
    if (state.error) std::rethrow_exception(state.error);
    std::vector<T> out;
    out.reserve(state.results.size());
    for (auto& r : state.results) out.push_back(std::move(*r));
    co_return std::move(out);
}

// ---- CompletionSource: a task completed by hand. Awaiters resume inline, inside the TrySet* call, in
// the order they started waiting. ----

namespace detail {

struct SourceWaiter;

struct SourceStateBase {
    bool completed = false;
    std::exception_ptr error;
    std::vector<SourceWaiter*> waiters;  // null slots: waiters destroyed while resuming others

    void Add(SourceWaiter* w) { waiters.push_back(w); }
    void Remove(SourceWaiter* w) noexcept;
    void ResumeAll();  // call through a local shared_ptr: a resumed awaiter may drop the source
};

struct SourceWaiter {
    SourceStateBase* state = nullptr;  // set while parked
    std::coroutine_handle<> handle;

    SourceWaiter() = default;
    SourceWaiter(const SourceWaiter&) = delete;
    SourceWaiter& operator=(const SourceWaiter&) = delete;
    ~SourceWaiter() {
        if (state) state->Remove(this);
    }
};

struct SourceAwaiter {
    SourceStateBase* source;
    SourceWaiter waiter;

    explicit SourceAwaiter(SourceStateBase* s) : source(s) {}
    bool await_ready() const noexcept { return source->completed; }
    void await_suspend(std::coroutine_handle<> h) {
        waiter.handle = h;
        waiter.state = source;
        source->Add(&waiter);
    }
    void await_resume() const noexcept {}
};

template <class T>
struct SourceState : SourceStateBase {
    std::optional<T> value;
    T Value() {
        if constexpr (std::is_copy_constructible_v<T>)
            return *value;
        else
            return std::move(*value);  // a move-only result goes to the first awaiter
    }
};

template <>
struct SourceState<void> : SourceStateBase {};

template <class T>
Task<T> AwaitSource(std::shared_ptr<SourceState<T>> state) {
    co_await SourceAwaiter(state.get());
    if (state->error) std::rethrow_exception(state->error);
    co_return state->Value();
}

Task<> AwaitSource(std::shared_ptr<SourceState<void>> state);

template <class T>
class CompletionSourceBase {
  public:
    // Every task completes together; may be called many times, before or after completion.
    Task<T> GetTask() const { return AwaitSource(state_); }
    bool IsCompleted() const { return state_->completed; }
    bool TrySetCanceled() { return TrySetException(std::make_exception_ptr(OperationCanceledException())); }
    bool TrySetException(std::exception_ptr e) {
        auto s = state_;
        if (s->completed) return false;
        s->error = e ? std::move(e) : std::make_exception_ptr(std::runtime_error("null exception"));
        s->completed = true;
        s->ResumeAll();
        return true;
    }

  protected:
    std::shared_ptr<SourceState<T>> state_ = std::make_shared<SourceState<T>>();
};

}  // namespace detail

// A copyable handle to shared state.
template <class T = void>
class CompletionSource : public detail::CompletionSourceBase<T> {
  public:
    bool TrySetResult(T value) {
        auto s = this->state_;  // resumed awaiters may destroy this handle
        if (s->completed) return false;
        s->value.emplace(std::move(value));
        s->completed = true;
        s->ResumeAll();
        return true;
    }
};

template <>
class CompletionSource<void> : public detail::CompletionSourceBase<void> {
  public:
    bool TrySetResult() {
        auto s = state_;
        if (s->completed) return false;
        s->completed = true;
        s->ResumeAll();
        return true;
    }
};

}  // namespace hw::platform
