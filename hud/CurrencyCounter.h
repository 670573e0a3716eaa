#pragma once

#include <cstdint>
#include <functional>

#include "platform/runtime/Reactive.h"

namespace hw::hud {

// The number a HUD currency label shows, counting towards its target once a frame: each frame moves by
// the frame's share of a two-second count of the whole distance, at least by the widget's least step for
// what is left.
class CurrencyCounter {
  public:
    using MinimumStep = std::int64_t (*)(std::int64_t remaining);

    // `redraw` runs after every change of the shown number.
    CurrencyCounter(MinimumStep minimumStep, std::function<void()> redraw)
        : minimumStep_(minimumStep), redraw_(std::move(redraw)) {}

    platform::ReadOnlyReactiveProperty<std::int32_t> Current() const { return current_.AsReadOnly(); }
    platform::ReadOnlyReactiveProperty<bool> Counting() const { return isCounting_.AsReadOnly(); }
    std::int32_t Target() const { return target_; }

    void SetNow(std::int32_t value);
    void CountTo(std::int32_t value);
    void Stop();

    // The least steps of the energy and hard-currency counters. Each is below the lower bound of its band,
    // so a count never passes the target.
    static std::int64_t BandedStep(std::int64_t remaining);

    // The shown number a frame of `deltaTime` later.
    static std::int32_t NextCount(std::int32_t shown, std::int32_t start, std::int32_t target,
                                  double deltaTime, MinimumStep minimumStep);

  private:
    void Step();

    MinimumStep minimumStep_;
    std::function<void()> redraw_;
    platform::ReactiveProperty<std::int32_t> current_{0};
    std::int32_t target_ = 0;
    std::int32_t start_ = 0;
    platform::Subscription counting_;
    platform::ReactiveProperty<bool> isCounting_{false};
};

}  // namespace hw::hud
