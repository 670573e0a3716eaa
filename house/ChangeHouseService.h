#pragma once

#include <memory>
#include <vector>

#include "platform/runtime/Inject.h"

namespace hw::ui {
class TutorialViewController;
class TutorialFocusWindow;
class CameraController;
class ScreenManager;
class PopupManager;
}  // namespace hw::ui
namespace hw::core {
class IHouseChangeListener;
class IP2PActionsController;
}  // namespace hw::core

namespace hw::house {

// Leaves the house scene for another house (or a fresh copy of the same one) through the loading scene.
// One per house scene, made with its container; the static Instance is that one while the house scene is
// loaded, and nothing between house scenes.
class ChangeHouseService {
  public:
    using ChangeListeners = std::vector<std::shared_ptr<core::IHouseChangeListener>>;
    using Inject =
        platform::Deps<ui::TutorialViewController, ui::TutorialFocusWindow, ui::CameraController,
                       ChangeListeners, ui::ScreenManager, ui::PopupManager, core::IP2PActionsController>;
    ChangeHouseService(std::shared_ptr<ui::TutorialViewController> tutorialView,
                       std::shared_ptr<ui::TutorialFocusWindow> focusWindow,
                       std::shared_ptr<ui::CameraController> camera, ChangeListeners changeListeners,
                       std::shared_ptr<ui::ScreenManager> screens, std::shared_ptr<ui::PopupManager> popups,
                       std::shared_ptr<core::IP2PActionsController> p2pActions);
    ~ChangeHouseService();
    ChangeHouseService(const ChangeHouseService&) = delete;
    ChangeHouseService& operator=(const ChangeHouseService&) = delete;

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
    ChangeListeners changeListeners_;
    std::shared_ptr<ui::ScreenManager> screens_;
    std::shared_ptr<ui::PopupManager> popups_;
    std::shared_ptr<core::IP2PActionsController> p2pActions_;
};

}  // namespace hw::house
