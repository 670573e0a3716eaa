#pragma once

#include <functional>
#include <memory>

#include "platform/runtime/DateTime.h"

namespace hw::platform {

// The device's wall clocks. The game's own clock (with its debug offset) sits on top of this.
class IDeviceClock {
  public:
    virtual ~IDeviceClock() = default;
    virtual DateTime UtcNow() const = 0;
    virtual TimeSpan LocalOffset() const = 0;
    DateTime LocalNow() const { return UtcNow().ToLocalTime(LocalOffset()); }
};

// The operating system's clock and time zone.
class SystemDeviceClock final : public IDeviceClock {
  public:
    DateTime UtcNow() const override;
    TimeSpan LocalOffset() const override;
};

// A clock that moves only when told: a start instant plus elapsed time read from a source (by default
// the current frame loop's unscaled time, so scripts and tests move it with the virtual frame clock).
class VirtualDeviceClock final : public IDeviceClock {
  public:
    explicit VirtualDeviceClock(DateTime startUtc, TimeSpan localOffset = TimeSpan::Zero());
    DateTime UtcNow() const override;
    TimeSpan LocalOffset() const override { return localOffset_; }
    void SetLocalOffset(TimeSpan offset) { localOffset_ = offset; }
    void Advance(TimeSpan by) { manual_ = manual_ + by; }
    void SetNow(DateTime utc);
    // Elapsed seconds source; nullptr means none (the clock moves only by Advance/SetNow).
    void SetElapsedSource(std::function<double()> source);

  private:
    DateTime start_;
    TimeSpan manual_;
    TimeSpan localOffset_;
    std::function<double()> elapsed_;
};

// The process-wide device clock (the system clock unless replaced).
class DeviceClock {
  public:
    static IDeviceClock& Current();
    static void SetCurrent(std::shared_ptr<IDeviceClock> clock);  // nullptr restores the system clock
};

}  // namespace hw::platform
