/*
 * Ties one HUD button to one offer: Initialize finds the view on the game screen, hides its
 * button, then listens to taps and to the offer's CanBeShown stream, whose values lead to
 * ShowButton or HideButton. A tap goes through OnClick to the click feedback and on to the popup
 * manager. Both listeners live in one disposable bag, which Dispose empties. The screen and the
 * view are held weakly and looked up again at each use.
 */
#pragma once

#include <memory>
#include <type_traits>

#include "core/feedback/UIButtonManager.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/Disposable.h"
#include "platform/runtime/Inject.h"
#include "shop/offers/HudOfferVisibility.h"
#include "shop/offers/IHudOfferButton.h"
#include "shop/offers/IInitializableHudOffer.h"
#include "shop/offers/ShopOffer.h"
#include "ui/popups/BasePopup.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/GameScreen.h"
#include "ui/screens/ScreenManager.h"
#include "ui/views/BaseView.h"
#include "ui/views/ListenClick.h"

namespace hw::shop {

// A HUD offer button shown exactly while its offer can be shown; a tap opens the offer's popup. While the
// HUD is hidden the button waits for the HUD's next showing. A game screen without the view leaves the
// controller idle.
template <class TView, ShopOffer TShopOfferController, class TPopup>
class SimpleHudOfferController final : public IInitializableHudOffer, public platform::IDisposable {
    static_assert(std::is_base_of_v<ui::BaseView, TView> && std::is_base_of_v<IHudOfferButton, TView>,
                  "the view is a HUD view with a button");
    static_assert(std::is_base_of_v<ui::BasePopup, TPopup>, "the offer opens a popup");

  public:
    using Inject =
        platform::Deps<ui::ScreenManager, ui::PopupManager, core::UIButtonManager, TShopOfferController>;
    SimpleHudOfferController(std::shared_ptr<ui::ScreenManager> screens,
                             std::shared_ptr<ui::PopupManager> popups,
                             std::shared_ptr<core::UIButtonManager> buttons,
                             std::shared_ptr<TShopOfferController> offer)
        : screens_(std::move(screens)),
          popups_(std::move(popups)),
          buttons_(std::move(buttons)),
          offer_(std::move(offer)) {}
    // The members are still alive at this point, so Dispose can reach the weak references and end
    // the listeners that captured `this`.
    ~SimpleHudOfferController() override { Dispose(); }

    void Initialize() override {
        gameScreen_ =
            platform::WeakRef<ui::GameScreen>(screens_ ? screens_->GetScreen<ui::GameScreen>() : nullptr);
        // Without a screen manager or a game screen the references stay empty, and the check below
        // returns before anything is subscribed.
        ui::GameScreen* screen = gameScreen_.Get();
        view_ = platform::WeakRef<TView>(screen ? screen->GetView<TView>() : nullptr);
        TView* view = view_.Get();
        if (view == nullptr || !offer_) return;
        // The button starts hidden, so it can't be tapped before the offer has reported that it
        // can be shown.
        HideButton();
        disposables_.Add(ui::ListenClick(view->HudButton(), [this] { OnClick(); }));
        // The callback captures a bare `this`, so the subscription must not outlive the
        // controller; keeping it in disposables_ ties it to Dispose.
        offer_->CanBeShown()
            .Subscribe([this](bool canBeShown) {
                if (canBeShown) {
                    ShowButton();
                } else {
                    HideButton();
                }
            })
            .AddTo(disposables_);
    }

    void Dispose() override {
        // Before Initialize, or when no view was found, both references are empty and the
        // visibility helper is handed nulls.
        HideButton();
        disposables_.Clear();
    }

  private:
    void OnClick() {
        if (buttons_) buttons_->OnClick();
        if (popups_) popups_->ShowPopup<TPopup>();
    }
    void HideButton() { SetHudOfferVisible(gameScreen_.Get(), view_.Get(), false); }
    void ShowButton() { SetHudOfferVisible(gameScreen_.Get(), view_.Get(), true); }

    std::shared_ptr<ui::ScreenManager> screens_;
    std::shared_ptr<ui::PopupManager> popups_;
    std::shared_ptr<core::UIButtonManager> buttons_;
    std::shared_ptr<TShopOfferController> offer_;
    platform::WeakRef<ui::GameScreen> gameScreen_;
    platform::WeakRef<TView> view_;
    platform::CompositeDisposable disposables_;
};

}  // namespace hw::shop
