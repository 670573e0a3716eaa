/*
 * Plays the effects that HUD currency widgets share: label punches, change amounts, particle
 * flights, and the hiding of a widget once it falls idle. The functions keep no state of their
 * own. Tweens and subscriptions outlive the call that starts them, so their callbacks hold scene
 * objects by weak reference and check them at each use. When a label or emitter is missing, the
 * caller's callbacks run at once, so work that hangs on them still happens.
 */
#include "hud/CurrencyWidgetTools.h"

#include "core/audio/SoundData.h"
#include "core/audio/SoundsManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TransformTweens.h"
#include "platform/engine/TweenManager.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/TrophyRoadPopup.h"
#include "ui/camera/CameraController.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/GameScreen.h"
#include "ui/screens/ScreenManager.h"
#include "ui/views/BaseView.h"
#include "ui/views/UIParticlesToTarget.h"

namespace hw::hud::CurrencyWidgetTools {

using platform::TweenManager;
using platform::Vector2;
using platform::Vector3;

namespace {
constexpr Vector3 kLabelPunch{0.1f, 0.5f, 0.1f};
constexpr float kLabelPunchSeconds = 0.2f;
constexpr float kChangeLabelSeconds = 0.5f;
constexpr Vector2 kChangeLabelRaised{0, 64};

ui::GameScreen* FindGameScreen() {
    ui::ScreenManager* screens = ui::ScreenManager::Instance();
    return screens ? screens->GetScreen<ui::GameScreen>() : nullptr;
}
}  // namespace

void PunchLabel(platform::Text& label) {
    platform::Transform& t = label.transform();
    TweenManager::KillAll(&t);
    platform::WeakRef<platform::Transform> ref(&t);
    // A punch cut short by the next one can leave the scale away from one. Setting it at the end
    // keeps quick repeats from adding up to a distorted label.
    platform::TransformTweens::PunchScale(t, kLabelPunch, kLabelPunchSeconds, 10, 1)->OnComplete([ref] {
        if (platform::Transform* p = ref.Get()) p->SetLocalScale(Vector3::One());
    });
}

// A gain starts raised by 64 and transparent, then sinks to zero while fading in; a loss starts at
// zero and rises while fading out. So 50 drops in as "50" in addColor, and -20 floats up as "-20"
// in subColor. A delta of zero takes the loss path.
void PlayChangeLabel(platform::Text* labelOrNull, platform::RectTransform* rect, int delta,
                     platform::Color addColor, platform::Color subColor, std::function<void()> action) {
    if (labelOrNull == nullptr) {
        if (action) action();
        return;
    }
    platform::Text& label = *labelOrNull;
    TweenManager::KillAll(&label.transform());
    label.SetText(std::to_string(delta));
    const bool gain = delta > 0;
    platform::Color color = gain ? addColor : subColor;
    if (gain) color.a = 0;
    label.SetColor(color);
    const Vector2 from = gain ? kChangeLabelRaised : Vector2::Zero();
    const Vector2 to = gain ? Vector2::Zero() : kChangeLabelRaised;
    const float endAlpha = gain ? 1.0f : 0.0f;
    if (rect) rect->SetAnchoredPosition(from);
    label.gameObject().SetActive(true);

    platform::WeakRef<platform::Text> ref(&label);
    auto sequence = TweenManager::CreateSequence();
    if (rect) {
        platform::WeakRef<platform::RectTransform> rectRef(rect);
        sequence->Join(TweenManager::To<Vector2>(
            [rectRef] { return rectRef.Get() ? rectRef->anchoredPosition() : Vector2::Zero(); },
            [rectRef](Vector2 v) {
                if (auto* r = rectRef.Get()) r->SetAnchoredPosition(v);
            },
            to, kChangeLabelSeconds));
    }
    // Reads the colour afresh and replaces only its alpha, so the tint set above survives the
    // fade.
    sequence->Join(TweenManager::To<float>([ref] { return ref.Get() ? ref->color().a : 0.0f; },
                                           [ref](float a) {
                                               if (platform::Text* l = ref.Get()) {
                                                   platform::Color c = l->color();
                                                   c.a = a;
                                                   l->SetColor(c);
                                               }
                                           },
                                           endAlpha, kChangeLabelSeconds));
    // The target is the same transform that KillAll is given above, which is how a new change
    // finds and replaces one still playing.
    sequence->SetEase(platform::Ease::Linear)
        .SetTarget(&label.transform())
        .SetLink(ref)
        .OnComplete([ref, action = std::move(action)] {
            if (action) action();
            if (platform::Text* l = ref.Get()) l->gameObject().SetActive(false);
        });
}

// Positions that are not from the scene pass through unchanged. A scene position becomes a
// viewport fraction scaled by the canvas's top-right corner: (0.5, 0.25) with a corner at (1080,
// 1920) gives (540, 480, 0). Without a camera or canvas the result is zero.
Vector3 ToCanvasPosition(Vector3 pos, bool isScenePos, platform::RectTransform* canvasRect) {
    if (!isScenePos) return pos;
    ui::CameraController* controller = ui::CameraController::Instance();
    platform::Camera* camera = controller ? controller->SceneCamera() : nullptr;
    if (camera == nullptr || canvasRect == nullptr) return Vector3::Zero();
    // Assumes a canvas whose bottom-left corner is at the origin.
    const Vector3 viewport = camera->WorldToViewportPoint(pos);
    const Vector3 topRight = canvasRect->GetWorldCorners()[2];
    return {viewport.x * topRight.x, viewport.y * topRight.y, 0};
}

void Fly(const FlyRequest& request, Vector3 canvasPos, int amount, std::function<void()> onFirst,
         std::function<void()> onLast) {
    if (request.emitter == nullptr) {
        if (onFirst) onFirst();
        if (onLast) onLast();
        return;
    }
    // The number of particles, which is not the amount itself: without a remap a single one flies,
    // whatever the amount.
    const int count = request.remap ? core::RemapValue::Remap(*request.remap, amount) : 1;
    if (request.finishTarget) request.emitter->SetFinishTarget(request.finishTarget);
    // The pointer is copied out because `request` is only a reference and may be gone when
    // particles land. The sound data it points to must outlast the flight.
    const core::SoundData* arrive = request.arriveSound;
    request.emitter->Spawn(
        canvasPos, count, std::move(onLast),
        [arrive] {
            if (arrive) PlaySound(*arrive);
        },
        {}, std::move(onFirst));
}

void PlaySound(const core::SoundData& sound) {
    if (core::SoundsManager* sounds = core::SoundsManager::Instance()) (void)sounds->PlaySound(sound);
}

bool IsTrophyRoadPopupShown() {
    ui::PopupManager* popups = ui::PopupManager::Instance();
    if (popups == nullptr) return false;
    auto* popup = popups->GetPopup<progression::TrophyRoadPopup>();
    // Existing is not enough: the popup counts as shown only while it and its parents are active.
    return popup != nullptr && popup->gameObject().activeInHierarchy();
}

void WatchUntilIdleThenHide(ui::BaseView& view, ui::UIParticlesToTarget* flyIn,
                            platform::ReadOnlyReactiveProperty<bool> counting,
                            platform::CompositeDisposable& watch) {
    // Drops an earlier watch together with its pending timer, even when the checks below start no
    // new one.
    watch.Clear();
    ui::GameScreen* gameScreen = FindGameScreen();
    // While the screen's views are active the widget is part of the visible HUD and must stay, so
    // nothing is watched.
    if (gameScreen == nullptr || gameScreen->AreViewsActive()) return;
    if (flyIn == nullptr) return;
    platform::WeakRef<ui::BaseView> self(&view);
    platform::WeakRef<ui::UIParticlesToTarget> fly(flyIn);
    platform::CompositeDisposable* holder = &watch;  // owned by the view, which the weak refs guard
    // Busy while either goes on: if the flight ends during a count the result stays true and is
    // filtered out, and the end of the count then lets the first false through.
    platform::Observables::CombineLatest(flyIn->IsPlaying(), counting,
                                         [](bool flying, bool isCounting) { return flying || isCounting; })
        .Where([](bool busy) { return !busy; })
        .Subscribe([self, fly, counting, holder] {
            if (self.Get() == nullptr) return;
            // Looked at again a frame later: a new count or flight may have started in between.
            platform::Observables::Timer(0, true)
                .Subscribe([self, fly, counting, holder] {
                    ui::BaseView* v = self.Get();
                    if (v == nullptr) return;
                    ui::GameScreen* screen = FindGameScreen();
                    // A particle emitter that has been destroyed counts as not flying, so it
                    // cannot keep the widget on screen.
                    const bool idle = !counting.Value() && !(fly.Get() && fly->IsPlaying().Value());
                    if (screen && !screen->AreViewsActive() && idle) {
                        // Ends the whole watch, including the timer subscription this callback
                        // runs from. `v` was fetched into a local beforehand, so Hide does not
                        // depend on the captures.
                        holder->Clear();
                        v->Hide(false);
                    }
                })
                .AddTo(*holder);
        })
        .AddTo(watch);
}

}  // namespace hw::hud::CurrencyWidgetTools
