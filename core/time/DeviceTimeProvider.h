#pragma once

#include "core/time/ITimeProvider.h"
#include "platform/runtime/DeviceClock.h"

namespace hw::core {

// The device's UTC clock, with no debug offset.
class DeviceTimeProvider final : public ITimeProvider {
  public:
    platform::DateTime UtcNow() override { return platform::DeviceClock::Current().UtcNow(); }
};

}  // namespace hw::core
