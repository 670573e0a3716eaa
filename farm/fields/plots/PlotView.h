#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Component.h"

namespace hw::platform {
class BoxCollider;
class Transform;
}  // namespace hw::platform

namespace hw::farm {

class PlotEntity;

// A plot's bed in the farm scene: what a tap hits, where its buy button and timer hang, and the points the
// household member works from.
class PlotView : public platform::Component {
  public:
    platform::BoxCollider* bed = nullptr;
    platform::Transform* buyButtonAnchor = nullptr;
    platform::Transform* timerAnchor = nullptr;
    std::vector<platform::Transform*> availableWorkPoints;

    // The plot this bed shows; set when the plot is made, gone with the farm.
    std::shared_ptr<PlotEntity> Entity() const { return entity_.lock(); }
    void SetEntity(const std::shared_ptr<PlotEntity>& entity) { entity_ = entity; }

  private:
    std::weak_ptr<PlotEntity> entity_;
};

}  // namespace hw::farm
