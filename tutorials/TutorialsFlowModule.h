#pragma once

#include "platform/runtime/IScopeModule.h"

namespace hw::tutorials {

// The house's tutorials: the five steps of the new person's tour, the twelve feature tutorials in the
// order the feature-tutorial service looks at them, and the new-house hint.
class TutorialsFlowModule final : public platform::IScopeModule {
  public:
    void Configure(platform::ContainerBuilder& builder) override;
};

}  // namespace hw::tutorials
