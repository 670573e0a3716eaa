/*
 * Connects the HUD settings button to the settings popup. Awake puts one click listener on the
 * button, and each click runs OnPressed, which gives the feedback, judges whether the press came
 * from the plain house view, and opens the popup. That judgement is made once and carried into a
 * closure, which runs when the popup closes, or at once when no popup could be shown. OnDestroy
 * takes the listener off again.
 */
#include "hud/OpenSettingsButtonViewController.h"

#include <memory>

#include "core/audio/SoundContainer.h"
#include "core/audio/SoundsManager.h"
#include "core/events/IGraphActivity.h"
#include "core/feedback/HapticManager.h"
#include "hud/OpenSettingsButtonView.h"
#include "hud/SettingsPopup.h"
#include "ui/camera/CameraController.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/GameScreen.h"
#include "ui/screens/ScreenManager.h"

namespace hw::hud {

void OpenSettingsButtonViewController::Construct(std::shared_ptr<ui::PopupManager> popupManager,
                                                 std::shared_ptr<ui::ScreenManager> screenManager,
                                                 std::shared_ptr<core::SoundsManager> soundsManager,
                                                 std::shared_ptr<core::HapticManager> hapticManager) {
    popupManager_ = std::move(popupManager);
    screenManager_ = std::move(screenManager);
    soundsManager_ = std::move(soundsManager);
    hapticManager_ = std::move(hapticManager);
}

void OpenSettingsButtonViewController::Awake() {
    platform::Button* button = openSettingsButtonView ? openSettingsButtonView->button : nullptr;
    if (button == nullptr) return;
    platform::WeakRef<OpenSettingsButtonViewController> self(this);
    listener_ = button->onClick().AddListener([self] {
        if (auto* controller = self.Get()) controller->OnPressed();
    });
    // Remembers the button that really got the listener, so OnDestroy removes it from that one
    // even if the authored field or the view has changed since.
    listened_ = button;
}

void OpenSettingsButtonViewController::OnDestroy() {
    if (platform::Button* button = listened_.Get()) button->onClick().RemoveListener(listener_);
    listened_ = nullptr;
}

void OpenSettingsButtonViewController::OnPressed() {
    if (!popupManager_) return;
    const auto& sounds = core::SoundContainer::Instance();
    if (soundsManager_) {
        (void)soundsManager_->PlaySound(sounds.ButtonClick);
        (void)soundsManager_->PlaySound(sounds.PopupOpen);
    }
    if (hapticManager_) hapticManager_->PlayHaptic(core::HapticTypes::Selection);

    // Read before ShowPopup, because it must describe the state the press found, not the one this
    // method is about to create.
    const bool fromHouseView = !core::IGraphActivity::IsActive() && popupManager_->CurrentPopup() == nullptr;
    ui::GameScreen* gameScreen = screenManager_ ? screenManager_->GetScreen<ui::GameScreen>() : nullptr;
    if (fromHouseView) {
        if (gameScreen) gameScreen->HideViews(false);
        ui::CameraController::SetFreeCameraActive(false);
    }
    platform::WeakRef<ui::GameScreen> screenRef(gameScreen);
    const auto giveBack = [fromHouseView, screenRef] {
        if (!fromHouseView) return;
        // The house camera belongs to the scene, which may have changed while the popup was open.
        ui::CameraController::SetFreeCameraActive(true);
        if (ui::GameScreen* screen = screenRef.Get()) screen->ShowViews(false);
    };
    SettingsPopup* popup = popupManager_->ShowPopup<SettingsPopup>();
    if (popup == nullptr) {
        giveBack();
        return;
    }
    // Listens to this closing only.
    auto closeId = std::make_shared<ui::BaseView::EventId>();
    platform::WeakRef<SettingsPopup> popupRef(popup);
    *closeId = popup->SubscribeOnClose([popupRef, closeId, giveBack] {
        // The id is known only after SubscribeOnClose has returned, so the lambda reads it through
        // the shared pointer that is filled by then.
        if (SettingsPopup* p = popupRef.Get()) p->UnsubscribeOnClose(*closeId);
        giveBack();
    });
}

}  // namespace hw::hud
