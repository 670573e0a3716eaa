#pragma once

#include <functional>
#include <memory>

#include "platform/runtime/Disposable.h"
#include "platform/runtime/Observable.h"
#include "ui/popups/BasePopup.h"

namespace hw::core {
class UIButtonManager;
}
namespace hw::platform {
class Button;
class GameObject;
}  // namespace hw::platform

namespace hw::shop {

// The popup of one offer: what it gives, a take button and a close button. The take button stays off
// while a take runs and the popup hides once a take went through; either press gives click feedback.
// The available look shows once the offer's state has loaded.
class SingleOfferPopup : public ui::BasePopup {
  public:
    // Authored.
    platform::Button* confirmButton = nullptr;
    platform::Button* closeButton = nullptr;
    platform::GameObject* availableState = nullptr;
    platform::GameObject* unavailableState = nullptr;

    virtual void UpdateViewState(bool isAvailable);

  protected:
    void Awake() override;
    void OnDestroy() override;

    // Without an offer to take, the take button does nothing.
    virtual bool HasOffer() const { return true; }
    // Runs the offer's take; `done` hears whether it went through.
    virtual void TakeOffer(std::function<void(bool)> done) = 0;
    virtual void OnClosePressed() {}
    // Shows the available look the first time `initialized` is true.
    void ShowAvailableOnceInitialized(const platform::Observable<bool>& initialized);
    void SetButtonManager(std::shared_ptr<core::UIButtonManager> buttons) { buttons_ = std::move(buttons); }
    void ClickFeedback();
    void ConfirmButtonOnClick();
    void ClosePopup();

    std::shared_ptr<core::UIButtonManager> buttons_;
    platform::CompositeDisposable subscriptions_;
};

}  // namespace hw::shop
