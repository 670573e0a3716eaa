#pragma once

#include "core/time/TimeUnit.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Json.h"

namespace hw::core {

// A duration as settings assets and remote configs store it: a number and its unit.
struct BetterTimeSpan {
    double value = 0;
    TimeUnit unit = TimeUnit::Seconds;

    BetterTimeSpan() = default;
    BetterTimeSpan(double v, TimeUnit u) : value(v), unit(u) {}
    // From a duration: its total seconds.
    BetterTimeSpan(platform::TimeSpan span)  // NOLINT: implicit, as durations are assigned to settings
        : value(span.TotalSeconds()), unit(TimeUnit::Seconds) {}

    // Rounded to whole milliseconds (ticks are truncated); zero for an unknown unit.
    platform::TimeSpan TimeSpan() const;
    operator platform::TimeSpan() const { return TimeSpan(); }  // NOLINT: implicit
};
HW_JSON_RECORD(BetterTimeSpan, value, unit)

}  // namespace hw::core
