#pragma once

#include "platform/runtime/Inject.h"
#include "platform/runtime/ReactiveProperty.h"

namespace hw::farm {

// Whether the order board may send now: the farm tutorial holds it closed until its send step.
class FarmTutorialOrdersUiGate {
  public:
    using Inject = platform::Deps<>;
    platform::ReadOnlyReactiveProperty<bool> FarmOrdersSendAllowed() const {
        return sendAllowed_.AsReadOnly();
    }
    void SetFarmOrdersSendAllowed(bool allowed) { sendAllowed_.SetValue(allowed); }

  private:
    platform::ReactiveProperty<bool> sendAllowed_{true};
};

}  // namespace hw::farm
