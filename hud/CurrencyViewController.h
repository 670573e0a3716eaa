#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "hud/CurrencyShopButton.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/Disposable.h"
#include "ui/screens/GameScreen.h"
#include "ui/screens/ScreenManager.h"

namespace hw::core {
class HapticManager;
}

namespace hw::hud {

// What the HUD's currency widgets share: the widget found on the game screen, its shop button bound to
// the currency's section, and the balance followed through the controller's change events (an immediate
// one sets the label at once, a zero one changes nothing). Derived names its currency: the shop section
// kShopSection and ShopButton(view), Balance(), SetBalance(view, amount, immediately), Changes(),
// Current(event) and Delta(event), and Animate(view, event) for any other change; it may hide ShowView to
// keep the widget out of the HUD, and then nothing is bound.
template <class Derived, class Controller, class ViewT, class Event>
class CurrencyViewController {
  public:
    CurrencyViewController(const CurrencyViewController&) = delete;
    CurrencyViewController& operator=(const CurrencyViewController&) = delete;

    void Initialize();
    void Dispose();

    ViewT* View() const { return view_.Get(); }

  protected:
    CurrencyViewController(std::shared_ptr<ui::ScreenManager> screenManager,
                           std::shared_ptr<Controller> controller, CurrencyShopButton::Services shop,
                           std::shared_ptr<core::HapticManager> hapticManager);
    ~CurrencyViewController();

    bool ShowView(ViewT& view) {
        (void)view;
        return true;
    }

    std::shared_ptr<ui::ScreenManager> screenManager_;
    std::shared_ptr<Controller> controller_;
    std::shared_ptr<core::HapticManager> hapticManager_;

  private:
    void OnChanged(const Event& event);

    CurrencyShopButton::Services shop_;
    platform::WeakRef<ViewT> view_;  // the scene may destroy it first
    CurrencyShopButton shopButton_;
    platform::CompositeDisposable disposables_;
};

// Defined out of the class: each currency instantiates them once, in its own source, where its types
// are complete.
template <class Derived, class Controller, class ViewT, class Event>
CurrencyViewController<Derived, Controller, ViewT, Event>::CurrencyViewController(
    std::shared_ptr<ui::ScreenManager> screenManager, std::shared_ptr<Controller> controller,
    CurrencyShopButton::Services shop, std::shared_ptr<core::HapticManager> hapticManager)
    : screenManager_(std::move(screenManager)),
      controller_(std::move(controller)),
      hapticManager_(std::move(hapticManager)),
      shop_(std::move(shop)) {
    ui::GameScreen* gameScreen = screenManager_ ? screenManager_->GetScreen<ui::GameScreen>() : nullptr;
    view_ = gameScreen ? gameScreen->GetView<ViewT>() : nullptr;
}

template <class Derived, class Controller, class ViewT, class Event>
CurrencyViewController<Derived, Controller, ViewT, Event>::~CurrencyViewController() {
    Dispose();
}

template <class Derived, class Controller, class ViewT, class Event>
void CurrencyViewController<Derived, Controller, ViewT, Event>::Initialize() {
    ViewT* view = view_.Get();
    if (view == nullptr || !controller_) return;
    Derived& self = static_cast<Derived&>(*this);
    if (!self.ShowView(*view)) return;
    Derived::SetBalance(*view, self.Balance(), true);

    shopButton_.Bind(Derived::ShopButton(*view), view->openShopImage, view->shopLockedView,
                     Derived::kShopSection, shop_);
    self.Changes().Subscribe([this](const Event& event) { OnChanged(event); }).AddTo(disposables_);
}

template <class Derived, class Controller, class ViewT, class Event>
void CurrencyViewController<Derived, Controller, ViewT, Event>::Dispose() {
    shopButton_.Unbind();
    disposables_.Clear();
}

template <class Derived, class Controller, class ViewT, class Event>
void CurrencyViewController<Derived, Controller, ViewT, Event>::OnChanged(const Event& event) {
    ViewT* view = view_.Get();
    if (view == nullptr) return;
    if (event.Immediate) {
        Derived::SetBalance(*view, Derived::Current(event), true);
        return;
    }
    if (Derived::Delta(event) == 0) return;
    static_cast<Derived&>(*this).Animate(*view, event);
}

}  // namespace hw::hud
