#pragma once

#include <memory>
#include <string>

#include "platform/engine/Math.h"
#include "platform/runtime/CancellationToken.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Inject.h"
#include "platform/runtime/Task.h"
#include "platform/ui/LocalizedString.h"
#include "ui/popups/PopupId.h"

namespace hw::platform {
class IObjectResolver;
class RectTransform;
class Transform;
}  // namespace hw::platform
namespace hw::ui {
class CameraController;
class GameScreen;
class IGameScreenViewGateway;
class IPopupService;
class ScreenManager;
class TutorialFocusWindow;
class TutorialHandView;
}  // namespace hw::ui

namespace hw::farm {

class FarmTutorialSettings;
class FarmTutorialVisibleViews;
class GameScreenHudOrchestrator;

// What every farm tutorial step shares: the game screen and its tooltip, the hands and the focus window,
// the camera moves, the reduced HUD and the tutorial's popups, with the settings' timings.
class FarmTutorialToolkit {
  public:
    static constexpr float kTooltipSeconds = 600;

    using Inject = platform::Deps<ui::ScreenManager, ui::IGameScreenViewGateway, GameScreenHudOrchestrator,
                                  FarmTutorialVisibleViews, FarmTutorialSettings, ui::CameraController,
                                  ui::IPopupService, platform::IObjectResolver>;
    FarmTutorialToolkit(std::shared_ptr<ui::ScreenManager> screens,
                        std::shared_ptr<ui::IGameScreenViewGateway> gameScreen,
                        std::shared_ptr<GameScreenHudOrchestrator> hud,
                        std::shared_ptr<FarmTutorialVisibleViews> visibleViews,
                        std::shared_ptr<FarmTutorialSettings> settings,
                        std::shared_ptr<ui::CameraController> camera,
                        std::shared_ptr<ui::IPopupService> popups,
                        std::shared_ptr<platform::IObjectResolver> scope);

    ui::GameScreen* GameScreen() const;
    const std::shared_ptr<FarmTutorialSettings>& Settings() const { return settings_; }
    const std::shared_ptr<ui::IPopupService>& Popups() const { return popups_; }
    platform::IObjectResolver* Scope() const { return scope_.get(); }
    const std::shared_ptr<ui::CameraController>& Camera() const { return camera_; }
    platform::TimeSpan Timeout() const;
    double TimeoutSeconds() const { return Timeout().TotalSeconds(); }
    float CameraMoveDuration() const;

    // Hides everything of the HUD but the views the tutorial keeps.
    void ReduceHud() const;
    // The whole HUD back, and the way home with it when asked.
    void RestoreHud(bool withFarmToHouseButton) const;

    static ui::TutorialHandView* Hand();
    static ui::TutorialHandView* ReversedHand();
    static ui::TutorialHandView* PressAndHoldHand();
    // The normal and reversed hands (and the press-and-hold one when asked) hidden at once.
    static void HideHands(bool pressAndHoldToo);
    static ui::TutorialFocusWindow* Focus();
    static void DisableFocus();

    // The game screen's tooltip, pointing down, for the tutorial's long show time.
    void ShowTooltip(const platform::LocalizedString& text, platform::Transform* anchor, bool isScenePos,
                     bool hideArrow) const;
    void ShowTooltip(const std::string& text, platform::Transform* anchor, bool isScenePos,
                     bool hideArrow) const;
    void ResetTooltip() const;

    void StopFreeCamera() const;
    void ActivateFreeCamera() const;
    // The focus window blocks input; the camera glides to the point and the step waits as long.
    platform::Task<> MoveCamera(platform::Vector3 position, platform::CancellationToken token) const;
    // A glide so short it only re-centres.
    void RecentreCamera(platform::Vector3 position) const;

    // Shows the welcome or closing popup and waits for its continue button or the timeout, then hides it.
    platform::Task<> ShowTutorialPopup(ui::PopupId id, platform::CancellationToken token) const;

    // Lays the rect over the scene object, one unit above it, in the rect's parent's space.
    void UpdateRectPosition(platform::Transform* target, platform::RectTransform* rect) const;

  private:
    std::shared_ptr<ui::ScreenManager> screens_;
    std::shared_ptr<ui::IGameScreenViewGateway> gameScreen_;
    std::shared_ptr<GameScreenHudOrchestrator> hud_;
    std::shared_ptr<FarmTutorialVisibleViews> visibleViews_;
    std::shared_ptr<FarmTutorialSettings> settings_;
    std::shared_ptr<ui::CameraController> camera_;
    std::shared_ptr<ui::IPopupService> popups_;
    std::shared_ptr<platform::IObjectResolver> scope_;
};

}  // namespace hw::farm
