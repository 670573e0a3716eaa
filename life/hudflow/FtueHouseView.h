#pragma once

#include <vector>

#include "people/person/PersonAnimationType.h"
#include "platform/engine/Component.h"

namespace hw::platform {
class Transform;
class GameObject;
class Collider;
}  // namespace hw::platform

namespace hw::house {
class House;
struct HouseLayout;
}  // namespace hw::house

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

    // The first house's tutorial points, placed in its first room: the camera looks at the room's middle
    // and the first person stands there. Other houses get none (their sequence is over).
    static void Build(house::House& house, const house::HouseLayout& layout);
};

}  // namespace hw::life
