#pragma once

#include <vector>

#include "people/person/PersonAnimationType.h"
#include "platform/engine/Component.h"

namespace hw::platform {
class Transform;
class GameObject;
class Collider;
}  // namespace hw::platform

namespace hw::life {

// Placed on each house model: what the first-time steps point at and move to. Data only.
class FtueHouseView : public platform::Component {
  public:
    platform::Transform* PersonSpawnPoint = nullptr;
    people::PersonAnimationType PersonAnimationType = people::PersonAnimationType::Idle;
    std::vector<platform::Collider*> GroundCollidersToDisable;
    platform::Collider* GroundColliderToActivate = nullptr;
    platform::Transform* TooltipPoint = nullptr;
    platform::GameObject* CameraMovePoint = nullptr;
    float CameraMoveSpeed = 0.f;
    platform::GameObject* TapToContinueAlert = nullptr;
};

}  // namespace hw::life
