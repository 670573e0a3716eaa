/*
 * Switches the person button's taps along with its visibility, and turns stat rewards into flying
 * icons. FlyStatIntoPersonButton is the way in for callers without a view: it finds the button
 * through the current screens, shows it, starts the flight with AddStatVisual, and decides on
 * landing whether the button stays.
 */
#include "hud/PersonDataButtonView.h"

#include <string>

#include "core/audio/SoundContainer.h"
#include "hud/CurrencyWidgetTools.h"
#include "platform/engine/WeakRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/camera/CameraController.h"
#include "ui/screens/GameScreen.h"
#include "ui/screens/ScreenManager.h"
#include "ui/views/StatsSettings.h"
#include "ui/views/UIParticlesToTarget.h"

namespace hw::hud {

void PersonDataButtonView::Show(bool immediately, Callback callback) {
    platform::WeakRef<PersonDataButtonView> self(this);
    BaseView::Show(immediately, [self, callback = std::move(callback)] {
        // Taps are enabled in the completion callback, not before the show. The caller's callback
        // runs even when the view is gone by then.
        if (PersonDataButtonView* view = self.Get(); view && view->Button)
            view->Button->SetInteractable(true);
        if (callback) callback();
    });
}

void PersonDataButtonView::Hide(bool immediately, Callback callback) {
    if (Button) Button->SetInteractable(false);
    BaseView::Hide(immediately, std::move(callback));
}

void PersonDataButtonView::SetHappiness(int happiness) {
    // The value is read as a percentage: 75 gives a fill of 0.75 and the label "75%".
    if (happinessFill) happinessFill->SetFillAmount(static_cast<float>(happiness) / 100.0f);
    if (happinessLabel) happinessLabel->SetText(std::to_string(happiness) + "%");
}

void PersonDataButtonView::AddStatVisual(core::StatType statType, int addStats, platform::Vector3 pos,
                                         bool isScene, std::function<void()> callback) {
    if (!personStatsCollect) {
        if (callback) callback();
        return;
    }
    // The number of icons comes from the authored remap table, so it need not equal the amount
    // added.
    const int count = core::RemapValue::Remap(remapVisualStats, addStats);
    if (isScene) {
        ui::CameraController* cameras = ui::CameraController::Instance();
        const platform::Camera* camera = cameras ? cameras->SceneCamera() : nullptr;
        // The emitter works from a screen position, so a house point is projected through the
        // scene camera first. Without a camera the icons start from the zero vector.
        pos = camera ? personStatsCollect->WorldToScreenPosition(*camera, pos) : platform::Vector3::Zero();
    }
    const std::string sprite = ui::StatsSettings::Instance().GetSprite(statType);
    const core::SoundContainer& sounds = core::SoundContainer::Instance();
    personStatsCollect->Spawn(
        pos, count, std::move(callback),
        [arrive = sounds.AddPersonStats] { CurrencyWidgetTools::PlaySound(arrive); }, sprite);
    CurrencyWidgetTools::PlaySound(sounds.SpawnPersonStats);
}

void FlyStatIntoPersonButton(core::StatType statType, int addStats, platform::Vector3 pos, bool isScene) {
    ui::ScreenManager* screens = ui::ScreenManager::Instance();
    ui::GameScreen* screen = screens ? screens->GetScreen<ui::GameScreen>() : nullptr;
    PersonDataButtonView* view = screen ? screen->GetView<PersonDataButtonView>() : nullptr;
    if (view == nullptr) return;
    view->Show(false);
    platform::WeakRef<PersonDataButtonView> shown(view);
    platform::WeakRef<ui::GameScreen> hud(screen);
    view->AddStatVisual(statType, addStats, pos, isScene, [shown, hud] {
        PersonDataButtonView* button = shown.Get();
        ui::GameScreen* gameScreen = hud.Get();
        // With the HUD's views active the button belongs on screen and stays. If they are hidden,
        // or the screen is gone, it was shown only for this flight and is hidden again.
        if (button && !(gameScreen && gameScreen->AreViewsActive())) button->Hide(false);
    });
}

}  // namespace hw::hud
