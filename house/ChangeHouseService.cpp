/*
 * Switches the player to another house: listeners are told first, the interface and camera are
 * brought back to a neutral state, the new index is stored, and scene 0 is loaded. The reset can
 * also be called without changing house. Collaborators may be null, and each is checked before
 * use.
 */
#include "house/ChangeHouseService.h"

#include <vector>

#include "core/house/HouseIndexContainer.h"
#include "core/house/IHouseChangeListener.h"
#include "core/house/IP2PActionsController.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/TweenManager.h"
#include "ui/camera/CameraController.h"
#include "ui/camera/FollowCameraHandler.h"
#include "ui/camera/FreeCameraHandler.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/GameScreen.h"
#include "ui/screens/ScreenManager.h"
#include "ui/tutorial/TutorialFocusWindow.h"
#include "ui/tutorial/TutorialViewController.h"
#include "ui/views/UIToolTipView.h"

namespace hw::house {

ChangeHouseService::ChangeHouseService(std::shared_ptr<ui::TutorialViewController> tutorialView,
                                       std::shared_ptr<ui::TutorialFocusWindow> focusWindow,
                                       std::shared_ptr<ui::CameraController> camera,
                                       ChangeListeners changeListeners,
                                       std::shared_ptr<ui::ScreenManager> screens,
                                       std::shared_ptr<ui::PopupManager> popups,
                                       std::shared_ptr<core::IP2PActionsController> p2pActions)
    : tutorialView_(std::move(tutorialView)),
      focusWindow_(std::move(focusWindow)),
      camera_(std::move(camera)),
      changeListeners_(std::move(changeListeners)),
      screens_(std::move(screens)),
      popups_(std::move(popups)),
      p2pActions_(std::move(p2pActions)) {
    // The newest service becomes the shared instance; the destructor clears the pointer only if it
    // still refers to the object being destroyed.
    instance_ = this;
}

ChangeHouseService::~ChangeHouseService() {
    // The house container that made it is gone; a call through a stale Instance would reach freed memory.
    if (instance_ == this) instance_ = nullptr;
}

// Clears state left over from the previous house. The game screen is looked up once and may be
// absent, in which case the view steps are skipped and the rest still runs.
void ChangeHouseService::ResetHouseEntry() {
    if (tutorialView_) tutorialView_->ResetToDefault();
    if (focusWindow_) focusWindow_->Disable();
    ui::GameScreen* gameScreen = screens_ ? screens_->GetScreen<ui::GameScreen>() : nullptr;
    if (gameScreen) {
        if (ui::UIToolTipView* toolTip = gameScreen->ToolTipView()) toolTip->Reset();
        // A copy: un-ignoring may touch the list.
        std::vector<ui::BaseView*> views = gameScreen->GetAllViews();
        for (ui::BaseView* view : views)
            if (view) gameScreen->RemoveIgnoreView(ui::TypeOfView(*view));
        // Runs after every view has been un-ignored, so only the screen's initial ignores remain
        // when the views are shown at the end.
        gameScreen->ReapplyInitiallyIgnoredViews();
    }
    if (popups_) popups_->HideAllPopupsImmediately();
    // Stops running tweens before the camera and views are reset, so they cannot go on changing
    // them.
    platform::TweenManager::KillEverything(false);
    if (camera_) {
        if (ui::FreeCameraHandler* freeCamera = camera_->FreeCameraHandler()) freeCamera->StopFreeCamera();
        if (ui::FollowCameraHandler* follow = camera_->FollowCameraHandler()) follow->StopFollow();
    }
    if (p2pActions_) p2pActions_->DisposePeopleActions();
    // Kept last so that the views appear with popups hidden and ignores already restored.
    if (gameScreen) gameScreen->ShowViews(true, true);
}

void ChangeHouseService::ChangeHouse(int houseNumber) {
    // Listeners hear of the change while the old house index and interface are still in place.
    for (const auto& listener : changeListeners_)
        if (listener) listener->OnChangeHouse();
    ResetHouseEntry();
    // Must precede the scene load, since the loading code reads the current index to choose which
    // house to prepare.
    core::HouseIndexContainer::Instance().SetHouseIndex(houseNumber);
    platform::SceneManager::LoadScene(0, platform::LoadSceneMode::Single);
}

}  // namespace hw::house
