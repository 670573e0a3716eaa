#pragma once

#include "platform/runtime/IScopeModule.h"

namespace hw::shop {

// The HUD offers of a scene: the ad offer's parts and the offer buttons (as IInitializableHudOffer, in
// the order their entry point starts them), and that entry point.
class CommonHudOffersModule final : public platform::IScopeModule {
  public:
    void Configure(platform::ContainerBuilder& builder) override;
};

}  // namespace hw::shop
