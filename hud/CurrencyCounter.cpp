/*
 * Moves a shown number towards a target, one step per engine update. CountTo subscribes Step,
 * which takes the next value from NextCount and ends the subscription once the target is reached;
 * SetNow jumps there at once. Both call Stop first, so two counts never run together.
 */
#include "hud/CurrencyCounter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Observables.h"

namespace hw::hud {

namespace {
constexpr double kCountSeconds = 2.0;
}  // namespace

std::int64_t CurrencyCounter::BandedStep(std::int64_t remaining) {
    if (remaining <= 40) return 1;
    if (remaining <= 100) return 5;
    if (remaining <= 200) return 10;
    if (remaining <= 500) return 20;
    if (remaining <= 1000) return 50;
    return 100;
}

std::int32_t CurrencyCounter::NextCount(std::int32_t shown, std::int32_t start, std::int32_t target,
                                        double deltaTime, MinimumStep minimumStep) {
    // Widened to 64 bits, since two distant 32-bit values can differ by more than 32 bits hold.
    const std::int64_t difference = static_cast<std::int64_t>(target) - shown;
    if (difference == 0) return target;
    const std::int64_t span = std::llabs(static_cast<std::int64_t>(target) - start);
    // Rounded up: a span of 300 at 0.016 s gives 2.4, so 3. With 300 still to go BandedStep asks
    // for 20, and the larger wins.
    const auto share =
        static_cast<std::int64_t>(std::ceil(static_cast<double>(span) / kCountSeconds * deltaTime));
    const std::int64_t remaining = std::llabs(difference);
    const std::int64_t step = std::max(share, minimumStep(remaining));
    if (step >= remaining) return target;
    return static_cast<std::int32_t>(shown + (difference > 0 ? step : -step));
}

void CurrencyCounter::SetNow(std::int32_t value) {
    Stop();
    target_ = value;
    current_.SetValue(value);
    if (redraw_) redraw_();
}

void CurrencyCounter::CountTo(std::int32_t value) {
    Stop();
    target_ = value;
    isCounting_.SetValue(true);
    // Taken from the number on show, so a count redirected midway measures its span from there.
    start_ = current_.Value();
    counting_ = platform::Observables::EveryUpdate().Subscribe([this] { Step(); });
}

void CurrencyCounter::Stop() {
    counting_.Dispose();
    isCounting_.SetValue(false);
}

void CurrencyCounter::Step() {
    platform::FrameLoop* loop = platform::FrameLoop::Current();
    const std::int32_t next =
        NextCount(current_.Value(), start_, target_, loop ? loop->UnscaledDeltaTime() : 0, minimumStep_);
    if (next != current_.Value()) {
        current_.SetValue(next);
        if (redraw_) redraw_();
    }
    // Also ends a count to the number already shown, which redraws nothing.
    if (current_.Value() == target_) Stop();
}

}  // namespace hw::hud
