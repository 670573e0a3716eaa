#pragma once

#include <optional>
#include <string_view>

#include "platform/engine/Camera.h"
#include "platform/engine/Math.h"

namespace hw::platform {

class BoxCollider;
class DrawList;
class GameObject;
class Transform;

// The world as the main camera shows it, the same projection that world taps are cast through: points
// and boxes of the scene become screen items. Faces behind the near plane are cut off at it; faces that
// look away from the camera are left out. Boxes are not sorted against each other: a caller draws them
// far to near (Depth).
class WorldProjector {
  public:
    // The main camera's view now; false when no main camera shows the world.
    bool Begin();
    void Begin(const CameraProjection& projection);
    bool active() const { return active_; }
    const CameraProjection& projection() const { return projection_; }

    // Distance in front of the camera (negative behind it).
    float Depth(Vector3 world) const;
    // The screen point, when in front of the camera.
    std::optional<Vector2> Project(Vector3 world) const;

    // A box given by its local centre and size in a transform's space (a collider's box); its visible
    // faces are shaded by the way they face, the top brightest.
    void AddBox(DrawList& out, const Transform& space, Vector3 center, Vector3 size, Color color,
                const GameObject* source) const;
    void AddBox(DrawList& out, const BoxCollider& box, Color color, const GameObject* source) const;
    // A label centred on the projected point, `width` pixels wide; nothing when behind the camera.
    void AddLabel(DrawList& out, Vector3 world, std::string_view text, float fontSize, float width,
                  Color color, const GameObject* source) const;

  private:
    void AddFace(DrawList& out, const Vector3 (&corners)[4], Vector3 normal, Color color,
                 const GameObject* source) const;

    CameraProjection projection_;
    Vector3 forward_;
    bool active_ = false;
};

}  // namespace hw::platform
