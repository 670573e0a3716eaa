#pragma once

#include <memory>

#include "platform/runtime/EntryPoints.h"
#include "platform/runtime/IScopeModule.h"
#include "platform/runtime/Inject.h"

namespace hw::farm {

// The farm scope's and the house scope's modules of the farm's shell.

// The household member on the farm: spawn, brain, idle points and tap to walk.
class FarmPeopleModule final : public platform::IScopeModule {
  public:
    void Configure(platform::ContainerBuilder& builder) override;
};

// The steps before the farm's normal set-up: the first visit's intro.
class FarmEntryFlowModule final : public platform::IScopeModule {
  public:
    void Configure(platform::ContainerBuilder& builder) override;
};

// The farm HUD's way home.
class FarmHudFarmModule final : public platform::IScopeModule {
  public:
    void Configure(platform::ContainerBuilder& builder) override;
};

// The farm HUD's field-expansion buttons, started flowers first.
class FarmHudOffersModule final : public platform::IScopeModule {
  public:
    void Configure(platform::ContainerBuilder& builder) override;
};

// The house HUD's farm button and the trip it starts (house scope).
class FarmHudHouseModule final : public platform::IScopeModule {
  public:
    void Configure(platform::ContainerBuilder& builder) override;
};

}  // namespace hw::farm
