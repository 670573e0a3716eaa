#pragma once

#include "platform/engine/Component.h"
#include "platform/runtime/IScopeModule.h"

namespace hw::life {

struct HouseFlowData;

// Placed in the house scene: registers the house flow's data, the lose services, the HUD flow services
// (whose order breaks ties of equal priority), the HUD flow runner and the house flow service.
class HouseFlowModule : public platform::Component, public platform::IScopeModule {
  public:
    // Authored; the settings asset when not set.
    HouseFlowData* houseFlowData = nullptr;

    void Configure(platform::ContainerBuilder& builder) override;
};

}  // namespace hw::life
