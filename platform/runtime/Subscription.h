#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "platform/runtime/Disposable.h"

namespace hw::platform {

// What Subscribe() hands back: a move-only handle that ends the subscription on Dispose(). Dropping it
// without Dispose() keeps the subscription alive, so keep it in a field or a group:
//     stream.Subscribe(...).AddTo(disposables_);
//     Disposable timer = Observables::Timer(2.0).Subscribe(...);
class [[nodiscard]] Subscription final : public IDisposable {
  public:
    Subscription() = default;
    explicit Subscription(Disposable disposable) : disposable_(std::move(disposable)) {}
    explicit Subscription(std::function<void()> onDispose) : disposable_(std::move(onDispose)) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&&) noexcept = default;

    void Dispose() override { disposable_.Dispose(); }
    bool IsDisposed() const { return disposable_.IsDisposed(); }

    // Hands the subscription to a group that disposes it with the rest.
    void AddTo(CompositeDisposable& group) && { group.Add(std::move(disposable_)); }

    // Lets a subscription go wherever a Disposable is kept (fields, CompositeDisposable::Add).
    operator Disposable() && { return std::move(disposable_); }  // NOLINT(google-explicit-constructor)

  private:
    Disposable disposable_;
};

}  // namespace hw::platform
