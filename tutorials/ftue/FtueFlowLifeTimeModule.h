#pragma once

#include "platform/runtime/IScopeModule.h"

namespace hw::tutorials {

// The first-time sequence of the house scene: its thirteen steps in play order, then the runner.
class FtueFlowLifeTimeModule final : public platform::IScopeModule {
  public:
    void Configure(platform::ContainerBuilder& builder) override;
};

}  // namespace hw::tutorials
