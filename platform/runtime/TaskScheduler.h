#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <vector>

#include "platform/runtime/CancellationToken.h"
#include "platform/runtime/FrameLoop.h"

namespace hw::platform {

namespace detail {

struct PromiseBase;

// A coroutine parked in a loop by one of the frame waits. Lives in the waiting coroutine's frame;
// destroying it (with the frame) unparks it.
struct FrameWaiter {
    enum class Kind : std::uint8_t { Frames, Time, Until, EndOfFrame };

    Kind kind = Kind::Frames;
    bool unscaled = false;
    bool until = true;  // WaitUntil waits for true, WaitWhile for false
    bool canceled = false;
    std::int64_t targetFrame = 0;
    double targetTime = 0;
    const std::function<bool()>* predicate = nullptr;
    CancellationToken token;
    std::exception_ptr error;

    std::coroutine_handle<> handle;
    PromiseBase* promise = nullptr;
    TaskScheduler* scheduler = nullptr;  // set while parked
    std::size_t index = 0;

    FrameWaiter() = default;
    FrameWaiter(const FrameWaiter&) = delete;
    FrameWaiter& operator=(const FrameWaiter&) = delete;
    ~FrameWaiter();
};

}  // namespace detail

// Per-loop home of the frame waits and of forgotten tasks. Created by FrameLoop::Scheduler() on first
// use; it then adds one Tasks hook and one EndOfFrame hook to its loop (even mid-frame, so a wait parked
// in Update is still served this frame). Waits parked while a phase's waits are being resumed are served
// in the next frame. Nothing allocates per frame while nothing is parked.
class TaskScheduler {
  public:
    explicit TaskScheduler(FrameLoop& loop);
    ~TaskScheduler();
    TaskScheduler(const TaskScheduler&) = delete;
    TaskScheduler& operator=(const TaskScheduler&) = delete;

    FrameLoop& Loop() const { return loop_; }

    void Park(detail::FrameWaiter& waiter);
    void Unpark(detail::FrameWaiter& waiter) noexcept;
    void AddRoot(detail::PromiseBase& promise);
    void RemoveRoot(detail::PromiseBase& promise) noexcept;

    // Destroys every forgotten task of this loop and every detached chain parked here; other parked
    // waits are dropped (they never resume). Called by the loop's destructor.
    void Shutdown();

    std::size_t ParkedCount() const;    // waits parked now
    std::size_t DetachedCount() const;  // forgotten tasks still running

  private:
    void RunTasksPhase();
    void RunEndOfFramePhase();
    bool Ready(detail::FrameWaiter& w);
    static void Resume(std::vector<detail::FrameWaiter*>& list, std::size_t i);
    static void Compact(std::vector<detail::FrameWaiter*>& list);
    void CompactRoots();

    FrameLoop& loop_;
    FrameLoop::HookId tasksHook_ = 0;
    FrameLoop::HookId endOfFrameHook_ = 0;
    std::vector<detail::FrameWaiter*> tasks_;
    std::vector<detail::FrameWaiter*> endOfFrame_;
    std::vector<detail::PromiseBase*> roots_;
    std::size_t rootHoles_ = 0;
    bool tasksDirty_ = false;
    bool endOfFrameDirty_ = false;
    bool running_ = false;
    bool shutdown_ = false;
};

}  // namespace hw::platform
