#pragma once

#include "platform/engine/Math.h"

namespace hw::platform {
class Camera;
struct CameraProjection;
class RectTransform;
}  // namespace hw::platform

namespace hw::core {

// Places interface elements over points of the scene.
class TransformExtensions {
  public:
    // The anchored position (relative to the parent rectangle's centre) over a scene point; (0, 0)
    // without a camera.
    static platform::Vector2 GetAnchoredPositionFromScene(const platform::RectTransform& rect,
                                                          const platform::Camera* sceneCamera,
                                                          platform::Vector3 scenePosition,
                                                          const platform::RectTransform& parentRect);
    // The same from a projection and a parent rectangle taken once, for several points in one frame.
    static platform::Vector2 GetAnchoredPositionFromScene(const platform::CameraProjection& projection,
                                                          platform::Vector3 scenePosition,
                                                          const platform::Rect& parentArea);
    // The canvas world position over a scene point, for a canvas whose bottom-left corner is at the
    // origin; (0, 0, 0) without a camera.
    static platform::Vector3 GetCanvasWorldPositionFromScene(const platform::RectTransform& canvasRect,
                                                             const platform::Camera* sceneCamera,
                                                             platform::Vector3 scenePosition);
};

}  // namespace hw::core
