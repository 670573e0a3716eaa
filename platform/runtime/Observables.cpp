#include "platform/runtime/Observables.h"

#include <type_traits>

#include "platform/runtime/Log.h"

namespace hw::platform {
namespace {

// Float frame steps rarely land exactly on a due time; this keeps a timer from slipping a frame.
constexpr double kTimeEpsilon = 1e-6;

FrameLoop* LoopForSubscription() {
    FrameLoop* loop = FrameLoop::Current();
    if (!loop) Log::Error("[Reactive] No frame loop: timer and frame streams never fire");
    return loop;
}

// An Interval (counts, repeating) or a Timer (a Unit once, then completes) on one frame loop.
template <class T>
struct ClockState {
    static constexpr bool kRepeat = !std::is_same_v<T, Unit>;
    explicit ClockState(Observer<T> down) : sink(std::move(down)) {}
    double Now() const { return unscaled ? hook.Loop()->UnscaledTime() : hook.Loop()->Time(); }
    // The loop skips the frames well short of the due time; the frames near it come here to decide.
    void SetDue(double at) {
        due = at;
        wake.at = at - 2 * kTimeEpsilon;
    }
    void OnFrame() {
        const double now = Now();
        if (now + kTimeEpsilon < due) return;
        if constexpr (!kRepeat) {
            sink.Next(T{});
            sink.Complete();
            Dispose();
        } else {
            SetDue(due + period);
            if (due <= now + kTimeEpsilon) SetDue(now + period);  // after a long frame: drop the missed ticks
            sink.Next(count++);
        }
    }
    void Dispose() {
        sink.Stop();
        hook.Stop();
    }
    detail::Sink<T> sink;
    detail::FrameHook hook;
    FrameLoop::WakeTime wake;
    double due = 0;
    double period = 0;
    std::int64_t count = 0;
    bool unscaled = false;
};

template <class T>
Observable<T> Clock(double seconds, bool unscaled) {
    return detail::MakeObservable<T>([seconds, unscaled](Observer<T> down) {
        FrameLoop* loop = LoopForSubscription();
        if (!loop) return Subscription();
        auto state = std::make_shared<ClockState<T>>(std::move(down));
        state->unscaled = unscaled;
        state->wake.unscaled = unscaled;
        state->period = seconds > 0 ? seconds : 0;
        state->hook.Start(
            *loop, FramePhase::Update, [state] { state->OnFrame(); }, &state->wake);
        state->SetDue(state->Now() + state->period);
        return detail::DisposeStateLater(state);
    });
}

}  // namespace

Observable<std::int64_t> Observables::Interval(double seconds, bool unscaled) {
    return Clock<std::int64_t>(seconds, unscaled);
}

Observable<Unit> Observables::Timer(double seconds, bool unscaled) {
    return Clock<Unit>(seconds, unscaled);
}

Observable<std::int64_t> Observables::EveryUpdate() {
    return EveryFrame(FramePhase::Update);
}

Observable<std::int64_t> Observables::EveryLateUpdate() {
    return EveryFrame(FramePhase::LateUpdate);
}

Observable<std::int64_t> Observables::EveryFrame(FramePhase phase) {
    struct State {
        explicit State(Observer<std::int64_t> down) : sink(std::move(down)) {}
        void Dispose() {
            sink.Stop();
            hook.Stop();
        }
        detail::Sink<std::int64_t> sink;
        detail::FrameHook hook;
    };
    return detail::MakeObservable<std::int64_t>([phase](Observer<std::int64_t> down) {
        FrameLoop* loop = LoopForSubscription();
        if (!loop) return Subscription();
        auto state = std::make_shared<State>(std::move(down));
        state->hook.Start(*loop, phase, [state] { state->sink.Next(state->hook.Loop()->FrameCount()); });
        return detail::DisposeStateLater(state);
    });
}

}  // namespace hw::platform
