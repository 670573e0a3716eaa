#pragma once

#include "platform/runtime/ReactiveProperty.h"

namespace hw::farm {

// Whether the farm's interstitials may run: not until the farm's set-up, and its tutorial when it runs,
// are over.
class IFarmIntersGate {
  public:
    virtual ~IFarmIntersGate() = default;
    virtual platform::ReadOnlyReactiveProperty<bool> IsAllowed() const = 0;
    virtual void SetAllowed(bool allowed) = 0;
};

class FarmIntersGate final : public IFarmIntersGate {
  public:
    platform::ReadOnlyReactiveProperty<bool> IsAllowed() const override { return isAllowed_.AsReadOnly(); }
    void SetAllowed(bool allowed) override { isAllowed_.SetValue(allowed); }

  private:
    platform::ReactiveProperty<bool> isAllowed_{false};
};

}  // namespace hw::farm
