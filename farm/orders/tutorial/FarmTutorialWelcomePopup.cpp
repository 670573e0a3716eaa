/*
 * Runs the tutorial's two one-button popups and builds their templates. The controller listens to
 * the button from view creation until closing; a press raises the continue event first and then
 * closes the popup, through the shared button feedback when that is available. Both builders use
 * one layout and differ only in their text keys.
 */
#include "farm/orders/tutorial/FarmTutorialWelcomePopup.h"

#include "core/feedback/UIButtonManager.h"
#include "farm/fields/FarmPopupFrame.h"
#include "platform/ui/Button.h"

namespace hw::farm {

void FarmTutorialWelcomePopupController::OnViewCreated() {
    platform::Button* button = View ? View->ContinueButton() : nullptr;
    if (!button) return;
    continueListener_ = button->onClick().AddListener([this] { OnContinueClicked(); });
    listening_ = true;
}

void FarmTutorialWelcomePopupController::OnClosed() {
    // The view or its button may be gone by now, so removal needs both a live button and a
    // listener that was added; the flag drops either way.
    platform::Button* button = View ? View->ContinueButton() : nullptr;
    if (button && listening_) button->onClick().RemoveListener(continueListener_);
    listening_ = false;
}

void FarmTutorialWelcomePopupController::OnContinueClicked() {
    onContinuePressed_.Invoke();
    platform::Button* button = View ? View->ContinueButton() : nullptr;
    // Without the button manager or the button there is no feedback to wait for, so the popup
    // closes at once.
    if (uiButtonManager_ && button)
        uiButtonManager_->OnClick(
            *button, [this] { Close(); }, core::HapticTypes::Selection, 1);
    else
        Close();
}

namespace {

using namespace FarmPopupFrame;

void BuildTutorialPopup(GameObject& root, const char* titleEntry, const char* messageEntry) {
    StretchedRoot(root);
    Frame frame;
    auto& popup = AddFrame<FarmTutorialWelcomePopup>(root, {900, 1100}, titleEntry, frame);
    // Only continue leaves the popup.
    frame.close->gameObject().SetActive(false);
    AddImage(Node("Picture", *frame.body, {0, 200}, {420, 300}), "farm/tutorial_picture", false);
    AddStaticLabel(Node("Message", *frame.body, {0, -120}, {760, 260}), 40, messageEntry, kTable);
    RectTransform& next = Node("Continue", *frame.body, {0, -400}, {400, 130});
    popup.continueButton = &AddButton(next, "popups/button_green");
    AddStaticLabel(Node("Label", next, {0, 0}, {380, 110}), 48, "farm_tutorial_continue", kTable);
}

}  // namespace

void BuildFarmTutorialWelcomePopup(GameObject& root, const nlohmann::json*) {
    BuildTutorialPopup(root, "farm_tutorial_welcome_title", "farm_tutorial_welcome_text");
}

void BuildFarmTutorialConclusionPopup(GameObject& root, const nlohmann::json*) {
    BuildTutorialPopup(root, "farm_tutorial_conclusion_title", "farm_tutorial_conclusion_text");
}

}  // namespace hw::farm
