#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace hw::platform {

class TaskScheduler;

// The phases of one frame, run in this order. Each layer hooks its per-frame work into one phase.
enum class FramePhase { Input = 0, Update, LateUpdate, Tasks, Tweens, EndOfFrame, Count };

// The main-thread frame loop. One is current at a time (the most recently constructed live one, and
// the ticking one during Tick);
// tests make their own and drive it with the virtual clock (RunFrames / RunFor / RunUntil).
class FrameLoop {
  public:
    using HookId = std::uint64_t;
    static constexpr float kDefaultFrame = 1.0f / 60.0f;

    FrameLoop();
    ~FrameLoop();
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;

    static FrameLoop* Current();
    static FrameLoop& Main();  // Current(); aborts when there is none

    // Time of the current frame, in seconds.
    float DeltaTime() const { return deltaTime_; }
    float UnscaledDeltaTime() const { return unscaledDeltaTime_; }
    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    double Time() const { return time_; }                  // scaled time since start
    double UnscaledTime() const { return unscaledTime_; }  // unscaled time since start
    double RealtimeSinceStartup() const { return unscaledTime_; }
    std::int64_t FrameCount() const { return frameCount_; }
    FramePhase Phase() const { return phase_; }
    bool InFrame() const { return inFrame_; }

    bool IsMainThread() const { return std::this_thread::get_id() == mainThread_; }
    // Thread-safe; the callback runs on the main thread at the start of the next frame.
    void PostToMainThread(std::function<void()> callback);

    // Hooks run in phase order, then in the order they were added. Removing (even from inside a hook)
    // takes effect at once; a hook added during a frame first runs in the next frame.
    HookId AddHook(FramePhase phase, std::function<void()> hook);
    // Like AddHook, but during a frame a hook for a phase not yet reached already runs in this frame.
    HookId AddHookThisFrame(FramePhase phase, std::function<void()> hook);
    void RemoveHook(HookId id);

    // When a hook that waits for a time is next due: the loop passes over it, without calling it, while
    // the clock named is short of `at`. Its owner keeps it alive as long as the hook and moves `at` on.
    struct WakeTime {
        double at = 0;
        bool unscaled = false;
    };
    // Like AddHook, for a hook that has nothing to do before its wake time.
    HookId AddTimedHook(FramePhase phase, std::function<void()> hook, const WakeTime* wake);

    // The coroutine scheduler of this loop (Task.h), created on first use. The loop's destructor
    // destroys the tasks still parked in it.
    TaskScheduler& Scheduler();

    // Advances one frame by the given unscaled time.
    void Tick(float unscaledDeltaSeconds = kDefaultFrame);

    void RunFrames(int count, float dt = kDefaultFrame);
    void RunFor(double unscaledSeconds, float dt = kDefaultFrame);
    // Runs frames until done() holds (checked before each frame); false when the limit passes first.
    bool RunUntil(const std::function<bool()>& done, double limitUnscaledSeconds, float dt = kDefaultFrame);

  private:
    struct Hook {
        HookId id;
        FramePhase phase;
        std::shared_ptr<std::function<void()>> fn;
        bool removed = false;
        const WakeTime* wake = nullptr;
    };
    void RunPosted();
    HookId AddHookEntry(FramePhase phase, std::function<void()> hook, const WakeTime* wake);
    bool Asleep(const Hook& hook) const {
        return hook.wake && (hook.wake->unscaled ? unscaledTime_ : time_) < hook.wake->at;
    }

    std::vector<Hook> hooks_;
    std::vector<Hook> added_;
    HookId nextId_ = 1;
    bool hooksDirty_ = false;

    std::mutex postedMutex_;
    std::vector<std::function<void()>> posted_;

    float deltaTime_ = 0, unscaledDeltaTime_ = 0, timeScale_ = 1;
    double time_ = 0, unscaledTime_ = 0;
    std::int64_t frameCount_ = 0;
    FramePhase phase_ = FramePhase::Input;
    bool inFrame_ = false;
    std::thread::id mainThread_;
    std::unique_ptr<TaskScheduler> scheduler_;
};

}  // namespace hw::platform
