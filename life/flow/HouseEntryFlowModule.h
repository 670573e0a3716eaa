#pragma once

#include "platform/runtime/IScopeModule.h"

namespace hw::life {

// The house entry steps, in the order they run, then their runner.
class HouseEntryFlowModule final : public platform::IScopeModule {
  public:
    void Configure(platform::ContainerBuilder& builder) override;
};

}  // namespace hw::life
