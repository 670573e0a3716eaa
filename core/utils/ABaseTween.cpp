/*
 * Holds the Process bodies of the rotate, scale and translate tweens. Each passes the progress
 * through its curve, blends its start and end settings with the result and writes that to the
 * target's local transform; without a target it logs an error and changes nothing.
 */
#include "core/utils/ABaseTween.h"

#include <algorithm>

#include "core/utils/ATweenRotate.h"
#include "core/utils/ATweenScale.h"
#include "core/utils/ATweenTranslate.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"

namespace hw::core {

namespace {

constexpr const char* kNoTarget = "Target for tween is null!";

// The factor is not clamped: from 0 to 10, a factor of 1.2 gives 12. Callers that must stay
// between the ends clamp it first.
platform::Vector3 Lerp(platform::Vector3 from, platform::Vector3 to, float a) {
    return from + (to - from) * a;
}

}  // namespace

void ATweenRotate::Process(float progress) {
    if (!target) {
        platform::Log::Error(kNoTarget);
        return;
    }
    target->SetLocalEulerAngles(Lerp(initEuler, endEuler, curve.Evaluate(progress)));
}

void ATweenScale::Process(float progress) {
    if (!target) {
        platform::Log::Error(std::string(kNoTarget) + " " + gameObject().name());
        return;
    }
    target->SetLocalScale(Lerp(initScale, endScale, curve.Evaluate(progress)));
}

void ATweenTranslate::Process(float progress) {
    if (!target) {
        platform::Log::Error(kNoTarget);
        return;
    }
    target->SetLocalPosition(
        Lerp(initPosition, endPosition, std::clamp(curve.Evaluate(progress), 0.0f, 1.0f)));
}

}  // namespace hw::core
