/*
 * Declares a popup that holds its caller's callback and one click subscription between Init and
 * closing. Init has to come first, as it sets the call mode, the callback and the subscription
 * that the tap handling uses.
 */
#pragma once

#include <functional>
#include <string>

#include "platform/engine/EngineEvent.h"
#include "ui/popups/BasePopup.h"

namespace hw::platform {
class GameObject;
class Text;
}  // namespace hw::platform

namespace hw::ui {
class PersonPreviewView;
class TextShowable;
class UIClickDetector;
}  // namespace hw::ui

namespace hw::events {

// A person speaks without answers: one tap finishes the typing, the next closes the popup.
class MonologuePopup : public ui::BasePopup {
  public:
    using Callback = std::function<void()>;

    // Authored.
    platform::Text* personNameLabel = nullptr;
    ui::TextShowable* monologueLabel = nullptr;
    ui::UIClickDetector* clickDetector = nullptr;
    ui::PersonPreviewView* personPreviewView = nullptr;
    platform::GameObject* phoneImage = nullptr;
    platform::GameObject* tapToCloseView = nullptr;

    // May be called again on the same popup: text state, callback and subscription are all
    // replaced. An empty callback is allowed.
    void Init(int personId, const std::string& personName, bool isPhoneCall, bool isFirstPopup,
              const std::string& text, Callback callback);

    bool IsTextDisplayed() const { return isTextDisplayed_; }

  protected:
    void OnDestroy() override;

  private:
    void OnTap();
    void OnTextDisplayed();
    void UnsubscribeClick();

    bool isTextDisplayed_ = false;
    bool isPhoneCall_ = false;
    Callback callback_;
    platform::EngineEvent<>::Id clickSubscription_ = 0;
    // Tells whether clickSubscription_ is live, so no id value has to stand for "none";
    // UnsubscribeClick can therefore run repeatedly.
    bool isClickSubscribed_ = false;
};

}  // namespace hw::events
