/*
 * Finds screens by exact type and swaps the current one through a chain of callbacks. Going from A
 * to B, A hides first, currentScreen_ becomes null when that hide reports back, and then B becomes
 * current and starts to show. Until then CurrentScreen() still returns A.
 */
#include "ui/screens/ScreenManager.h"

#include "platform/engine/WeakRef.h"

namespace hw::ui {

ScreenManager::~ScreenManager() {
    if (instance_ == this) instance_ = nullptr;
}

void ScreenManager::Construct() {
    instance_ = this;
}

BaseScreen* ScreenManager::FindScreen(ViewType type) const {
    for (BaseScreen* screen : screens)
        if (screen != nullptr && TypeOfView(*screen) == type) return screen;
    return nullptr;
}

void ScreenManager::ShowScreen(BaseScreen* screen, bool hideCurrentImmediately, Callback callback) {
    if (screen == currentScreen_) {
        if (callback) callback();
        return;
    }
    platform::WeakRef<ScreenManager> self(this);
    // A type with no listed screen arrives as null: the current screen still hides and none
    // replaces it.
    HideCurrentScreen(hideCurrentImmediately, [self, screen, callback = std::move(callback)] {
        if (ScreenManager* manager = self.Get()) {
            manager->currentScreen_ = screen;
            if (screen) screen->Show(false, nullptr);
        }
        if (callback) callback();
    });
}

void ScreenManager::HideCurrentScreen(bool immediately, Callback callback) {
    if (currentScreen_ == nullptr) {
        if (callback) callback();
        return;
    }
    platform::WeakRef<ScreenManager> self(this);
    currentScreen_->Hide(immediately, [self, callback = std::move(callback)] {
        // The manager may be gone when the hide ends; the caller's callback runs even then.
        if (ScreenManager* manager = self.Get()) manager->currentScreen_ = nullptr;
        if (callback) callback();
    });
}

}  // namespace hw::ui
