/*
 * Carries out the screen and camera work that the tutorial's steps have in common. Calls come in
 * pairs that a step must close itself: ReduceHud with RestoreHud, ShowTooltip with ResetTooltip,
 * StopFreeCamera with ActivateFreeCamera. MoveCamera blocks input through the focus window and
 * does not lift the block when it returns. A missing service, view or handler is tolerated: the
 * call does nothing for it or falls back to a default. The tooltip's original parent is kept in a
 * static, so it is shared by all toolkit instances.
 */
#include "farm/orders/tutorial/FarmTutorialToolkit.h"

#include "farm/orders/shell/hud/FarmHudButtonViews.h"
#include "farm/orders/shell/hud/FarmView.h"
#include "farm/orders/shell/hud/GameScreenHudOrchestrator.h"
#include "farm/orders/tutorial/FarmTutorialController.h"
#include "farm/orders/tutorial/FarmTutorialSettings.h"
#include "farm/orders/tutorial/FarmTutorialVisibleViews.h"
#include "farm/orders/tutorial/FarmTutorialWelcomePopup.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Transform.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/IObjectResolver.h"
#include "platform/ui/RectTransform.h"
#include "ui/camera/CameraController.h"
#include "ui/camera/FollowCameraHandler.h"
#include "ui/camera/FreeCameraHandler.h"
#include "ui/popups/IPopupService.h"
#include "ui/screens/GameScreen.h"
#include "ui/screens/IGameScreenViewGateway.h"
#include "ui/screens/ScreenManager.h"
#include "ui/tutorial/TutorialFocusWindow.h"
#include "ui/tutorial/TutorialHandView.h"
#include "ui/tutorial/TutorialViewController.h"
#include "ui/views/UIToolTipView.h"

namespace hw::farm {

FarmTutorialToolkit::FarmTutorialToolkit(
    std::shared_ptr<ui::ScreenManager> screens, std::shared_ptr<ui::IGameScreenViewGateway> gameScreen,
    std::shared_ptr<GameScreenHudOrchestrator> hud, std::shared_ptr<FarmTutorialVisibleViews> visibleViews,
    std::shared_ptr<FarmTutorialSettings> settings, std::shared_ptr<ui::CameraController> camera,
    std::shared_ptr<ui::IPopupService> popups, std::shared_ptr<platform::IObjectResolver> scope)
    : screens_(std::move(screens)),
      gameScreen_(std::move(gameScreen)),
      hud_(std::move(hud)),
      visibleViews_(std::move(visibleViews)),
      settings_(std::move(settings)),
      camera_(std::move(camera)),
      popups_(std::move(popups)),
      scope_(std::move(scope)) {}

ui::GameScreen* FarmTutorialToolkit::GameScreen() const {
    // Looked up on each call instead of being stored, so callers must be ready for null each time.
    return screens_ ? screens_->GetScreen<ui::GameScreen>() : nullptr;
}

platform::TimeSpan FarmTutorialToolkit::Timeout() const {
    // The fallback equals the default in FarmTutorialSettingsData, so waits stay bounded without
    // settings.
    return settings_ ? settings_->GlobalTutorialTimeout() : platform::TimeSpan::FromMinutes(6);
}

float FarmTutorialToolkit::CameraMoveDuration() const {
    return settings_ ? settings_->CameraMoveDuration() : 1.0f;
}

void FarmTutorialToolkit::ReduceHud() const {
    // Gives the reference below something lasting to bind to. Without a list of visible views
    // nothing is kept and the whole HUD is hidden.
    static const std::vector<ui::ViewType> kNone;
    const std::vector<ui::ViewType>& keep = visibleViews_ ? visibleViews_->Types() : kNone;
    // The HUD has two parts, the farm view's own views and the game screen's, and both get the
    // same list of views to keep.
    if (FarmView* farm = gameScreen_ ? gameScreen_->FarmView() : nullptr) farm->HideAllExcept(keep, true);
    if (hud_) hud_->HideGameScreenViews(keep, true);
}

void FarmTutorialToolkit::RestoreHud(bool withFarmToHouseButton) const {
    // Done before the farm view is looked up, so the game screen's views return even if there is
    // no farm view.
    if (hud_) hud_->ShowGameScreenViews(false, false);
    FarmView* farm = gameScreen_ ? gameScreen_->FarmView() : nullptr;
    if (!farm) return;
    farm->Show(false);
    if (!withFarmToHouseButton) return;
    if (auto* button = farm->GetView<FarmToHouseHudButtonView>()) button->Show(false);
}

ui::TutorialHandView* FarmTutorialToolkit::Hand() {
    return ui::TutorialViewController::TutorialHandView();
}

ui::TutorialHandView* FarmTutorialToolkit::ReversedHand() {
    return ui::TutorialViewController::TutorialHandReversedView();
}

ui::TutorialHandView* FarmTutorialToolkit::PressAndHoldHand() {
    // This hand is a field of the controller and not a static call like the other two, so the
    // instance has to be checked first.
    ui::TutorialViewController* controller = ui::TutorialViewController::Instance();
    return controller ? controller->tutorialHandPressAndHold : nullptr;
}

void FarmTutorialToolkit::HideHands(bool pressAndHoldToo) {
    if (ui::TutorialHandView* hand = Hand()) hand->Hide(true);
    if (ui::TutorialHandView* hand = ReversedHand()) hand->Hide(true);
    if (!pressAndHoldToo) return;
    if (ui::TutorialHandView* hand = PressAndHoldHand()) hand->Hide(true);
}

ui::TutorialFocusWindow* FarmTutorialToolkit::Focus() {
    return ui::TutorialFocusWindow::Instance();
}

void FarmTutorialToolkit::DisableFocus() {
    if (ui::TutorialFocusWindow* focus = Focus()) focus->Disable();
}

namespace {

// The game screen's tooltip while a tutorial step has lifted it over the focus window's dimmer.
platform::WeakRef<platform::Transform>& TooltipHome() {
    // Remembers the parent to give the tooltip back to. The reference is weak because that parent
    // may be destroyed while the tooltip is away; Get then gives null and ResetTooltip moves
    // nothing.
    static platform::WeakRef<platform::Transform> home;
    return home;
}

// Either kind of text, in the game screen's tooltip, pointing down for the tutorial's long show time. It is
// shown under the focus window's view, so the dimmer does not cover it; ResetTooltip takes it home.
template <class Text>
void ShowTutorialTooltip(ui::GameScreen* screen, const Text& text, platform::Transform* anchor,
                         bool isScenePos, bool hideArrow) {
    ui::UIToolTipView* tooltip = screen ? screen->ToolTipView() : nullptr;
    // Without an anchor nothing changes, and a tooltip already on show stays as it is.
    if (!tooltip || !anchor) return;
    ui::TutorialFocusWindow* focus = FarmTutorialToolkit::Focus();
    platform::Transform* over = focus ? focus->ViewTransform() : nullptr;
    // Only the first lift records the home. If a step shows a second text before resetting, the
    // tooltip is already under the focus window, and recording that parent would make ResetTooltip
    // return it to the window.
    if (over && tooltip->transform().parent() != over) {
        TooltipHome() = platform::WeakRef<platform::Transform>(tooltip->transform().parent());
        tooltip->transform().SetParent(over, false);
    }
    // Over the dimmers, under the focus window's tap area.
    if (over && focus->tapButton)
        tooltip->transform().SetSiblingIndex(focus->tapButton->transform().GetSiblingIndex());
    // With no focus window `over` is null and the tooltip is shown from its usual place.
    tooltip->ShowToolTip(text, anchor, isScenePos, ui::UIToolTipView::DirectionType::Down, over,
                         FarmTutorialToolkit::kTooltipSeconds, hideArrow);
}

}  // namespace

void FarmTutorialToolkit::ShowTooltip(const platform::LocalizedString& text, platform::Transform* anchor,
                                      bool isScenePos, bool hideArrow) const {
    ShowTutorialTooltip(GameScreen(), text, anchor, isScenePos, hideArrow);
}

void FarmTutorialToolkit::ShowTooltip(const std::string& text, platform::Transform* anchor, bool isScenePos,
                                      bool hideArrow) const {
    ShowTutorialTooltip(GameScreen(), text, anchor, isScenePos, hideArrow);
}

void FarmTutorialToolkit::ResetTooltip() const {
    ui::GameScreen* screen = GameScreen();
    ui::UIToolTipView* tooltip = screen ? screen->ToolTipView() : nullptr;
    if (!tooltip) return;
    // The tooltip is reset even if it was never lifted; it is moved only when a home is on record.
    tooltip->Reset();
    if (platform::Transform* home = TooltipHome().Get()) tooltip->transform().SetParent(home, false);
    // Forgetting the home keeps a later reset from moving the tooltip again, and the next lift
    // records a new one.
    TooltipHome() = nullptr;
}

void FarmTutorialToolkit::StopFreeCamera() const {
    if (ui::FreeCameraHandler* free = camera_ ? camera_->FreeCameraHandler() : nullptr)
        free->StopFreeCamera();
}

void FarmTutorialToolkit::ActivateFreeCamera() const {
    if (ui::FreeCameraHandler* free = camera_ ? camera_->FreeCameraHandler() : nullptr)
        free->ActivateFreeCamera();
}

platform::Task<> FarmTutorialToolkit::MoveCamera(platform::Vector3 position,
                                                 platform::CancellationToken token) const {
    // Input is blocked before the camera starts, so no tap lands during the glide.
    if (ui::TutorialFocusWindow* focus = Focus()) focus->BlockRaycast();
    const float duration = CameraMoveDuration();
    if (ui::FollowCameraHandler* follow = camera_ ? camera_->FollowCameraHandler() : nullptr)
        follow->FollowTarget(position, true, duration);
    {
        // A delay as long as the glide, not a signal from the camera, so the step goes on after
        // the same time even when there is no follow handler. The token can end it early.
        platform::Task<> wait1 = platform::Delay(duration, platform::DelayType::Unscaled, token);
        co_await wait1;
    }
}

void FarmTutorialToolkit::RecentreCamera(platform::Vector3 position) const {
    // Takes a hundredth of a second, so unlike MoveCamera it neither blocks input nor makes the
    // caller wait.
    if (ui::FollowCameraHandler* follow = camera_ ? camera_->FollowCameraHandler() : nullptr)
        follow->FollowTarget(position, true, 0.01f);
}

platform::Task<> FarmTutorialToolkit::ShowTutorialPopup(ui::PopupId id,
                                                        platform::CancellationToken token) const {
    if (!popups_) co_return;
    // The local pointer keeps the popup service alive across the waits, up to the Hide at the end.
    std::shared_ptr<ui::IPopupService> popups = popups_;
    platform::Task<ui::IPopupService::HandlePtr> show = popups->ShowAsync(id, scope_.get(), nullptr);
    ui::IPopupService::HandlePtr handle = co_await show;
    token.ThrowIfCancellationRequested();
    // No handle means no popup was opened, so there is nothing to wait for or hide.
    if (!handle) co_return;
    auto controller = handle->GetController<FarmTutorialWelcomePopupController>();
    // The button's handler sets this flag and the wait below polls it. Both hold it through a
    // shared pointer, so it lives as long as either needs it.
    auto pressed = std::make_shared<bool>(false);
    platform::EngineEvent<>::Id id_ = 0;
    // Without a controller nothing can set the flag, and the popup stays up until the timeout.
    if (controller) id_ = controller->OnContinuePressed().Add([pressed] { *pressed = true; });
    {
        platform::Task<> wait2 =
            FarmTutorialTimeout::WaitUntilAsync([pressed] { return *pressed; }, Timeout(), token);
        co_await wait2;
    }
    // Reached after a press and after a timeout alike; the handler is taken off before the popup
    // is hidden.
    if (controller) controller->OnContinuePressed().Remove(id_);
    popups->Hide(handle, false);
}

void FarmTutorialToolkit::UpdateRectPosition(platform::Transform* target,
                                             platform::RectTransform* rect) const {
    platform::Camera* camera = camera_ ? camera_->SceneCamera() : nullptr;
    auto* parent = rect ? dynamic_cast<platform::RectTransform*>(rect->parent()) : nullptr;
    if (!target || !camera || !parent) return;
    // The extra unit of height is added in world space, before projection, so its size on screen
    // depends on the camera.
    const platform::Vector3 world = target->position() + platform::Vector3{0, 1, 0};
    const platform::Vector3 viewport = camera->WorldToViewportPoint(world);
    const platform::Rect area = parent->rect();
    // Viewport coordinates run from 0 to 1 with 0.5 in the middle, while the rect is placed by its
    // offset from the parent's centre. In a parent of 1920 by 1080, a viewport point of (0.75,
    // 0.5) gives (480, 0).
    rect->SetAnchoredPosition({(viewport.x - 0.5f) * area.width, (viewport.y - 0.5f) * area.height});
}

}  // namespace hw::farm
