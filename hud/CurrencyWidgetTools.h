#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/utils/RemapValue.h"
#include "platform/engine/Math.h"
#include "platform/runtime/Disposable.h"
#include "platform/runtime/Reactive.h"

namespace hw::platform {
class RectTransform;
class Text;
class Transform;
}  // namespace hw::platform

namespace hw::core {
struct SoundData;
}

namespace hw::ui {
class BaseView;
class UIParticlesToTarget;
}  // namespace hw::ui

namespace hw::hud {

// The animations that the currency widgets share.
namespace CurrencyWidgetTools {

// Stops the label's tweens and punches its scale, back to one at the end.
void PunchLabel(platform::Text& label);

// The "+n" / "-n" label: a loss rises and fades out, a gain drops in and fades in; `action` runs at the end
// (at once without a label).
void PlayChangeLabel(platform::Text* label, platform::RectTransform* rect, int delta,
                     platform::Color addColor, platform::Color subColor, std::function<void()> action);

// A scene position projected onto the canvas; a canvas position unchanged.
platform::Vector3 ToCanvasPosition(platform::Vector3 pos, bool isScenePos,
                                   platform::RectTransform* canvasRect);

struct FlyRequest {
    ui::UIParticlesToTarget* emitter = nullptr;
    const std::vector<core::RemapValue>* remap = nullptr;
    platform::Transform* finishTarget = nullptr;
    const core::SoundData* arriveSound = nullptr;
    const core::SoundData* spawnSound = nullptr;
};

// Flies as many particles as the remap table gives for `amount`; each arrival plays the arrive sound.
// `onFirst` runs when the first spawned particle arrives, `onLast` when the last one does; both run at once
// without an emitter, so the value still lands.
void Fly(const FlyRequest& request, platform::Vector3 canvasPos, int amount, std::function<void()> onFirst,
         std::function<void()> onLast);

void PlaySound(const core::SoundData& sound);

// True while the trophy-road popup is open and active (it shows the currency widgets over a hidden HUD).
bool IsTrophyRoadPopupShown();

// Over a hidden HUD, hides `view` again once nothing flies into it and its count has ended; nothing when
// the HUD's views are shown. `watch` holds the running watch (cleared first).
void WatchUntilIdleThenHide(ui::BaseView& view, ui::UIParticlesToTarget* flyIn,
                            platform::ReadOnlyReactiveProperty<bool> counting,
                            platform::CompositeDisposable& watch);

}  // namespace CurrencyWidgetTools

}  // namespace hw::hud
