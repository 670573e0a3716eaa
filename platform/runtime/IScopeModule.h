#pragma once

namespace hw::platform {

class ContainerBuilder;

// A reusable group of registrations. A builder configures its modules before its own registrations.
class IScopeModule {
  public:
    virtual ~IScopeModule() = default;
    virtual void Configure(ContainerBuilder& builder) = 0;
};

}  // namespace hw::platform
