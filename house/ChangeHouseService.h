#pragma once

#include <memory>

#include "platform/runtime/Inject.h"

namespace hw::ui {
class TutorialViewController;
class TutorialFocusWindow;
}  // namespace hw::ui
namespace hw::ui {
class CameraController;
class ScreenManager;
class PopupManager;
}  // namespace hw::ui
namespace hw::people {
class ResetGameplayController;
}
namespace hw::life {
class P2PActionsController;
}

namespace hw::house {

// Leaves the house scene for another house (or a fresh copy of the same one) through the loading scene.
// One per house scene; the latest one is the static Instance (never cleared: callers outside the scene's
// container reach it between scenes only through a new one).
class ChangeHouseService {
  public:
    using Inject = platform::Deps<ui::TutorialViewController, ui::TutorialFocusWindow, ui::CameraController,
                                  people::ResetGameplayController, ui::ScreenManager, ui::PopupManager,
                                  life::P2PActionsController>;
    ChangeHouseService(std::shared_ptr<ui::TutorialViewController> tutorialView,
                       std::shared_ptr<ui::TutorialFocusWindow> focusWindow,
                       std::shared_ptr<ui::CameraController> camera,
                       std::shared_ptr<people::ResetGameplayController> resetGameplay,
                       std::shared_ptr<ui::ScreenManager> screens, std::shared_ptr<ui::PopupManager> popups,
                       std::shared_ptr<life::P2PActionsController> p2pActions);

    static ChangeHouseService* Instance() { return instance_; }

    // Puts the screen into the state a freshly entered house expects.
    void ResetHouseEntry();
    // Makes houseNumber (clamped) current and loads the loading scene, which unloads the house left.
    void ChangeHouse(int houseNumber);

  private:
    static inline ChangeHouseService* instance_ = nullptr;

    std::shared_ptr<ui::TutorialViewController> tutorialView_;
    std::shared_ptr<ui::TutorialFocusWindow> focusWindow_;
    std::shared_ptr<ui::CameraController> camera_;
    std::shared_ptr<people::ResetGameplayController> resetGameplay_;
    std::shared_ptr<ui::ScreenManager> screens_;
    std::shared_ptr<ui::PopupManager> popups_;
    std::shared_ptr<life::P2PActionsController> p2pActions_;
};

}  // namespace hw::house
