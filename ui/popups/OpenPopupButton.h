/*
 * Connects an authored button to popup T. Start adds the listener and makes the button available,
 * a tap goes through HandleButtonClicked to the PopupManager, and UpdateButtonState picks the
 * state object to show. A subclass overrides IsPurchased to report a spent offer and must call
 * UpdateButtonState when that changes, since nothing here polls it.
 */
#pragma once

#include <functional>

#include "core/feedback/HapticTypes.h"
#include "core/feedback/UIButtonManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/WeakRef.h"
#include "platform/ui/Button.h"
#include "ui/popups/PopupManager.h"

namespace hw::ui {

// A button that opens popup T. When the offer behind it can be taken only once, it shows its done state
// after that.
template <class T>
class OpenPopupButton : public platform::Component {
  public:
    // Authored.
    bool canPurchaseMultiple = true;
    platform::GameObject* availableState = nullptr;
    platform::GameObject* unavailableState = nullptr;
    platform::GameObject* purchasedIapSate = nullptr;  // optional: falls back to unavailableState
    platform::Button* purchaseButton = nullptr;

    bool AvailableForPurchase() const { return availableForPurchase_; }

    virtual bool IsPurchased() const { return false; }
    virtual void HandleButtonClicked() {
        core::UIButtonManager* feedback = core::UIButtonManager::Instance();
        if (!availableForPurchase_) {
            if (feedback && purchaseButton) feedback->OnInvalidClick(*purchaseButton);
            return;
        }
        // Captures nothing, so it does not depend on this component still existing if the feedback
        // runs it later.
        auto open = [] {
            if (PopupManager* popups = PopupManager::Instance()) popups->ShowPopup<T>();
        };
        if (feedback && purchaseButton) {
            feedback->OnClick(*purchaseButton, open, core::HapticTypes::Selection);
        } else {
            open();
        }
    }

  protected:
    void Start() override {
        if (purchaseButton) {
            listened_ = purchaseButton;
            listener_ = purchaseButton->onClick().AddListener([this] { HandleButtonClicked(); });
        }
        UpdateButtonState(true);
    }
    void OnDestroy() override {
        // Goes by the button remembered in Start, because purchaseButton is public and may point
        // elsewhere by now.
        if (platform::Button* button = listened_.Get()) button->onClick().RemoveListener(listener_);
        listened_.Reset();
    }

    void UpdateButtonState(bool available) {
        // A spent one-time offer stays unavailable whatever is passed: with canPurchaseMultiple
        // false and IsPurchased true, a call with true still leaves availableForPurchase_ false.
        if (canPurchaseMultiple || !IsPurchased()) {
            availableForPurchase_ = available;
            SetVisualState(available ? availableState : unavailableState);
        } else {
            availableForPurchase_ = false;
            SetVisualState(purchasedIapSate ? purchasedIapSate : unavailableState);
        }
    }

  private:
    void SetVisualState(platform::GameObject* chosen) {
        // Unassigned states are skipped; when chosen itself is null, the assigned ones are
        // switched off.
        for (platform::GameObject* state : {availableState, unavailableState, purchasedIapSate})
            if (state) state->SetActive(state == chosen);
    }

    bool availableForPurchase_ = false;
    platform::WeakRef<platform::Button> listened_;
    typename platform::UiEvent<>::ListenerId listener_ = 0;
};

}  // namespace hw::ui
