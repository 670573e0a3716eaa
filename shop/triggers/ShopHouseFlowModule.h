#pragma once

#include "platform/runtime/IScopeModule.h"

namespace hw::shop {

// What the shop adds to the house's flow: the welcome-back tiers and entry step (after the house's own
// entry steps, so it runs last), the popup trigger queue with its scenarios, and the HUD flow service
// that serves the queue.
class ShopHouseFlowModule final : public platform::IScopeModule {
  public:
    void Configure(platform::ContainerBuilder& builder) override;
};

}  // namespace hw::shop
