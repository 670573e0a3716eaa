#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace hw::platform {

class Collider;
class Transform;

struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point;
    Vector3 normal;
    float distance = 0;
    Transform* transform() const;
};

// The base of the scene's colliders. Ray casts see a collider while it is enabled on an object active
// in the hierarchy; a ray that starts inside a collider does not hit it.
class Collider : public Component {
  public:
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger) { isTrigger_ = trigger; }

    // The world-space box around the collider.
    virtual Bounds bounds() const = 0;
    // The entry point of the ray within maxDistance, if any.
    virtual std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) const = 0;

  protected:
    Collider();

  private:
    bool isTrigger_ = false;
};

// A box in the object's local space (centre and size), turned and scaled with its Transform.
class BoxCollider : public Collider {
  public:
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 c) { center_ = c; }
    Vector3 size() const { return size_; }
    void SetSize(Vector3 s) { size_ = s; }

    // The axis-aligned box around the turned, scaled box.
    Bounds bounds() const override;
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) const override;

  private:
    Vector3 center_;
    Vector3 size_ = Vector3::One();
};

// Ray casts against the live colliders whose object's layer is in the mask (bit 1 << layer).
class Physics {
  public:
    static constexpr int kIgnoreRaycastLayer = 2;
    static constexpr int kAllLayers = -1;
    static constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);

    // The nearest hit; among equally near hits the collider created first.
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = Mathf::Infinity,
                                             int layerMask = kDefaultRaycastLayers);
    // Every hit, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Mathf::Infinity,
                                              int layerMask = kDefaultRaycastLayers);
    // Fills results with the nearest hits (at most its size), nearest first; returns how many.
    static int RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results,
                               float maxDistance = Mathf::Infinity, int layerMask = kDefaultRaycastLayers);

    static const std::vector<Collider*>& allColliders();  // in creation order
};

}  // namespace hw::platform
