/*
 * Keeps the parked frame waits and the detached tasks of one FrameLoop, and resumes waits from
 * hooks in the Tasks and EndOfFrame phases. Waiters and promises are not owned as objects: the
 * lists hold pointers into coroutine frames, and each entry stores its own index so that it can be
 * removed without a search. Removal leaves a null slot, as a resumed coroutine may change the
 * lists during a pass; the slots are squeezed out later. Shutdown destroys the remaining detached
 * frames.
 */
#include "platform/runtime/TaskScheduler.h"

#include <algorithm>

#include "platform/runtime/Task.h"

namespace hw::platform {

namespace detail {
// The scheduler pointer is set only while parked, so a waiter that was already resumed does
// nothing here.
FrameWaiter::~FrameWaiter() {
    if (scheduler) scheduler->Unpark(*this);
}
}  // namespace detail

using detail::FrameWaiter;
using detail::PromiseBase;

TaskScheduler::TaskScheduler(FrameLoop& loop) : loop_(loop) {
    tasksHook_ = loop_.AddHookThisFrame(FramePhase::Tasks, [this] { RunTasksPhase(); });
    endOfFrameHook_ = loop_.AddHookThisFrame(FramePhase::EndOfFrame, [this] { RunEndOfFramePhase(); });
}

TaskScheduler::~TaskScheduler() {
    Shutdown();
}

void TaskScheduler::Park(FrameWaiter& w) {
    auto& list = w.kind == FrameWaiter::Kind::EndOfFrame ? endOfFrame_ : tasks_;
    w.index = list.size();
    list.push_back(&w);
    w.scheduler = this;
}

// The other slots keep their positions, so a pass in progress and the stored indices stay valid.
void TaskScheduler::Unpark(FrameWaiter& w) noexcept {
    if (w.scheduler != this) return;
    if (w.kind == FrameWaiter::Kind::EndOfFrame) {
        endOfFrame_[w.index] = nullptr;
        endOfFrameDirty_ = true;
    } else {
        tasks_[w.index] = nullptr;
        tasksDirty_ = true;
    }
    w.scheduler = nullptr;
}

void TaskScheduler::AddRoot(PromiseBase& p) {
    p.rootIndex = roots_.size();
    roots_.push_back(&p);
    p.rootOwner = this;
}

// With 40 slots the 33rd hole triggers compaction (33 > 32 and 66 > 40); with 100 slots it takes
// the 51st.
void TaskScheduler::RemoveRoot(PromiseBase& p) noexcept {
    if (p.rootOwner != this) return;
    roots_[p.rootIndex] = nullptr;
    p.rootOwner = nullptr;
    // Compact lazily so many short detached tasks stay cheap.
    if (++rootHoles_ > 32 && rootHoles_ * 2 > roots_.size()) CompactRoots();
}

void TaskScheduler::CompactRoots() {
    std::size_t out = 0;
    for (auto* p : roots_) {
        if (!p) continue;
        p->rootIndex = out;
        roots_[out++] = p;
    }
    roots_.resize(out);
    rootHoles_ = 0;
}

// Moves live entries down in order and renews their indices: [A, null, B] becomes [A, B] with B at
// 1. Called after a pass, since a shift during one would make its index skip waiters.
void TaskScheduler::Compact(std::vector<FrameWaiter*>& list) {
    std::size_t out = 0;
    for (auto* w : list) {
        if (!w) continue;
        w->index = out;
        list[out++] = w;
    }
    list.resize(out);
}

// Cancellation is tested first, so a cancelled wait ends without its predicate being called again.
bool TaskScheduler::Ready(FrameWaiter& w) {
    if (w.token.IsCancellationRequested()) {
        w.canceled = true;
        return true;
    }
    switch (w.kind) {
        case FrameWaiter::Kind::Frames:
            return loop_.FrameCount() >= w.targetFrame;
        case FrameWaiter::Kind::Time: {
            double now = w.unscaled ? loop_.UnscaledTime() : loop_.Time();
            // Ten steps of 0.1 added as doubles give 0.9999999999999999; without the margin, a
            // wait for 1.0 would last one frame longer.
            return now + 1e-6 >= w.targetTime;  // frame times are summed floats
        }
        case FrameWaiter::Kind::Until:
            try {
                return (*w.predicate)() == w.until;
            } catch (...) {
                // Kept for await_resume to rethrow in the waiting coroutine, so the other waits in
                // this pass still get their turn.
                w.error = std::current_exception();
                return true;
            }
        case FrameWaiter::Kind::EndOfFrame:
            return false;
    }
    return false;
}

// The slot and the scheduler link are cleared first, so the waiter's destructor does not unpark it
// again. After the resume w may dangle. Callers walk by index because a new Park can reallocate
// the vector.
void TaskScheduler::Resume(std::vector<FrameWaiter*>& list, std::size_t i) {
    FrameWaiter* w = list[i];
    list[i] = nullptr;
    w->scheduler = nullptr;
    detail::ResumeChain(w->handle);  // may park, unpark or destroy anything, this waiter included
}

void TaskScheduler::RunTasksPhase() {
    // End-of-frame waits count here too, because this pass ends the cancelled ones. The running_
    // test stops a nested pass from compacting the lists under the outer one.
    if ((tasks_.empty() && endOfFrame_.empty()) || running_ || shutdown_) return;
    running_ = true;
    // Only waits parked before this pass: a wait parked by a resumed coroutine belongs to a later frame.
    const std::size_t count = tasks_.size();
    for (std::size_t i = 0; i < count; ++i) {
        FrameWaiter* w = tasks_[i];
        if (!w || !Ready(*w)) continue;
        tasksDirty_ = true;
        Resume(tasks_, i);
    }
    // Cancelled end-of-frame waits end here too, like the others.
    const std::size_t eofCount = endOfFrame_.size();
    for (std::size_t i = 0; i < eofCount; ++i) {
        FrameWaiter* w = endOfFrame_[i];
        if (!w || !w->token.IsCancellationRequested()) continue;
        w->canceled = true;
        endOfFrameDirty_ = true;
        Resume(endOfFrame_, i);
    }
    running_ = false;
    if (tasksDirty_) Compact(tasks_), tasksDirty_ = false;
    if (endOfFrameDirty_) Compact(endOfFrame_), endOfFrameDirty_ = false;
}

void TaskScheduler::RunEndOfFramePhase() {
    if (endOfFrame_.empty() || running_ || shutdown_) return;
    running_ = true;
    // A coroutine that awaits EndOfFrame again during this pass lands past count and waits for the
    // next frame's phase.
    const std::size_t count = endOfFrame_.size();
    for (std::size_t i = 0; i < count; ++i) {
        FrameWaiter* w = endOfFrame_[i];
        if (!w) continue;
        if (w->token.IsCancellationRequested()) w->canceled = true;
        endOfFrameDirty_ = true;
        Resume(endOfFrame_, i);
    }
    running_ = false;
    if (endOfFrameDirty_) Compact(endOfFrame_), endOfFrameDirty_ = false;
    if (tasksDirty_) Compact(tasks_), tasksDirty_ = false;
}

namespace {
// Follows the awaiting tasks upwards to the one that has no awaiting task recorded; null gives
// null.
PromiseBase* TopOf(PromiseBase* p) {
    while (p && p->parent) p = p->parent;
    return p;
}
}  // namespace

// May run more than once, as the destructor calls it too; the hooks are removed only the first
// time. Roots go first, since destroying one also destroys the child tasks it owns, whose waiters
// then unpark themselves.
void TaskScheduler::Shutdown() {
    if (!shutdown_) {
        loop_.RemoveHook(tasksHook_);
        loop_.RemoveHook(endOfFrameHook_);
    }
    shutdown_ = true;
    // Destroying a frame runs destructors that may forget or park more tasks: loop until all is gone.
    for (;;) {
        PromiseBase* root = nullptr;
        while (!roots_.empty() && !root) {
            root = roots_.back();
            roots_.pop_back();
        }
        if (root) {
            // The root is already popped, so its destructor must not reach RemoveRoot and write to
            // its old slot.
            root->rootOwner = nullptr;
            root->self.destroy();
            continue;
        }
        rootHoles_ = 0;

        std::vector<FrameWaiter*>* list = nullptr;
        std::size_t index = 0;
        for (auto* l : {&tasks_, &endOfFrame_}) {
            auto it = std::find_if(l->begin(), l->end(), [](FrameWaiter* w) { return w != nullptr; });
            if (it != l->end()) {
                list = l;
                index = static_cast<std::size_t>(it - l->begin());
                break;
            }
        }
        if (!list) break;
        FrameWaiter* w = (*list)[index];
        PromiseBase* top = TopOf(w->promise);
        if (top && top->detached) {
            // A chain forgotten on another loop but parked here.
            top->self.destroy();
        }
        // If the destroy above freed the waiter, its slot is now null, so w is touched only when
        // it is still parked.
        if ((*list)[index] == w) {
            // Owned by a Task object outside any coroutine: it simply never resumes.
            (*list)[index] = nullptr;
            w->scheduler = nullptr;
        }
    }
    tasks_.clear();
    endOfFrame_.clear();
    roots_.clear();
}

std::size_t TaskScheduler::ParkedCount() const {
    auto live = [](const std::vector<FrameWaiter*>& l) {
        return static_cast<std::size_t>(std::count_if(l.begin(), l.end(), [](FrameWaiter* w) { return w; }));
    };
    return live(tasks_) + live(endOfFrame_);
}

std::size_t TaskScheduler::DetachedCount() const {
    // Null slots stay in roots_ until compaction: 5 slots with 2 holes give 3 tasks.
    return roots_.size() - rootHoles_;
}

}  // namespace hw::platform
