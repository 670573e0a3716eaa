/*
 * Runs a two-stage popup driven by taps. Init shows the speaker, starts the text and subscribes to
 * the click detector; OnTextDisplayed then raises the flag that OnTap reads to choose between
 * finishing the text and closing. The caller's callback is handed to Hide, which gets it as its
 * completion.
 */
#include "events/popups/MonologuePopup.h"

#include "core/feedback/UIButtonManager.h"
#include "events/popups/PopupSpeaker.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"
#include "ui/input/UIClickDetector.h"
#include "ui/views/PersonPreviewView.h"
#include "ui/views/TextShowable.h"

namespace hw::events {

void MonologuePopup::Init(int personId, const std::string& personName, bool isPhoneCall, bool isFirstPopup,
                          const std::string& text, Callback callback) {
    isPhoneCall_ = isPhoneCall;
    callback_ = std::move(callback);
    ShowPopupSpeaker(phoneImage, personPreviewView, personId, isPhoneCall, isFirstPopup);
    if (personNameLabel != nullptr) personNameLabel->SetText(personName);

    // Reset before ShowText, so a text that reports its end at once is not marked unfinished
    // afterwards.
    if (tapToCloseView != nullptr) tapToCloseView->SetActive(false);
    isTextDisplayed_ = false;
    if (monologueLabel != nullptr) {
        monologueLabel->ShowText(text, [this] { OnTextDisplayed(); });
    } else {
        // Without a label no text would ever report its end, and taps could not get past the first
        // stage.
        OnTextDisplayed();
    }

    // A repeated Init replaces the old subscription, so one tap does not run OnTap twice.
    UnsubscribeClick();
    if (clickDetector != nullptr) {
        clickSubscription_ = clickDetector->OnClick().Add([this] { OnTap(); });
        isClickSubscribed_ = true;
    }
}

void MonologuePopup::OnTextDisplayed() {
    isTextDisplayed_ = true;
    if (tapToCloseView != nullptr) tapToCloseView->SetActive(true);
}

void MonologuePopup::OnTap() {
    if (!isTextDisplayed_) {
        if (monologueLabel != nullptr) monologueLabel->QuickShowing();  // runs OnTextDisplayed
        return;
    }
    if (core::UIButtonManager* buttons = core::UIButtonManager::Instance())
        buttons->OnClick(nullptr, nullptr, core::HapticTypes::Selection);
    // Dropped before hiding starts, so further taps cannot close the popup or report it again.
    UnsubscribeClick();
    if (!isPhoneCall_ && personPreviewView != nullptr) personPreviewView->Hide();
    // The lambda owns the callback from here on, so OnDestroy clearing the member does not lose
    // it.
    Callback callback = std::move(callback_);
    callback_ = nullptr;
    Hide(false, [callback] {
        if (callback) callback();
    });
}

void MonologuePopup::UnsubscribeClick() {
    if (!isClickSubscribed_) return;
    if (clickDetector != nullptr) clickDetector->OnClick().Remove(clickSubscription_);
    isClickSubscribed_ = false;
}

void MonologuePopup::OnDestroy() {
    UnsubscribeClick();
    callback_ = nullptr;
    ui::BasePopup::OnDestroy();
}

}  // namespace hw::events
