/*
 * Tracks which overlays are open on a canvas and which canvas is active. Opening pushes an overlay
 * on the stack, going back pops it and reopens the one below, and the shared active_ pointer lets
 * a controller switch off its predecessor. With a tween, switching off happens in two steps:
 * SetActive starts the fade and OnTweenProgress turns the object off when it reaches 0.
 */
#include "minigames/coloring/menu/MenuController.h"

#include <algorithm>

#include "minigames/coloring/data/DataHandler.h"
#include "minigames/coloring/tools/InternalAppSettings.h"
#include "minigames/coloring/tween/TweenBase.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Material.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"

namespace hw::minigames::coloring {

// Runs from Awake or earlier from GetOverlay, whichever comes first; the flag keeps the tween
// listener from being added twice.
void MenuController::Initialize() {
    if (initialized_) return;
    initialized_ = true;
    overlays_ = gameObject().GetComponentsInChildren<MenuOverlay>(false);
    overlaysStack_.clear();
    raycaster_ = GetComponent<platform::GraphicRaycaster>();
    tween_ = GetComponent<TweenBase>();
    if (tween_) tween_->_onProgress.Add([this](float value) { OnTweenProgress(value); });
    if (!active) {
        if (raycaster_) raycaster_->SetEnabled(false);
    } else {
        active_ = this;
    }
}

void MenuController::OnDestroy() {
    if (active_ == this) active_ = nullptr;
}

void MenuController::Update() {
    // The default overlay is made current without being pushed, so with nothing else opened the
    // key does nothing.
    if (!active || overlaysStack_.empty() || !platform::Input::GetKeyDown(platform::KeyCode::Escape)) return;
    MenuOverlay* top = overlaysStack_.back();
    if (top->Interactable()) top->OnBack();
}

void MenuController::OnEnable() {
    if (currentOverlay_) currentOverlay_->Open();
}

void MenuController::SetCurrentOverlay(int index) {
    if (index >= 0 && index < static_cast<int>(overlays_.size()))
        currentOverlay_ = overlays_[static_cast<std::size_t>(index)];
}

void MenuController::OpenOverlay(MenuOverlay* overlay) {
    if (!overlay) return;
    if (currentOverlay_ && currentOverlay_ != overlay && currentOverlay_->IsOpened() &&
        overlay->ClosePreviousWhenOpened())
        currentOverlay_->Close(true);
    // An overlay closed just above stays on the stack so GoBack can return to it: opening B over A
    // leaves A, B. Reopening the current overlay adds no second entry.
    if (!currentOverlay_ || currentOverlay_ != overlay) overlaysStack_.push_back(overlay);
    currentOverlay_ = overlay;
    overlay->Open();
}

void MenuController::OpenOverlay(int index) {
    if (index >= 0 && index < static_cast<int>(overlays_.size()))
        OpenOverlay(overlays_[static_cast<std::size_t>(index)]);
}

void MenuController::GoBack(bool animate) {
    if (overlaysStack_.empty()) return;
    // The current overlay leaves the stack; the one below it (or the default) comes back.
    if (overlaysStack_.back() == currentOverlay_) {
        overlaysStack_.pop_back();
        if (currentOverlay_) currentOverlay_->Close(animate);
    }
    // From A, B with B current, B has been popped and closed and A opens again. If the top wasn't
    // the current overlay, nothing was popped and the top itself opens.
    MenuOverlay* next = overlaysStack_.empty() ? defaultOverlay_ : overlaysStack_.back();
    if (!next) return;
    currentOverlay_ = next;
    next->Open();
}

void MenuController::CloseOverlay(MenuOverlay* overlay, bool animate) {
    auto it = std::find(overlaysStack_.begin(), overlaysStack_.end(), overlay);
    if (it == overlaysStack_.end()) return;
    // The current overlay needs a successor, so it goes through GoBack; one lower down just leaves
    // the stack and the current one stays.
    if (overlay == currentOverlay_) {
        GoBack(animate);
        return;
    }
    overlaysStack_.erase(it);
    overlay->Close(animate);
}

void MenuController::RemoveFromStack(MenuOverlay* overlay) {
    std::erase(overlaysStack_, overlay);
}

void MenuController::SetActive(bool state) {
    if (state == active) return;
    if (state) {
        if (active_ && active_ != this) active_->SetActive(false);
        active_ = this;
        gameObject().SetActive(true);
        if (tween_) tween_->PlayForward(false);
    } else {
        if (tween_)
            tween_->PlayBackward(false);
        else
            gameObject().SetActive(false);
    }
    active = state;
    // Set at once, not at the end of the fade, so a canvas on its way out takes no more taps.
    if (raycaster_) raycaster_->SetEnabled(state);
}

void MenuController::OnTweenProgress(float value) {
    // A controller switched off fades out, then goes.
    if (value == 0 && tween_ && tween_->playbackDirection == PlaybackDirection::BACKWARD && !active)
        gameObject().SetActive(false);
}

MenuOverlay* MenuController::AddOverlay(const std::type_info& type) {
    DataHandler* data = DataHandler::Instance();
    const platform::Template* tpl = data ? data->UIRepositoryOf().GetOverlay(type) : nullptr;
    if (!tpl) return nullptr;
    platform::GameObject* made = tpl->Instantiate(&transform());
    if (!made) return nullptr;
    made->transform().SetLocalScale(platform::Vector3::One());
    auto* overlay = made->GetComponent<MenuOverlay>();
    // Listed so that the next GetOverlay for this type finds the copy instead of making another.
    if (overlay) overlays_.push_back(overlay);
    return overlay;
}

void MainMenuBGScroller::Awake() {
    graphic_ = GetComponent<platform::Graphic>();
}

void MainMenuBGScroller::Update() {
    if (!graphic_) return;
    platform::FrameLoop* loop = platform::FrameLoop::Current();
    platform::Material& material = graphic_->material();
    // Scaled by frame time: a speed of 0.1 over a 0.02 second frame adds 0.002. Without a frame
    // loop the texture stands still.
    material.SetMainTextureOffset(material.mainTextureOffset() +
                                  scrollSpeed * (loop ? loop->DeltaTime() : 0));
}

void MainMenuController::Awake() {
    // The base has to run, as it calls Initialize.
    MenuController::Awake();
    platform::Application::SetTargetFrameRate(InternalAppSettings::TargetFramerate);
}

}  // namespace hw::minigames::coloring
