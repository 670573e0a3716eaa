/*
 * Connects three toggles to the haptics, sounds and music managers and closes the popup from its
 * button. Awake starts each toggle from its manager's current value and then subscribes, so later
 * switches flow from toggle to manager. The subscriptions live in disposables_ until OnDestroy.
 */
#include "hud/SettingsPopup.h"

#include <functional>

#include "core/audio/MusicManager.h"
#include "core/audio/SoundsManager.h"
#include "core/feedback/HapticManager.h"
#include "core/feedback/UIButtonManager.h"
#include "platform/engine/WeakRef.h"
#include "platform/ui/Button.h"
#include "ui/views/SettingsToggleButtonView.h"

namespace hw::hud {

void SettingsPopup::Construct(std::shared_ptr<core::HapticManager> hapticManager,
                              std::shared_ptr<core::SoundsManager> soundsManager,
                              std::shared_ptr<core::MusicManager> musicManager,
                              std::shared_ptr<core::UIButtonManager> buttons) {
    hapticManager_ = std::move(hapticManager);
    soundsManager_ = std::move(soundsManager);
    musicManager_ = std::move(musicManager);
    buttons_ = std::move(buttons);
}

void SettingsPopup::Awake() {
    BasePopup::Awake();
    platform::WeakRef<SettingsPopup> self(this);
    if (closeButton)
        closeButton->onClick().AddListener([self] {
            SettingsPopup* popup = self.Get();
            if (popup == nullptr) return;
            // This click names no transform; the cast only gives the null its pointer type.
            if (popup->buttons_) popup->buttons_->OnClick(static_cast<platform::Transform*>(nullptr));
            popup->Hide();
        });

    // Every value, the current one first, plays the switch feedback and goes to the setting's owner (which
    // ignores an unchanged value), so opening the popup changes no setting.
    const auto bind = [this](ui::SettingsToggleButtonView* toggle, bool current,
                             std::function<void(bool)> change) {
        if (toggle == nullptr) return;
        // Must come before Subscribe: the first value delivered is written to the manager, so it
        // has to be the current setting and not the toggle's own starting state.
        toggle->Initialize(current);
        std::shared_ptr<core::UIButtonManager> buttons = buttons_;
        toggle->IsActive()
            ->Subscribe([buttons, change = std::move(change)](bool isOn) {
                if (buttons) buttons->OnSwitch();
                change(isOn);
            })
            .AddTo(disposables_);
    };
    // The callbacks hold these shared copies instead of the popup, so each manager lives at least
    // as long as its subscription.
    std::shared_ptr<core::HapticManager> haptics = hapticManager_;
    std::shared_ptr<core::SoundsManager> sounds = soundsManager_;
    std::shared_ptr<core::MusicManager> music = musicManager_;
    // Without a manager the switch starts as off, and flipping it changes no setting.
    bind(hapticToggleButton, haptics && haptics->IsHapticEnabled(), [haptics](bool on) {
        if (haptics) haptics->ChangeHapticEnable(on);
    });
    bind(soundToggleButton, sounds && sounds->IsSoundsEnabled(), [sounds](bool on) {
        if (sounds) sounds->ChangeSoundsEnable(on);
    });
    bind(musicToggleButton, music && music->IsMusicEnabled(), [music](bool on) {
        if (music) music->ChangeMusicEnable(on);
    });
}

void SettingsPopup::OnDestroy() {
    // Ends the toggle subscriptions, so no switch reaches a manager after the popup is gone, and
    // releases the managers they captured.
    disposables_.Dispose();
}

}  // namespace hw::hud
