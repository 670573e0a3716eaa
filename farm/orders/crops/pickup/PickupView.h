#pragma once

#include "core/model/GrowObjectType.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Transform.h"

namespace hw::platform {
class Animator;
class BoxCollider;
}  // namespace hw::platform
namespace hw::house {
class InteractiveHelper;
}

namespace hw::farm {

// A crate of a crop or a money bag on the truck's bed.
class PickupCargo : public platform::Component {
  public:
    core::GrowObjectType crop = core::GrowObjectType::None;  // None: a money bag
};

// The pickup truck in the farm scene: where its crates and money bags go, where the collect effect plays
// and rewards start to fly, the point its collect button follows, and its animator ("Idle", "Delivery",
// "Return"), and its highlight marker.
class PickupView : public platform::Component {
  public:
    // Authored.
    platform::GameObject* crateSpawnPoints = nullptr;
    platform::GameObject* moneySpawnPoints = nullptr;
    platform::GameObject* collectMoneyOrigin = nullptr;
    platform::GameObject* rewardFlyOrigin = nullptr;  // may be missing
    platform::GameObject* collectMoneyButtonAnchor = nullptr;
    platform::Animator* farmCarAnimator = nullptr;
    platform::BoxCollider* body = nullptr;
    house::InteractiveHelper* interactiveHelper = nullptr;

    platform::GameObject* CrateSpawnPoints() const { return crateSpawnPoints; }
    platform::GameObject* MoneySpawnPoints() const { return moneySpawnPoints; }
    platform::GameObject* CollectMoneyOrigin() const { return collectMoneyOrigin; }
    platform::GameObject* CollectMoneyButtonAnchor() const { return collectMoneyButtonAnchor; }
    platform::Animator* FarmCarAnimator() const { return farmCarAnimator; }
    house::InteractiveHelper* InteractiveHelper() const { return interactiveHelper; }
    platform::Vector3 RewardFlyWorldPosition() const {
        return rewardFlyOrigin ? rewardFlyOrigin->transform().position() : transform().position();
    }
};

}  // namespace hw::farm
