/*
 * Blends the scene's directional light between presets according to the day clock's step. Setup
 * keeps the clock, applies the current light at once and has each later refresh call SetVisual for
 * a gradual change. SetVisual works out the target colour, intensity, shadow strength and
 * rotation, then either sets them or tweens towards them. It does nothing until both a light and a
 * clock are present.
 */
#include "life/daylight/DayVisualController.h"

#include <algorithm>

#include "life/DaySystemController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Light.h"
#include "platform/engine/Sequence.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TransformTweens.h"
#include "platform/engine/TweenManager.h"

namespace hw::life {

using platform::Color;
using platform::Vector3;

namespace {

// The sun swings up to this height first when a new day starts, before turning to the morning.
constexpr float kDawnAngleX = 30.0f;

}  // namespace

void DayVisualController::Setup(std::shared_ptr<DaySystemController> dayClock) {
    dayClock_ = std::move(dayClock);
    if (!dayClock_) return;
    if (!subscribed_) {
        refreshId_ = dayClock_->OnRefresh().Add([this] { SetVisual(false); });
        subscribed_ = true;
    }
    SetVisual(true);
}

void DayVisualController::OnDestroy() {
    // The handler captures a bare this, so it must be removed before the component goes.
    if (subscribed_ && dayClock_) dayClock_->OnRefresh().Remove(refreshId_);
    subscribed_ = false;
    if (directionLight) platform::TweenManager::KillAll(directionLight);
}

void DayVisualController::SetVisual(bool immediately) {
    if (!directionLight || !dayClock_) return;
    // Stops a transition still under way before either path below; otherwise its tweens would keep
    // writing over the new values.
    platform::TweenManager::KillAll(directionLight);
    const VisualDataSettings& settings = Settings();
    const DayTimeData& day = dayClock_->DayData();
    const auto& presets = settings.VisualData;
    auto found = std::find_if(presets.begin(), presets.end(),
                              [&day](const VisualData& data) { return data.dayTimeType == day.DayTimeType; });
    // Without a preset for the period there is nothing to blend from.
    if (found == presets.end()) return;
    const std::size_t i = static_cast<std::size_t>(found - presets.begin());
    const VisualData& from = *found;
    // The last preset blends towards the first: with four presets, index 3 leads to index 0.
    const VisualData& to = presets[i + 1 < presets.size() ? i + 1 : 0];
    // Step 2 of 8 gives 0.25, and the casts keep the fraction that integer division would drop. A
    // period without steps counts as just begun.
    const float passed = day.MaxStepsCount > 0
                             ? static_cast<float>(day.StepIndex) / static_cast<float>(day.MaxStepsCount)
                             : 0.0f;
    // The default curve is a straight line, so 0.25 stays 0.25. The clamp keeps a curve that
    // overshoots from going past either preset.
    const float t = platform::Mathf::Clamp01(platform::AnimationCurve(from.curve).Evaluate(passed));

    const Color color = Color::Lerp(from.lightColor, to.lightColor, t);
    const float intensity = platform::Mathf::Lerp(from.intensity, to.intensity, t);
    const float shadow = platform::Mathf::Lerp(from.shadowStrength, to.shadowStrength, t);
    // Each angle is blended as a plain number, not along the shorter arc: halfway between 350 and
    // 10 is 180. Neighbouring presets need angles written with that in mind.
    const Vector3 angles{platform::Mathf::Lerp(from.lightRotation.x, to.lightRotation.x, t),
                         platform::Mathf::Lerp(from.lightRotation.y, to.lightRotation.y, t),
                         platform::Mathf::Lerp(from.lightRotation.z, to.lightRotation.z, t)};
    platform::Light* light = directionLight;
    platform::Transform& sun = light->transform();
    if (immediately) {
        light->SetColor(color);
        light->SetIntensity(intensity);
        light->SetShadowStrength(shadow);
        sun.SetRotation(platform::Quaternion::Euler(angles));
        return;
    }

    const float duration = settings.AnimationDuration;
    auto linear = [](auto tween) {
        tween->SetEase(platform::Ease::Linear);
        return tween;
    };
    auto sequence = platform::TweenManager::CreateSequence();
    // The light is the target that KillAll looks for, both here on the next change and in
    // OnDestroy.
    sequence->SetTarget(light);
    sequence->Join(linear(platform::TweenManager::To<Color>(
        [light] { return light->color(); }, [light](Color c) { light->SetColor(c); }, color, duration)));
    sequence->Join(linear(platform::TweenManager::To<float>([light] { return light->intensity(); },
                                                            [light](float v) { light->SetIntensity(v); },
                                                            intensity, duration)));
    sequence->Join(linear(platform::TweenManager::To<float>([light] { return light->shadowStrength(); },
                                                            [light](float v) { light->SetShadowStrength(v); },
                                                            shadow, duration)));
    // Holds only at the first step of the first preset, so the list has to begin with the period
    // that opens the day. With a duration of 1.5 the swing up takes 0.75 and the turn to the
    // morning 1.5.
    if (i == 0 && day.StepIndex == 0) {
        // A new day: up to dawn height alongside the colour, then round to the morning.
        const Vector3 dawn{kDawnAngleX, from.lightRotation.y, from.lightRotation.z};
        sequence->Join(linear(platform::TransformTweens::Rotate(sun, dawn, duration * 0.5f)));
        sequence->Append(linear(platform::TransformTweens::Rotate(sun, angles, duration)));
    } else {
        sequence->Join(linear(platform::TransformTweens::Rotate(sun, angles, duration)));
    }
}

}  // namespace hw::life
