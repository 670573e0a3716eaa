/*
 * Builds its own touch controller at start, polls it once per update and appends a word to the
 * label for the events it listens to. The ids kept at start let the teardown remove exactly those
 * listeners.
 */
#include "ui/input/ExampleTouchController.h"

#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/input/TouchController.h"

namespace hw::ui {

// Defined here, where TouchController is a complete type: the header just forward-declares it, and
// unique_ptr needs the full type to delete it.
ExampleTouchController::ExampleTouchController() = default;

ExampleTouchController::~ExampleTouchController() = default;

void ExampleTouchController::Start() {
    touchController_ = std::make_unique<TouchController>(settings);
    click_ = touchController_->OnClick().Add([this] { Append(" OnClick"); });
    hold_ = touchController_->OnHoldClick().Add([this] { Append(" OnHoldClick"); });
    swipe_ = touchController_->OnSwipe().Add([this](bool) { Append(" OnSwipe"); });
    zoom_ = touchController_->OnZoom().Add([this](bool) { Append(" OnZoom"); });
    if (resetButton)
        reset_ = resetButton->onClick().AddListener([this] {
            if (label) label->SetText("");
        });
}

void ExampleTouchController::Update() {
    if (touchController_) touchController_->Handle();
}

void ExampleTouchController::OnDestroy() {
    // Null when the component goes before Start has run; there is nothing to remove then.
    if (touchController_) {
        touchController_->OnClick().Remove(click_);
        touchController_->OnHoldClick().Remove(hold_);
        touchController_->OnSwipe().Remove(swipe_);
        touchController_->OnZoom().Remove(zoom_);
    }
    if (resetButton) resetButton->onClick().RemoveListener(reset_);
}

void ExampleTouchController::Append(const char* text) {
    if (label) label->SetText(label->text() + text);
}

}  // namespace hw::ui
