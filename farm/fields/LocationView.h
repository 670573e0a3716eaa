#pragma once

#include "platform/engine/Component.h"

namespace hw::platform {
class GameObject;
class Transform;
}  // namespace hw::platform

namespace hw::farm {

class BarnView;
class FarmIdlePointsProvider;
class UIStorageView;

// The farm scene's root: where its plots, barn, people and HUD anchors are.
class LocationView : public platform::Component {
  public:
    platform::Transform* HudOfferWorldPointsContainer = nullptr;  // one child a place an order card floats at
    platform::Transform* OrdersPoolResetTimerAnchor = nullptr;
    UIStorageView* StorageView = nullptr;
    platform::Transform* PeopleSpawnPointsContainer = nullptr;
    FarmIdlePointsProvider* IdlePointsProvider = nullptr;  // may be empty
    platform::Transform* plotsRoot = nullptr;
    BarnView* barn = nullptr;
};

}  // namespace hw::farm
