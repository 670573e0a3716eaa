#pragma once

#include "platform/runtime/Inject.h"

namespace hw::ui {
class PopupManager;
class ScreenManager;
}  // namespace hw::ui

namespace hw::ui {

// Closes the popups and stops the HUD from taking taps around a trip between scenes.
class SceneTransitionUiBlocker {
  public:
    using Inject = platform::Deps<>;

    void HideAllForLoadingTransition(ui::ScreenManager* screenManager, ui::PopupManager* popupManager);
    void RestoreAfterLoadingTransition(ui::ScreenManager* screenManager);
};

}  // namespace hw::ui
