/*
 * Turns a scene point into interface coordinates through the viewport, where each axis runs from 0
 * to 1 across the view. The camera overload hands its projection and the parent's rectangle to the
 * projection overload.
 */
#include "core/utils/TransformExtensions.h"

#include "platform/engine/Camera.h"
#include "platform/ui/RectTransform.h"

namespace hw::core {

platform::Vector2 TransformExtensions::GetAnchoredPositionFromScene(
    const platform::RectTransform& /*rect*/, const platform::Camera* sceneCamera,
    platform::Vector3 scenePosition, const platform::RectTransform& parentRect) {
    if (!sceneCamera) return {};
    return GetAnchoredPositionFromScene(sceneCamera->Projection(), scenePosition, parentRect.rect());
}

platform::Vector2 TransformExtensions::GetAnchoredPositionFromScene(
    const platform::CameraProjection& projection, platform::Vector3 scenePosition,
    const platform::Rect& area) {
    const platform::Vector3 v = projection.WorldToViewportPoint(scenePosition);
    // Subtracting half the size moves the origin to the centre: in an area 200 wide, v.x = 0.75
    // gives 150 - 100 = 50.
    return {area.width * v.x - area.width * 0.5f, area.height * v.y - area.height * 0.5f};
}

platform::Vector3 TransformExtensions::GetCanvasWorldPositionFromScene(
    const platform::RectTransform& canvasRect, const platform::Camera* sceneCamera,
    platform::Vector3 scenePosition) {
    if (!sceneCamera) return {};
    const platform::Vector3 v = sceneCamera->WorldToViewportPoint(scenePosition);
    // With the bottom-left corner at the origin, this corner's coordinates equal the canvas size,
    // so viewport fractions scale it directly.
    const platform::Vector3 topRight = canvasRect.GetWorldCorners()[2];
    return {v.x * topRight.x, v.y * topRight.y, 0};
}

}  // namespace hw::core
