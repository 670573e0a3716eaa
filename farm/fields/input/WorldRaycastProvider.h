#pragma once

#include <optional>

#include "platform/engine/Physics.h"

namespace hw::farm {

// The farm's ray casts: the nearest collider a tap's ray meets, and the component of type T on it or its
// parents.
class WorldRaycastProvider {
  public:
    std::optional<platform::RaycastHit> Raycast(
        const platform::Ray& ray, float maxDistance,
        int layerMask = platform::Physics::kDefaultRaycastLayers) const {
        return platform::Physics::Raycast(ray, maxDistance, layerMask);
    }

    template <class T>
    T* FindHit(const platform::Ray& ray, float maxDistance) const {
        auto hit = Raycast(ray, maxDistance);
        if (!hit || !hit->collider) return nullptr;
        return hit->collider->template GetComponentInParent<T>();
    }
};

}  // namespace hw::farm
