#pragma once

#include "platform/runtime/IScopeModule.h"

namespace hw::life {

// The timed house events, in the order the house events loop receives them.
class HouseActionsModule final : public platform::IScopeModule {
  public:
    void Configure(platform::ContainerBuilder& builder) override;
};

}  // namespace hw::life
