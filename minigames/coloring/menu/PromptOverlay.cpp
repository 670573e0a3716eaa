/*
 * Puts texts and callbacks into a prompt and handles its answer. The two buttons and the back key
 * lead through Accept or Reject into Answer, which runs the stored callback and then settles
 * whether the overlay closes. The close flags link the two sides: CloseOnAccept or CloseOnReject,
 * called beforehand or inside the callback, lets that one answer close the prompt.
 */
#include "minigames/coloring/menu/PromptOverlay.h"

#include "minigames/coloring/services/AudioService.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace hw::minigames::coloring {

void PromptOverlay::Awake() {
    MenuOverlay::Awake();
    if (acceptButton) acceptButton->onClick().AddListener([this] { Accept(); });
    if (rejectButton) rejectButton->onClick().AddListener([this] { Reject(); });
}

void PromptOverlay::SetPromptData(const std::string& titleText, const std::string& descriptionText,
                                  const std::string& acceptText, const std::string& rejectText,
                                  std::function<void()> onAccept, std::function<void()> onReject) {
    if (title) title->SetText(titleText);
    if (description) {
        description->gameObject().SetActive(!descriptionText.empty());
        if (!descriptionText.empty()) description->SetText(descriptionText);
    }
    // An empty text leaves the old label in place, which is not seen because the button itself is
    // hidden below.
    if (reject && !rejectText.empty()) reject->SetText(rejectText);
    if (accept && !acceptText.empty()) accept->SetText(acceptText);
    OnAccept = std::move(onAccept);
    OnReject = std::move(onReject);
    if (rejectButton) rejectButton->gameObject().SetActive(!rejectText.empty());
    if (acceptButton) acceptButton->gameObject().SetActive(!acceptText.empty());
}

void PromptOverlay::SetButtonsEvents(std::function<void()> onAccept, std::function<void()> onReject) {
    OnAccept = std::move(onAccept);
    OnReject = std::move(onReject);
}

// `closeFlag` refers to a member and is read after the callback has run, so a callback must not
// destroy the prompt at once.
void PromptOverlay::Answer(const std::function<void()>& callback, bool& closeFlag) {
    if (AudioService* audio = AudioService::Instance()) audio->PlaySfx("menu-click", 0.4f, -1);
    bool close = true;
    if (callback) {
        std::function<void()> run = callback;  // the callback may set another one
        run();
        close = closeFlag;
    }
    closeFlag = false;  // a request to close holds for one answer
    if (close) CloseSelf(true);
}

void PromptOverlay::Accept() {
    Answer(OnAccept, closeOnAccept);
}

void PromptOverlay::Reject() {
    Answer(OnReject, closeOnReject);
}

}  // namespace hw::minigames::coloring
