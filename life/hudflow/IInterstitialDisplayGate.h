#pragma once

#include "platform/runtime/ReactiveProperty.h"

namespace hw::life {

// A reason not to show an interstitial advert right now.
class IInterstitialDisplayGate {
  public:
    virtual ~IInterstitialDisplayGate() = default;
    virtual platform::ReadOnlyReactiveProperty<bool> IsBlocking() const = 0;
};

}  // namespace hw::life
