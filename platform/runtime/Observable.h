/*
 * Streams are built by wrapping: each operator returns a new Observable whose source, when
 * subscribed, subscribes to the upstream with an observer that transforms, filters or delays
 * values before passing them down. Nothing runs until Subscribe, and each subscription gets its
 * own counters and queues. Simple operators return the upstream's subscription directly. Those
 * that can end early or deliver later keep a shared State with a sink and the upstream
 * subscription, joined through detail::Attach and ended through detail::DisposeStateLater.
 */
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Observer.h"
#include "platform/runtime/ReactiveDetail.h"
#include "platform/runtime/Subscription.h"
#include "platform/runtime/Unit.h"

namespace hw::platform {

// A declaration is enough here, as the class below only names it as a return type; the full type
// is needed where ToReadOnlyReactiveProperty is instantiated.
template <class T>
class ReadOnlyReactiveProperty;

// Anything that can be subscribed to. Custom streams implement this (or use Observables::Create).
template <class T>
class ObservableSource {
  public:
    virtual ~ObservableSource() = default;
    // May call the observer before it returns, as StartWith does, so callers cannot count on
    // holding the Subscription when the first value arrives.
    virtual Subscription Subscribe(Observer<T> observer) = 0;
};

template <class T>
class Observable;

namespace detail {

template <class T, class F>
class FunctionSource final : public ObservableSource<T> {
  public:
    explicit FunctionSource(F fn) : fn_(std::move(fn)) {}
    Subscription Subscribe(Observer<T> observer) override { return fn_(std::move(observer)); }

  private:
    F fn_;
};

// A stream whose every subscription runs `fn(observer)`.
template <class T, class F>
Observable<T> MakeObservable(F fn) {
    return Observable<T>(std::make_shared<FunctionSource<T, F>>(std::move(fn)));
}

// Accepts callbacks taking the value or nothing (handy for Unit streams).
template <class T, class F>
std::function<void(const T&)> ValueCallback(F&& f) {
    // Taking the value is tested first, so a callable that accepts both forms receives it.
    if constexpr (std::is_invocable_v<std::decay_t<F>&, const T&>) {
        return std::function<void(const T&)>(std::forward<F>(f));
    } else {
        static_assert(std::is_invocable_v<std::decay_t<F>&>, "callback must take the value or nothing");
        // The callable is stored by value and the lambda is mutable, so function objects with a
        // non-const call operator work too.
        return [g = std::forward<F>(f)](const T&) mutable { g(); };
    }
}

// Keeps an upstream subscription made while the upstream may already have ended the stream.
template <class State>
void Attach(State& state, Subscription& slot, Subscription subscription) {
    // An upstream can finish the stream inside its own Subscribe call, while slot is still empty
    // and disposing it releases nothing. Take(1) over StartWith(5) does this: 5 arrives, the sink
    // completes, and only then does the subscription get here, where it must be disposed instead
    // of stored.
    if (state.sink.Stopped()) {
        subscription.Dispose();
    } else {
        slot = std::move(subscription);
    }
}

template <class State>
Subscription DisposeStateLater(const std::shared_ptr<State>& state) {
    // Holds the state weakly, so a kept subscription does not prolong the state's life, and
    // disposing it after the state is gone does nothing. The strong references are in the
    // callbacks given to the upstream or the frame hook.
    return Subscription([weak = std::weak_ptr<State>(state)] {
        if (auto s = weak.lock()) s->Dispose();
    });
}

}  // namespace detail

// A handle to a stream of values. Cheap to copy; copies share the source. Subscribing is what starts
// the work (timers, per-frame hooks); disposing the subscription stops it and releases the callbacks.
template <class T>
class Observable {
  public:
    using ValueType = T;

    Observable() = default;  // never emits
    explicit Observable(std::shared_ptr<ObservableSource<T>> source) : source_(std::move(source)) {}

    Subscription Subscribe(Observer<T> observer) const {
        // Without a source the observer is dropped, so neither a value nor a completion ever
        // reaches it.
        if (!source_) return {};
        return source_->Subscribe(std::move(observer));
    }
    // The constraint leaves an Observer<T> to the overload above instead of wrapping it as a plain
    // value callback.
    template <class OnNext>
    requires(!std::same_as<std::decay_t<OnNext>, Observer<T>>) Subscription Subscribe(OnNext&& onNext)
    const { return Subscribe(Observer<T>{detail::ValueCallback<T>(std::forward<OnNext>(onNext)), nullptr}); }
    template <class OnNext, class OnCompleted>
    Subscription Subscribe(OnNext&& onNext, OnCompleted&& onCompleted) const {
        return Subscribe(Observer<T>{detail::ValueCallback<T>(std::forward<OnNext>(onNext)),
                                     std::function<void()>(std::forward<OnCompleted>(onCompleted))});
    }

    Observable<T> AsObservable() const { return Observable<T>(source_); }

    template <class Predicate>
    Observable<T> Where(Predicate predicate) const {
        // Captures a copy of the handle, not this, so a chain built from temporaries stays valid
        // after they are destroyed. The other operators do the same.
        return detail::MakeObservable<T>([upstream = AsObservable(), predicate](Observer<T> down) {
            // Taken out before down is moved into the value callback, which from then on uses only
            // OnNext. Completion thus goes straight from the upstream to the subscriber.
            auto onCompleted = std::move(down.onCompleted);
            return upstream.Subscribe(Observer<T>{[down = std::move(down), predicate](const T& value) {
                                                      if (predicate(value)) down.OnNext(value);
                                                  },
                                                  std::move(onCompleted)});
        });
    }

    // U is decayed so that the new stream carries values: a selector returning const std::string&
    // gives an Observable<std::string>.
    template <class Selector, class U = std::decay_t<std::invoke_result_t<const Selector&, const T&>>>
    Observable<U> Select(Selector selector) const {
        return detail::MakeObservable<U>([upstream = AsObservable(), selector](Observer<U> down) {
            auto onCompleted = std::move(down.onCompleted);
            return upstream.Subscribe(Observer<T>{
                [down = std::move(down), selector](const T& value) { down.OnNext(selector(value)); },
                std::move(onCompleted)});
        });
    }

    // Drops the first `count` values (Skip(1) on a property: changes only, not its current value).
    Observable<T> Skip(int count) const {
        return detail::MakeObservable<T>([upstream = AsObservable(), count](Observer<T> down) {
            auto onCompleted = std::move(down.onCompleted);
            // The counter lives in the callback, so each subscription skips its own values. With
            // Skip(2) on 5, 6, 7, left goes 2, 1, 0 and only 7 passes. A zero or negative count
            // skips nothing.
            return upstream.Subscribe(
                Observer<T>{[down = std::move(down), left = count](const T& value) mutable {
                                if (left > 0) {
                                    --left;
                                    return;
                                }
                                down.OnNext(value);
                            },
                            std::move(onCompleted)});
        });
    }

    // Passes values that differ (by operator==) from the one passed before.
    Observable<T> DistinctUntilChanged() const {
        return detail::MakeObservable<T>([upstream = AsObservable()](Observer<T> down) {
            auto onCompleted = std::move(down.onCompleted);
            return upstream.Subscribe(
                Observer<T>{[down = std::move(down), last = std::optional<T>()](const T& value) mutable {
                                // An empty last lets the first value through even if it equals
                                // T{}. The input 1, 1, 2, 1 gives 1, 2, 1, as only the neighbour
                                // is compared.
                                if (last && *last == value) return;
                                // Stored before passing it on, so a value emitted from inside the
                                // subscriber's callback is compared with this one.
                                last = value;
                                down.OnNext(value);
                            },
                            std::move(onCompleted)});
        });
    }

    // Passes the first `count` values, then completes and lets go of the upstream.
    Observable<T> Take(int count) const {
        struct State {
            State(Observer<T> down, int left) : sink(std::move(down)), left(left) {}
            void OnNext(const T& value) {
                if (sink.Stopped() || left <= 0) return;
                // Counted down before delivery, so a value the subscriber triggers from its own
                // callback sees the new count. With Take(1), such a nested value finds left at 0
                // and is dropped.
                const bool last = --left == 0;
                sink.Next(value);
                if (last) OnCompleted();
            }
            // Reached from the last counted value or from an upstream that ends sooner, so fewer
            // than count values may have passed.
            void OnCompleted() {
                sink.Complete();
                upstream.Dispose();
            }
            void Dispose() {
                sink.Stop();
                upstream.Dispose();
            }
            detail::Sink<T> sink;
            Subscription upstream;
            int left;
        };
        return detail::MakeObservable<T>([upstream = AsObservable(), count](Observer<T> down) {
            auto state = std::make_shared<State>(std::move(down), count);
            // Completes without subscribing, so the upstream's work never starts.
            if (count <= 0) {
                state->OnCompleted();
                return Subscription();
            }
            detail::Attach(*state, state->upstream,
                           upstream.Subscribe(Observer<T>{[state](const T& value) { state->OnNext(value); },
                                                          [state] { state->OnCompleted(); }}));
            return detail::DisposeStateLater(state);
        });
    }
    // The first value only; then completes and releases the upstream.
    Observable<T> First() const { return Take(1); }

    // Emits `value` to each subscriber before the upstream's values.
    Observable<T> StartWith(T value) const {
        return detail::MakeObservable<T>([upstream = AsObservable(), value](Observer<T> down) {
            // Emitted before the upstream is subscribed, so it also precedes values the upstream
            // sends from within Subscribe.
            down.OnNext(value);
            return upstream.Subscribe(std::move(down));
        });
    }

    // Passes each value `seconds` later, on scaled game time unless `unscaled`. Completion follows the
    // last delayed value.
    Observable<T> Delay(double seconds, bool unscaled = false) const {
        struct State {
            explicit State(Observer<T> down) : sink(std::move(down)) {}
            // Reads the clock through the hook, which must therefore be started before any value
            // can arrive.
            double Now() const { return unscaled ? hook.Loop()->UnscaledTime() : hook.Loop()->Time(); }
            void OnFrame() {
                const double now = Now();
                // The same delay is added to each arrival time, so the queue is in due order and
                // the loop can stop at the first value not yet due. The small tolerance absorbs
                // rounding: a due time of 0.1 + 0.2 is slightly above 0.3 but still passes at 0.3.
                // One frame may deliver several values.
                while (head < pending.size() && pending[head].first <= now + 1e-9 && !sink.Stopped()) {
                    sink.Next(pending[head].second);
                    ++head;
                }
                if (head == pending.size()) {
                    pending.clear();  // keeps the capacity: no allocation per value once warm
                    // Must be reset together with the clear, or head would point past values
                    // queued later.
                    head = 0;
                    // Tested only once the queue is empty, so completion waits for the last
                    // delayed value. An upstream that ends with nothing queued completes here on
                    // the next frame callback.
                    if (upstreamDone && !sink.Stopped()) {
                        sink.Complete();
                        Dispose();
                    }
                }
            }
            void Dispose() {
                sink.Stop();
                upstream.Dispose();
                hook.Stop();
            }
            detail::Sink<T> sink;
            Subscription upstream;
            detail::FrameHook hook;
            // Pairs of due time and value. Entries before head are already delivered and stay
            // until the whole queue drains.
            std::vector<std::pair<double, T>> pending;
            std::size_t head = 0;
            double delay = 0;
            bool unscaled = false;
            bool upstreamDone = false;
        };
        return detail::MakeObservable<T>([upstream = AsObservable(), seconds, unscaled](Observer<T> down) {
            FrameLoop* loop = FrameLoop::Current();
            // With no current loop there is no clock to wait on: the upstream is not subscribed
            // and the observer gets nothing, not even completion.
            if (!loop) return Subscription();
            auto state = std::make_shared<State>(std::move(down));
            state->delay = seconds;
            state->unscaled = unscaled;
            // Started before the upstream is subscribed, because a value sent during Subscribe
            // already calls Now. This callback also holds the state strongly, while the returned
            // subscription holds it only weakly.
            state->hook.Start(*loop, FramePhase::Update, [state] { state->OnFrame(); });
            detail::Attach(*state, state->upstream,
                           upstream.Subscribe(Observer<T>{[state](const T& value) {
                                                              // A value arriving at time 2.0 with a delay of 0.5
                                                              // is due at 2.5 and leaves on the first frame at or
                                                              // after that time.
                                                              state->pending.emplace_back(
                                                                  state->Now() + state->delay, value);
                                                          },
                                                          [state] { state->upstreamDone = true; }}));
            return detail::DisposeStateLater(state);
        });
    }

    // Delivers values on the main thread: at once when already there, else at the start of the next frame.
    Observable<T> ObserveOnMainThread() const {
        struct State {
            explicit State(Observer<T> down) : sink(std::move(down)) {}
            void Dispose() {
                sink.Stop();
                upstream.Dispose();
            }
            detail::Sink<T> sink;
            Subscription upstream;
        };
        return detail::MakeObservable<T>([upstream = AsObservable()](Observer<T> down) {
            // Looked up once per subscription and kept as a raw pointer, so the loop must outlive
            // the upstream's calls.
            FrameLoop* loop = FrameLoop::Current();
            auto state = std::make_shared<State>(std::move(down));
            detail::Attach(*state, state->upstream,
                           upstream.Subscribe(Observer<T>{
                               [state, loop](const T& value) {
                                   // Without a loop, values are delivered at once on whichever
                                   // thread emits them.
                                   if (!loop || loop->IsMainThread()) {
                                       state->sink.Next(value);
                                       return;
                                   }
                                   // The value is copied because the reference is only good during
                                   // this call, and the captured state keeps the sink alive until
                                   // the posted call runs.
                                   loop->PostToMainThread([state, value] { state->sink.Next(value); });
                               },
                               [state, loop] {
                                   if (!loop || loop->IsMainThread()) {
                                       state->sink.Complete();
                                       return;
                                   }
                                   // Completion takes the same route as the values; completing the
                                   // sink directly here would overtake values still waiting for
                                   // the next frame.
                                   loop->PostToMainThread([state] { state->sink.Complete(); });
                               }}));
            return detail::DisposeStateLater(state);
        });
    }

    // A property that follows this stream (see ReactiveProperty.h).
    ReadOnlyReactiveProperty<T> ToReadOnlyReactiveProperty(T initial = T{}) const;

  private:
    // Null in a default-constructed Observable, which Subscribe checks for. Operators copy the
    // pointer, so a derived stream keeps its source alive.
    std::shared_ptr<ObservableSource<T>> source_;
};

}  // namespace hw::platform
