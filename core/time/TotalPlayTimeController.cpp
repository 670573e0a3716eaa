/*
 * Adds this launch's game time to the seconds read from preferences in Setup, and writes the sum
 * back when focus is lost. Setup and Dispose pair the focus subscription, and the destructor
 * disposes too, because the handler holds a raw pointer to this object.
 */
#include "core/time/TotalPlayTimeController.h"

#include <cmath>
#include <limits>

#include "platform/engine/Application.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Preferences.h"

namespace hw::core {

TotalPlayTimeController::~TotalPlayTimeController() {
    Dispose();
    // A controller published later stays in place when an older one is destroyed.
    if (instance_ == this) instance_ = nullptr;
}

void TotalPlayTimeController::Setup() {
    // Reading again after a save would count this launch twice: 100 saved plus 50 played stores
    // 150, and a second read would make the total 200.
    if (subscribed_) return;
    cachedPrefsTotalPlayTime_ = platform::Preferences::Current().GetFloat(kTotalPlayTimeKey, 0.0f);
    focusId_ = platform::Application::focusChanged().Add([this](bool hasFocus) { OnFocusChanged(hasFocus); });
    subscribed_ = true;
}

void TotalPlayTimeController::Dispose() {
    if (!subscribed_) return;
    platform::Application::focusChanged().Remove(focusId_);
    subscribed_ = false;
}

std::int32_t TotalPlayTimeController::TotalPlayTime() const {
    const platform::FrameLoop* loop = platform::FrameLoop::Current();
    const float gameTime = loop ? static_cast<float>(loop->Time()) : 0.0f;
    // Single-precision sum, rounded half to even; a stored value out of range (or not a number) gives the
    // nearest representable total rather than an undefined conversion.
    const float total = std::nearbyint(cachedPrefsTotalPlayTime_ + gameTime);
    // The negated test also catches NaN, which fails every comparison.
    if (!(total >= 0.0f)) return 0;
    // As a float this limit rounds up to 2^31, so any total below it converts without overflow.
    if (total >= static_cast<float>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(total);
}

void TotalPlayTimeController::OnFocusChanged(bool hasFocus) {
    if (hasFocus) return;
    platform::Preferences& prefs = platform::Preferences::Current();
    prefs.SetFloat(kTotalPlayTimeKey, static_cast<float>(TotalPlayTime()));
    prefs.Save();
}

}  // namespace hw::core
