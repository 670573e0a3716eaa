/*
 * Turns button clicks into flips of a reactive value and plays an effect for each change. Awake
 * attaches the click listener, while Initialize creates the value, so a switch does nothing
 * visible until Initialize has run.
 */
#include "ui/views/BaseToggleButtonView.h"

#include "platform/ui/EventSystem.h"

namespace hw::ui {

BaseToggleButtonView::~BaseToggleButtonView() {
    StopListening();
    effects_.Dispose();
}

void BaseToggleButtonView::Awake() {
    if (!button) return;
    // Remembered separately, so the listener is removed from the button it was added to even if
    // the field changes later.
    listened_ = button;
    platform::WeakRef<BaseToggleButtonView> self(this);
    clickListener_ = button->onClick().AddListener([self] {
        if (BaseToggleButtonView* view = self.Get()) view->OnClick();
    });
}

void BaseToggleButtonView::OnDestroy() {
    StopListening();
    effects_.Dispose();
}

void BaseToggleButtonView::StopListening() {
    if (platform::Button* b = listened_.Get()) b->onClick().RemoveListener(clickListener_);
    // Emptied so that the destructor's call after OnDestroy has nothing left to remove.
    listened_.Reset();
}

void BaseToggleButtonView::Initialize(bool isInitActive) {
    effects_.Dispose();
    // A repeated call destroys the previous property, so pointers taken earlier from IsActive()
    // become invalid.
    isActive_ = std::make_unique<platform::ReactiveProperty<bool>>(isInitActive);
    PlayEffect(isInitActive, true);
    // Changes only: the current value was shown above already.
    effects_ = isActive_->Skip(1).Subscribe([this](bool isOn) { PlayEffect(isOn, false); });
}

void BaseToggleButtonView::OnClick() {
    // A click before Initialize has no value to flip.
    if (isActive_) isActive_->SetValue(!isActive_->Value());
    if (platform::EventSystem* events = platform::EventSystem::current())
        events->SetSelectedGameObject(nullptr);
}

}  // namespace hw::ui
