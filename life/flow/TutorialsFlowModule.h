#pragma once

#include "platform/runtime/IScopeModule.h"

namespace hw::life {

// The new-character steps and the feature tutorials of the house, in the order they are looked at.
class TutorialsFlowModule final : public platform::IScopeModule {
  public:
    void Configure(platform::ContainerBuilder& builder) override;
};

}  // namespace hw::life
