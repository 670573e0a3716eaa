/*
 * Asks one question at a time. SetupConfirm shows the popup, fills in the texts and wires the
 * buttons; a tap then goes through the button feedback to Complete, which hides the popup and
 * passes the answer on. The stored callback doubles as the sign that a question is open.
 */
#include "ui/popups/ConfirmPopup.h"

#include <utility>

#include "core/feedback/UIButtonManager.h"
#include "platform/engine/Transform.h"
#include "platform/engine/WeakRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/popups/PopupManager.h"

namespace hw::ui {

namespace {

void SetText(platform::Text* label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace

void ConfirmPopup::SetupConfirm(const std::string& headerText, const std::string& infoText,
                                const std::string& confirmText, const std::string& refuseText,
                                std::function<void(bool)> callback) {
    // Nobody is left waiting on a question the new one replaces; the popup stays up for the new one.
    if (std::function<void(bool)> replaced = std::exchange(callback_, nullptr)) {
        // Without this the old listeners would stay beside the ones added below, and one tap would
        // run both.
        RemoveHandlers();
        replaced(false);
    }
    // Asked over whichever popup asks it, popups built later included.
    transform().SetAsLastSibling();
    if (PopupManager* popups = PopupManager::Instance())
        popups->ShowPopup(this);
    else
        Show();
    SetText(headerLabel, headerText);
    SetText(infoLabel, infoText);
    SetText(confirmButtonLabel, confirmText);
    SetText(refuseButtonLabel, refuseText);
    callback_ = std::move(callback);

    // A tap's feedback may finish after the popup is gone, so the listeners hold a weak reference
    // and then do nothing.
    platform::WeakRef<ConfirmPopup> self(this);
    auto answerAfterFeedback = [self](platform::Button* button, bool answer) {
        if (!button) return;
        button->onClick().AddListener([self, button, answer] {
            auto complete = [self, answer] {
                if (ConfirmPopup* popup = self.Get()) popup->Complete(answer);
            };
            if (core::UIButtonManager* feedback = core::UIButtonManager::Instance())
                feedback->OnClick(*button, complete);
            else
                complete();
        });
    };
    answerAfterFeedback(confirmButton, true);
    answerAfterFeedback(refuseButton, false);
    if (backgroundButtons)
        backgroundButtons->onClick().AddListener([self] {
            if (core::UIButtonManager* feedback = core::UIButtonManager::Instance()) feedback->OnClick();
            if (ConfirmPopup* popup = self.Get()) popup->Complete(false);
        });
}

void ConfirmPopup::RemoveHandlers() {
    for (platform::Button* button : {confirmButton, refuseButton, backgroundButtons})
        if (button) button->onClick().RemoveAllListeners();
}

void ConfirmPopup::Complete(bool answer) {
    // Taken out first, so when two taps are both waiting on their feedback, the first to arrive
    // decides and the second finds nothing.
    std::function<void(bool)> callback = std::exchange(callback_, nullptr);
    if (!callback) return;  // answered already
    RemoveHandlers();
    // The answer travels with the hide, not in callback_, so a question asked meanwhile does not
    // overwrite it.
    Hide(false, [callback = std::move(callback), answer] { callback(answer); });
}

void ConfirmPopup::OnDestroy() {
    RemoveHandlers();
    // A question still open is dropped here without an answer.
    callback_ = nullptr;
}

}  // namespace hw::ui
