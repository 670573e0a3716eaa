#pragma once

#include "platform/engine/Sequence.h"
#include "platform/runtime/Disposable.h"
#include "platform/runtime/ReactiveProperty.h"
#include "shop/popup/ShopPopupDependencies.h"

namespace hw::shop {

// A section of the shop, or an offer card inside the special offers: it makes its cards once
// (Initialize), brings them up to date on every opening (RefreshPresenter) and adds their entrance to the
// opening's animation while it is visible.
class ShopSectionPresenter : public platform::IDisposable {
  public:
    explicit ShopSectionPresenter(ShopPopupDependencies dependencies)
        : Dependencies(std::move(dependencies)) {}
    ~ShopSectionPresenter() override = default;
    ShopSectionPresenter(const ShopSectionPresenter&) = delete;
    ShopSectionPresenter& operator=(const ShopSectionPresenter&) = delete;

    virtual void RefreshPresenter() {}
    // Hides the presenter and releases its subscriptions.
    void Dispose() override {
        Visibility.SetValue(false);
        Disposables.Clear();
    }
    virtual void Initialize() = 0;
    virtual void AddToSequence(platform::Sequence& sequence) { (void)sequence; }

    platform::ReadOnlyReactiveProperty<bool> IsVisible() const { return Visibility.AsReadOnly(); }

  protected:
    ShopPopupDependencies Dependencies;
    platform::CompositeDisposable Disposables;
    platform::ReactiveProperty<bool> Visibility{true};
};

}  // namespace hw::shop
