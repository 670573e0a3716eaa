#pragma once

#include "platform/engine/Component.h"
#include "platform/runtime/Inject.h"

namespace hw::platform {
class RectTransform;
}

namespace hw::ui {

class PeopleScreenPositionFollower;

// The scene's layer of interface over the world: the roots that world-anchored views hang under, and the
// pointer over the selected person. One per scene, registered with the scene's container.
class WorldToUIFollower : public platform::Component {
  public:
    using Inject = platform::Deps<>;
    ~WorldToUIFollower() override;

    // Set when the scene's container injects it; nothing before, and nothing once it is gone.
    static WorldToUIFollower* Instance() { return instance_; }
    void Construct();

    // Authored.
    platform::RectTransform* viewParentRoot = nullptr;  // maps the camera's viewport
    platform::RectTransform* viewRoot = nullptr;        // where following views are placed
    PeopleScreenPositionFollower* peopleScreenPositionFollower = nullptr;

  private:
    static inline WorldToUIFollower* instance_ = nullptr;
};

}  // namespace hw::ui
