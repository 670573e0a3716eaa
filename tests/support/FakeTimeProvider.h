#pragma once

#include "core/time/ITimeProvider.h"
#include "platform/runtime/DateTime.h"

namespace hw::testing {

// A game clock that stands still until the test moves it.
class FakeTimeProvider final : public core::ITimeProvider {
  public:
    platform::DateTime now =
        platform::DateTime::FromParts(2026, 3, 1, 12, 0, 0, 0, platform::DateTimeKind::Utc);
    platform::DateTime UtcNow() override { return now; }
};

}  // namespace hw::testing
