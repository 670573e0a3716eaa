#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/runtime/Observable.h"

namespace hw::platform {

namespace detail {

template <class R, class F, class... Ts>
class CombineLatestState {
  public:
    static constexpr std::size_t kCount = sizeof...(Ts);

    CombineLatestState(Observer<R> down, F selector)
        : sink(std::move(down)), selector_(std::move(selector)) {}

    template <std::size_t I, class V>
    void OnNext(const V& value) {
        std::get<I>(latest_) = value;
        if (!AllPresent(std::index_sequence_for<Ts...>{})) return;
        sink.Next(std::apply([this](const auto&... v) { return selector_(*v...); }, latest_));
    }
    template <std::size_t I>
    void OnCompleted() {
        // A source that ends without a value means the combination can never be made.
        if (++completed_ == kCount || !std::get<I>(latest_)) Complete();
    }
    void Complete() {
        sink.Complete();
        Dispose();
    }
    void Dispose() {
        sink.Stop();
        for (auto& s : upstream) s.Dispose();
    }

    Sink<R> sink;
    std::array<Subscription, kCount> upstream;

  private:
    template <std::size_t... I>
    bool AllPresent(std::index_sequence<I...>) const {
        return (std::get<I>(latest_).has_value() && ...);
    }

    F selector_;
    std::tuple<std::optional<Ts>...> latest_;
    std::size_t completed_ = 0;
};

template <class F, class... Ts>
auto CombineLatest(F selector, Observable<Ts>... sources) {
    using R = std::decay_t<std::invoke_result_t<const F&, const Ts&...>>;
    using State = CombineLatestState<R, F, Ts...>;
    return MakeObservable<R>([selector, sources = std::make_tuple(sources...)](Observer<R> down) {
        auto state = std::make_shared<State>(std::move(down), selector);
        [&]<std::size_t... I>(std::index_sequence<I...>) {
            (
                [&] {
                    using V = std::tuple_element_t<I, std::tuple<Ts...>>;
                    if (state->sink.Stopped()) return;
                    Attach(*state, state->upstream[I],
                           std::get<I>(sources).Subscribe(
                               Observer<V>{[state](const V& v) { state->template OnNext<I>(v); },
                                           [state] { state->template OnCompleted<I>(); }}));
                }(),
                ...);
        }
        (std::index_sequence_for<Ts...>{});
        return DisposeStateLater(state);
    });
}

}  // namespace detail

// Stream factories. Timers and per-frame streams run on the frame loop that is current when they are
// subscribed; each subscription has its own hook, removed when it is disposed or completes.
class Observables {
  public:
    // 0, 1, 2, ... every `seconds` (game time unless `unscaled`); at most one value per frame.
    static Observable<std::int64_t> Interval(double seconds, bool unscaled = false);
    // One value after `seconds`, then completes. Zero or less fires in the next frame.
    static Observable<Unit> Timer(double seconds, bool unscaled = false);
    // The frame count, once a frame in the Update phase / the LateUpdate phase.
    static Observable<std::int64_t> EveryUpdate();
    static Observable<std::int64_t> EveryLateUpdate();

    template <class T>
    static Observable<T> Return(T value) {
        return detail::MakeObservable<T>([value](Observer<T> down) {
            down.OnNext(value);
            down.OnCompleted();
            return Subscription();
        });
    }
    template <class T>
    static Observable<T> Empty() {
        return detail::MakeObservable<T>([](Observer<T> down) {
            down.OnCompleted();
            return Subscription();
        });
    }

    // A custom stream: `onSubscribe(observer)` starts it and returns what ends it (a Subscription or a
    // Disposable). The observer it is given goes quiet, and lets go of the subscriber, once disposed.
    template <class T, class OnSubscribe>
    static Observable<T> Create(OnSubscribe onSubscribe) {
        struct State {
            explicit State(Observer<T> down) : sink(std::move(down)) {}
            void Dispose() {
                sink.Stop();
                upstream.Dispose();
            }
            detail::Sink<T> sink;
            Subscription upstream;
        };
        return detail::MakeObservable<T>([onSubscribe](Observer<T> down) {
            auto state = std::make_shared<State>(std::move(down));
            Observer<T> guarded{[state](const T& value) { state->sink.Next(value); },
                                [state] { state->sink.Complete(); }};
            state->upstream = Subscription(Disposable(onSubscribe(std::move(guarded))));
            if (state->sink.Stopped()) state->upstream.Dispose();
            // Held strongly: the stream's own teardown must run even if nothing else keeps the state.
            return Subscription([state] { state->Dispose(); });
        });
    }

    // The selector's result over the latest value of every source, once each has one, and again on every
    // change of any of them. Completes when all sources have completed.
    template <class A, class B, class F>
    static auto CombineLatest(const Observable<A>& a, const Observable<B>& b, F selector) {
        return detail::CombineLatest(std::move(selector), a, b);
    }
    template <class A, class B, class C, class F>
    static auto CombineLatest(const Observable<A>& a, const Observable<B>& b, const Observable<C>& c,
                              F selector) {
        return detail::CombineLatest(std::move(selector), a, b, c);
    }
    // The latest values of all sources, in source order.
    template <class T>
    static Observable<std::vector<T>> CombineLatest(std::vector<Observable<T>> sources);

    // Every value of every source, as it comes. Completes when all sources have completed.
    template <class T>
    static Observable<T> Merge(std::vector<Observable<T>> sources);
    template <class T, class... Rest>
    static Observable<T> Merge(const Observable<T>& first, const Rest&... rest) {
        return Merge(std::vector<Observable<T>>{first, Observable<T>(rest)...});
    }

  private:
    static Observable<std::int64_t> EveryFrame(FramePhase phase);
};

template <class T>
Observable<std::vector<T>> Observables::CombineLatest(std::vector<Observable<T>> sources) {
    struct State {
        State(Observer<std::vector<T>> down, std::size_t count)
            : sink(std::move(down)), slots(count), upstream(count), missing(count) {}
        void OnNext(std::size_t i, const T& value) {
            if (missing > 0) {
                if (!slots[i]) --missing;
                slots[i] = value;
                if (missing > 0) return;
                latest.reserve(slots.size());
                for (auto& s : slots) latest.push_back(*s);
            } else {
                latest[i] = value;
            }
            sink.Next(latest);
        }
        void OnCompleted(std::size_t i) {
            if (++completed == slots.size() || (missing > 0 && !slots[i])) {
                sink.Complete();
                Dispose();
            }
        }
        void Dispose() {
            sink.Stop();
            for (auto& s : upstream) s.Dispose();
        }
        detail::Sink<std::vector<T>> sink;
        std::vector<std::optional<T>> slots;  // until every source has a value
        std::vector<T> latest;
        std::vector<Subscription> upstream;
        std::size_t missing;
        std::size_t completed = 0;
    };
    return detail::MakeObservable<std::vector<T>>([sources =
                                                       std::move(sources)](Observer<std::vector<T>> down) {
        auto state = std::make_shared<State>(std::move(down), sources.size());
        if (sources.empty()) {
            state->sink.Complete();
            return Subscription();
        }
        for (std::size_t i = 0; i < sources.size() && !state->sink.Stopped(); ++i) {
            detail::Attach(*state, state->upstream[i],
                           sources[i].Subscribe(Observer<T>{[state, i](const T& v) { state->OnNext(i, v); },
                                                            [state, i] { state->OnCompleted(i); }}));
        }
        return detail::DisposeStateLater(state);
    });
}

template <class T>
Observable<T> Observables::Merge(std::vector<Observable<T>> sources) {
    struct State {
        State(Observer<T> down, std::size_t count) : sink(std::move(down)), upstream(count), count(count) {}
        void OnCompleted() {
            if (++completed == count) sink.Complete();
        }
        void Dispose() {
            sink.Stop();
            for (auto& s : upstream) s.Dispose();
        }
        detail::Sink<T> sink;
        std::vector<Subscription> upstream;
        std::size_t count;
        std::size_t completed = 0;
    };
    return detail::MakeObservable<T>([sources = std::move(sources)](Observer<T> down) {
        auto state = std::make_shared<State>(std::move(down), sources.size());
        if (sources.empty()) {
            state->sink.Complete();
            return Subscription();
        }
        for (std::size_t i = 0; i < sources.size() && !state->sink.Stopped(); ++i) {
            detail::Attach(*state, state->upstream[i],
                           sources[i].Subscribe(Observer<T>{[state](const T& v) { state->sink.Next(v); },
                                                            [state] { state->OnCompleted(); }}));
        }
        return detail::DisposeStateLater(state);
    });
}

}  // namespace hw::platform
