#include "platform/runtime/FrameLoop.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>

#include "platform/runtime/TaskScheduler.h"

namespace hw::platform {
namespace {
FrameLoop* g_current = nullptr;
// Callbacks posted to any loop and not yet taken: a frame with none to run takes no lock.
std::atomic<std::size_t> g_posted{0};

// Live loops in construction order, so destroying them in any order leaves the newest live one current.
std::vector<FrameLoop*>& LiveLoops() {
    static std::vector<FrameLoop*> loops;
    return loops;
}
}  // namespace

FrameLoop::FrameLoop() : mainThread_(std::this_thread::get_id()) {
    LiveLoops().push_back(this);
    g_current = this;
}

FrameLoop::~FrameLoop() {
    // Parked frames are destroyed while the loop is still whole: their destructors may use it.
    if (scheduler_) scheduler_->Shutdown();
    scheduler_.reset();
    {
        std::lock_guard lock(postedMutex_);
        g_posted.fetch_sub(posted_.size(), std::memory_order_relaxed);
    }
    auto& loops = LiveLoops();
    loops.erase(std::remove(loops.begin(), loops.end(), this), loops.end());
    if (g_current == this) g_current = loops.empty() ? nullptr : loops.back();
}

TaskScheduler& FrameLoop::Scheduler() {
    if (!scheduler_) scheduler_ = std::make_unique<TaskScheduler>(*this);
    return *scheduler_;
}

FrameLoop* FrameLoop::Current() {
    return g_current;
}

FrameLoop& FrameLoop::Main() {
    if (!g_current) {
        std::fprintf(stderr, "FrameLoop::Main() called with no frame loop\n");
        std::abort();
    }
    return *g_current;
}

void FrameLoop::PostToMainThread(std::function<void()> callback) {
    std::lock_guard lock(postedMutex_);
    posted_.push_back(std::move(callback));
    g_posted.fetch_add(1, std::memory_order_release);
}

FrameLoop::HookId FrameLoop::AddHook(FramePhase phase, std::function<void()> hook) {
    return AddHookEntry(phase, std::move(hook), nullptr);
}

FrameLoop::HookId FrameLoop::AddTimedHook(FramePhase phase, std::function<void()> hook,
                                          const WakeTime* wake) {
    return AddHookEntry(phase, std::move(hook), wake);
}

FrameLoop::HookId FrameLoop::AddHookEntry(FramePhase phase, std::function<void()> hook,
                                          const WakeTime* wake) {
    HookId id = nextId_++;
    Hook entry{id, phase, std::make_shared<std::function<void()>>(std::move(hook)), false, wake};
    if (inFrame_) {
        added_.push_back(std::move(entry));
    } else {
        hooks_.push_back(std::move(entry));
        hooksDirty_ = true;
    }
    return id;
}

FrameLoop::HookId FrameLoop::AddHookThisFrame(FramePhase phase, std::function<void()> hook) {
    if (!inFrame_ || phase <= phase_) return AddHook(phase, std::move(hook));
    // During a frame hooks_ stays sorted by phase and the running hook's phase is phase_, so inserting
    // after every hook of `phase` lands past the running index.
    HookId id = nextId_++;
    auto at = std::upper_bound(hooks_.begin(), hooks_.end(), phase,
                               [](FramePhase p, const Hook& h) { return p < h.phase; });
    hooks_.insert(at, Hook{id, phase, std::make_shared<std::function<void()>>(std::move(hook))});
    return id;
}

void FrameLoop::RemoveHook(HookId id) {
    for (auto& h : hooks_)
        if (h.id == id) h.removed = true;
    added_.erase(std::remove_if(added_.begin(), added_.end(), [&](const Hook& h) { return h.id == id; }),
                 added_.end());
    hooksDirty_ = true;
}

void FrameLoop::RunPosted() {
    if (g_posted.load(std::memory_order_acquire) == 0) return;
    std::vector<std::function<void()>> posted;
    {
        std::lock_guard lock(postedMutex_);
        posted.swap(posted_);
        g_posted.fetch_sub(posted.size(), std::memory_order_relaxed);
    }
    for (auto& fn : posted) fn();
}

void FrameLoop::Tick(float unscaledDeltaSeconds) {
    FrameLoop* saved = g_current;
    g_current = this;
    if (hooksDirty_) {
        hooks_.erase(std::remove_if(hooks_.begin(), hooks_.end(), [](const Hook& h) { return h.removed; }),
                     hooks_.end());
        // A stable sort by phase, in place: the list is in order but for the hooks added at its end.
        for (std::size_t i = 1; i < hooks_.size(); ++i) {
            if (!(hooks_[i].phase < hooks_[i - 1].phase)) continue;
            auto at =
                std::upper_bound(hooks_.begin(), hooks_.begin() + static_cast<std::ptrdiff_t>(i),
                                 hooks_[i].phase, [](FramePhase p, const Hook& h) { return p < h.phase; });
            std::rotate(at, hooks_.begin() + static_cast<std::ptrdiff_t>(i),
                        hooks_.begin() + static_cast<std::ptrdiff_t>(i) + 1);
        }
        hooksDirty_ = false;
    }
    unscaledDeltaTime_ = unscaledDeltaSeconds < 0 ? 0 : unscaledDeltaSeconds;
    deltaTime_ = unscaledDeltaTime_ * timeScale_;
    unscaledTime_ += unscaledDeltaTime_;
    time_ += deltaTime_;
    ++frameCount_;
    inFrame_ = true;

    phase_ = FramePhase::Input;
    RunPosted();
    // Index loop: hooks_ is not resized during the frame (additions wait in added_).
    for (std::size_t i = 0; i < hooks_.size(); ++i) {
        const Hook& hook = hooks_[i];
        if (hook.removed) continue;
        phase_ = hook.phase;
        if (Asleep(hook)) continue;
        // A hook that removes itself while running stays whole: entries go only between frames.
        std::function<void()>& fn = *hook.fn;
        fn();
    }

    inFrame_ = false;
    phase_ = FramePhase::Input;
    if (!added_.empty()) {
        for (auto& h : added_) hooks_.push_back(std::move(h));
        added_.clear();
        hooksDirty_ = true;
    }
    g_current = saved;
}

void FrameLoop::RunFrames(int count, float dt) {
    for (int i = 0; i < count; ++i) Tick(dt);
}

void FrameLoop::RunFor(double unscaledSeconds, float dt) {
    double end = unscaledTime_ + unscaledSeconds - 1e-9;
    while (unscaledTime_ < end) Tick(dt);
}

bool FrameLoop::RunUntil(const std::function<bool()>& done, double limitUnscaledSeconds, float dt) {
    double end = unscaledTime_ + limitUnscaledSeconds;
    while (!done()) {
        if (unscaledTime_ >= end) return false;
        Tick(dt);
    }
    return true;
}

}  // namespace hw::platform
