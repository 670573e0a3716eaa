#pragma once

#include "platform/runtime/IScopeModule.h"

namespace hw::farm {

// The farm tutorial in the farm's scope: its gates, the input blocker, the shared toolkit, the eight phase
// steps in phase order and the runner.
class FarmTutorialModule final : public platform::IScopeModule {
  public:
    void Configure(platform::ContainerBuilder& builder) override;
};

}  // namespace hw::farm
