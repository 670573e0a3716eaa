#pragma once

#include <concepts>
#include <memory>
#include <utility>

#include "platform/runtime/Observable.h"

namespace hw::platform {

namespace detail {

template <class T>
class PropertyState final : public ObservableSource<T>,
                            public std::enable_shared_from_this<PropertyState<T>> {
  public:
    explicit PropertyState(T value) : value_(std::move(value)) {}
    ~PropertyState() override { upstream_.Dispose(); }

    // Replays the current value to the new subscriber. It is registered first, so a value set from
    // inside that replay reaches it too.
    Subscription Subscribe(Observer<T> observer) override {
        auto keep = this->shared_from_this();
        auto [subscription, node] = SubscriberList<T>::Add(
            std::shared_ptr<SubscriberList<T>>(keep, &subscribers_), std::move(observer));
        node->observer.OnNext(value_);
        return std::move(subscription);
    }

    const T& Value() const { return value_; }
    void SetValue(T value) {
        if constexpr (std::equality_comparable<T>) {
            if (value_ == value) return;
        }
        SetValueAndForceNotify(std::move(value));
    }
    void SetValueAndForceNotify(T value) {
        value_ = std::move(value);
        auto keep = this->shared_from_this();
        // A subscriber that sets the value again has already told everyone the newer value: stop then,
        // so nobody is left holding the older one.
        const auto version = ++version_;
        subscribers_.Notify(value_, [&] { return version_ != version; });
    }
    bool HasObservers() const { return subscribers_.HasSubscribers(); }
    void Follow(Subscription upstream) { upstream_ = std::move(upstream); }

  private:
    T value_;
    SubscriberList<T> subscribers_;
    Subscription upstream_;
    unsigned version_ = 0;
};

}  // namespace detail

// A read-only view of a property: its current value and its stream (which replays the current value to
// each new subscriber, then passes every change). Cheap to copy; copies see the same property.
template <class T>
class ReadOnlyReactiveProperty : public Observable<T> {
  public:
    ReadOnlyReactiveProperty() requires std::default_initializable<T>
        : ReadOnlyReactiveProperty(std::make_shared<detail::PropertyState<T>>(T{})) {}
    explicit ReadOnlyReactiveProperty(std::shared_ptr<detail::PropertyState<T>> state)
        : Observable<T>(state), state_(std::move(state)) {}

    const T& Value() const { return state_->Value(); }
    bool HasObservers() const { return state_->HasObservers(); }

  protected:
    std::shared_ptr<detail::PropertyState<T>> state_;
};

// The name callers use for the read-only side of a property they do not own.
template <class T>
using IReadOnlyReactiveProperty = ReadOnlyReactiveProperty<T>;

// A value that tells its subscribers when it changes. Owned by one object; hand out the read-only view.
template <class T>
class ReactiveProperty : public ReadOnlyReactiveProperty<T> {
  public:
    ReactiveProperty() requires std::default_initializable<T> : ReactiveProperty(T{}) {}
    explicit ReactiveProperty(T initial)
        : ReadOnlyReactiveProperty<T>(std::make_shared<detail::PropertyState<T>>(std::move(initial))) {}
    ReactiveProperty(const ReactiveProperty&) = delete;
    ReactiveProperty& operator=(const ReactiveProperty&) = delete;

    // Notifies only when the value changes (by operator==; types without one always notify).
    void SetValue(T value) { this->state_->SetValue(std::move(value)); }
    // Notifies even when the value is unchanged.
    void SetValueAndForceNotify(T value) { this->state_->SetValueAndForceNotify(std::move(value)); }

    ReadOnlyReactiveProperty<T> AsReadOnly() const { return *this; }
};

template <class T>
ReadOnlyReactiveProperty<T> Observable<T>::ToReadOnlyReactiveProperty(T initial) const {
    auto state = std::make_shared<detail::PropertyState<T>>(std::move(initial));
    std::weak_ptr<detail::PropertyState<T>> weak = state;
    state->Follow(Subscribe([weak](const T& value) {
        if (auto s = weak.lock()) s->SetValue(value);
    }));
    return ReadOnlyReactiveProperty<T>(std::move(state));
}

}  // namespace hw::platform
