/*
 * Pushes values and one completion from an owner to its subscribers. The public handle forwards
 * each call to a state object held by shared_ptr, which the Observable base also shares.
 * Completion is final: later values are dropped, and a late subscriber is completed inside its own
 * Subscribe call.
 */
#pragma once

#include <concepts>
#include <memory>
#include <utility>

#include "platform/runtime/Observable.h"

namespace hw::platform {

namespace detail {

template <class T>
class SubjectState final : public ObservableSource<T>, public std::enable_shared_from_this<SubjectState<T>> {
  public:
    // After completion the observer runs before this returns, and the returned handle is empty
    // because nothing was added to the list.
    Subscription Subscribe(Observer<T> observer) override {
        if (completed_) {
            observer.OnCompleted();
            return {};
        }
        return SubscriberList<T>::Add(List(), std::move(observer)).first;
    }
    void OnNext(const T& value) {
        if (completed_) return;
        auto keep = this->shared_from_this();  // a subscriber may destroy the owner of the subject
        subscribers_.Notify(value);
    }
    void OnCompleted() {
        if (completed_) return;
        // Set before the subscribers are told, so one that calls back into OnNext or OnCompleted
        // returns at once.
        completed_ = true;
        auto keep = this->shared_from_this();
        subscribers_.CompleteAll();
    }
    bool HasObservers() const { return subscribers_.HasSubscribers(); }
    bool IsCompleted() const { return completed_; }

  private:
    // An aliasing pointer: it points at the member list but shares ownership of the whole state,
    // which must therefore be held by a shared_ptr.
    std::shared_ptr<SubscriberList<T>> List() {
        return std::shared_ptr<SubscriberList<T>>(this->shared_from_this(), &subscribers_);
    }
    SubscriberList<T> subscribers_;
    bool completed_ = false;
};

}  // namespace detail

// A stream the owner pushes values into. Subscribers get the values pushed after they subscribed;
// subscribing after completion only completes.
template <class T>
class Subject : public Observable<T> {
  public:
    Subject() : Subject(std::make_shared<detail::SubjectState<T>>()) {}
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;

    void OnNext(const T& value) { state_->OnNext(value); }
    void OnNext() requires std::same_as<T, Unit> { state_->OnNext(Unit{}); }
    void OnCompleted() { state_->OnCompleted(); }
    bool HasObservers() const { return state_->HasObservers(); }
    bool IsCompleted() const { return state_->IsCompleted(); }

  private:
    // The base is initialised first and takes a copy, so moving from the parameter afterwards is
    // sound.
    explicit Subject(std::shared_ptr<detail::SubjectState<T>> state)
        : Observable<T>(state), state_(std::move(state)) {}
    std::shared_ptr<detail::SubjectState<T>> state_;
};

}  // namespace hw::platform
