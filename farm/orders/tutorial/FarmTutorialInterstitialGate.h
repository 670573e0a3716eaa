#pragma once

#include "life/hudflow/IInterstitialDisplayGate.h"

namespace hw::farm {

// Held closed by the farm tutorial while it runs, so that no interstitial interrupts it.
class IFarmTutorialInterstitialGate : public life::IInterstitialDisplayGate {
  public:
    virtual void SetBlocking(bool blocking) = 0;
};

class FarmTutorialInterstitialGate final : public IFarmTutorialInterstitialGate {
  public:
    platform::ReadOnlyReactiveProperty<bool> IsBlocking() const override { return isBlocking_.AsReadOnly(); }
    void SetBlocking(bool blocking) override { isBlocking_.SetValue(blocking); }

  private:
    platform::ReactiveProperty<bool> isBlocking_{false};
};

}  // namespace hw::farm
