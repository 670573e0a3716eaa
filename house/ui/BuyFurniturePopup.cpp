/*
 * Runs an inactivity clock from the popup's per-frame update and calls back once when it runs out.
 */
#include "house/ui/BuyFurniturePopup.h"

#include "platform/engine/Input.h"
#include "platform/runtime/FrameLoop.h"

namespace hw::house {

void BuyFurniturePopup::StartInactivityTimer(float seconds, std::function<void()> onInactive) {
    duration_ = seconds;
    elapsed_ = 0;
    onInactive_ = std::move(onInactive);
}

void BuyFurniturePopup::Update() {
    ui::BasePopup::Update();
    if (!onInactive_) return;
    if (platform::Input::GetMouseButtonDown(0) || platform::Input::touchCount() > 0) {
        elapsed_ = 0;
        return;
    }
    const platform::FrameLoop* loop = platform::FrameLoop::Current();
    elapsed_ += loop ? loop->UnscaledDeltaTime() : 0.0f;
    if (elapsed_ < duration_) return;
    // Moved out and cleared before the call, so a callback that starts a new timer does not have
    // it wiped afterwards.
    std::function<void()> run = std::move(onInactive_);
    onInactive_ = nullptr;
    run();
}

}  // namespace hw::house
