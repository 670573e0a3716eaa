#pragma once

#include "platform/runtime/ReactiveProperty.h"

namespace hw::life {

// Every interstitial gate in one flag.
class IInterstitialDisplayGateAggregate {
  public:
    virtual ~IInterstitialDisplayGateAggregate() = default;
    virtual platform::ReadOnlyReactiveProperty<bool> IsAnyGateBlocking() const = 0;
};

}  // namespace hw::life
