/*
 * Supplies UTC time and the local offset from the operating system or from a simulated clock, and
 * holds the process-wide choice between them. Simulated time is a start instant plus a manual
 * shift plus elapsed seconds, summed anew on each read.
 */
#include "platform/runtime/DeviceClock.h"

#include <chrono>
#include <ctime>

#include "platform/runtime/FrameLoop.h"

namespace hw::platform {

DateTime SystemDeviceClock::UtcNow() const {
    auto since = std::chrono::system_clock::now().time_since_epoch();
    auto ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
    return DateTime(DateTime::kUnixEpochTicks + ticks, DateTimeKind::Utc);
}

TimeSpan SystemDeviceClock::LocalOffset() const {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Seconds east of UTC, so UTC+1 gives 3600 * 10,000,000 ticks. Read on each call, it follows
    // daylight saving changes.
    return TimeSpan(static_cast<std::int64_t>(local.tm_gmtoff) * TimeSpan::kTicksPerSecond);
}

VirtualDeviceClock::VirtualDeviceClock(DateTime startUtc, TimeSpan localOffset)
    : start_(startUtc.ToUniversalTime()), localOffset_(localOffset) {
    // Looks the loop up at each read instead of capturing it, so no pointer to a destroyed loop is
    // kept.
    elapsed_ = [] {
        FrameLoop* loop = FrameLoop::Current();
        return loop ? loop->UnscaledTime() : 0.0;
    };
}

DateTime VirtualDeviceClock::UtcNow() const {
    double seconds = elapsed_ ? elapsed_() : 0.0;
    auto ticks = static_cast<std::int64_t>(seconds * TimeSpan::kTicksPerSecond);
    return start_.Add(manual_).AddTicks(ticks);
}

void VirtualDeviceClock::SetNow(DateTime utc) {
    // Shifts by the gap between target and present reading; elapsed time keeps counting from
    // there.
    manual_ = manual_ + (utc.ToUniversalTime() - UtcNow());
}

void VirtualDeviceClock::SetElapsedSource(std::function<double()> source) {
    // Keep the current instant continuous across the change of source.
    DateTime now = UtcNow();
    elapsed_ = std::move(source);
    manual_ = TimeSpan::Zero();
    start_ = now;
    double seconds = elapsed_ ? elapsed_() : 0.0;
    // The new source may not start at zero. If it reads 30 s, start_ moves back 30 s and UtcNow()
    // adds them again.
    start_ = start_.AddTicks(-static_cast<std::int64_t>(seconds * TimeSpan::kTicksPerSecond));
}

namespace {
std::shared_ptr<IDeviceClock>& Slot() {
    static std::shared_ptr<IDeviceClock> clock = std::make_shared<SystemDeviceClock>();
    return clock;
}
}  // namespace

IDeviceClock& DeviceClock::Current() {
    // The reference lasts only while something owns the clock; SetCurrent drops the slot's share.
    return *Slot();
}

void DeviceClock::SetCurrent(std::shared_ptr<IDeviceClock> clock) {
    Slot() = clock ? std::move(clock) : std::make_shared<SystemDeviceClock>();
}

}  // namespace hw::platform
