#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Matrix4x4.h"

namespace hw::platform {

// An off-screen target a camera renders into. Nothing is drawn: the size, format and the renders it
// received are recorded for tests and front ends.
struct RenderTexture {
    std::string name;
    int width = 0;
    int height = 0;
    int depth = 0;  // depth-buffer bits
    int renderCount = 0;
};

// Pure projection math of a camera pose, shared by the component and usable without a scene.
// Screen points are pixels from the bottom-left corner; viewport points go 0..1 across and up; z of
// both is the depth in world units in front of the camera.
struct CameraProjection {
    Vector3 position;
    Quaternion rotation;
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    float aspect = 1.0f;  // width / height
    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the view height
    float pixelWidth = 1.0f;
    float pixelHeight = 1.0f;

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const {
        return ViewportToScreenPoint(WorldToViewportPoint(world));
    }
    Vector3 ScreenToWorldPoint(Vector3 screen) const {
        return ViewportToWorldPoint(ScreenToViewportPoint(screen));
    }
    Vector3 ScreenToViewportPoint(Vector3 screen) const {
        return {screen.x / pixelWidth, screen.y / pixelHeight, screen.z};
    }
    Vector3 ViewportToScreenPoint(Vector3 viewport) const {
        return {viewport.x * pixelWidth, viewport.y * pixelHeight, viewport.z};
    }
    // From the near plane through the point, away from the camera.
    Ray ViewportPointToRay(Vector3 viewport) const;
    Ray ScreenPointToRay(Vector3 screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

    // World -> camera space (camera looks down -z), and camera -> clip space.
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 projectionMatrix() const;
};

// A scene camera: pose from its Transform, the projection settings and the viewport of the screen (or of
// its target texture). Camera::main() is the first live camera tagged as the main one.
class Camera : public Component {
  public:
    Camera();
    ~Camera() override;

    static Camera* main();
    static const std::vector<Camera*>& allCameras();  // live cameras in the order they became live

    bool taggedMain() const { return taggedMain_; }
    void SetTaggedMain(bool tagged) { taggedMain_ = tagged; }

    float fieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees) { fieldOfView_ = Mathf::Clamp(degrees, 1e-5f, 179.0f); }
    float nearClipPlane() const { return nearClipPlane_; }
    void SetNearClipPlane(float d) { nearClipPlane_ = d; }
    float farClipPlane() const { return farClipPlane_; }
    void SetFarClipPlane(float d) { farClipPlane_ = d; }
    bool orthographic() const { return orthographic_; }
    void SetOrthographic(bool ortho) { orthographic_ = ortho; }
    float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size; }

    // Width over height of the target; follows the screen (or texture) until set, and again after
    // ResetAspect.
    float aspect() const;
    void SetAspect(float aspect) { aspectOverride_ = aspect; }
    void ResetAspect() { aspectOverride_ = 0.0f; }
    int pixelWidth() const;
    int pixelHeight() const;

    // Layer bits the camera draws (all by default).
    int cullingMask() const { return cullingMask_; }
    void SetCullingMask(int mask) { cullingMask_ = mask; }
    float depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }
    Color backgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(Color c) { backgroundColor_ = c; }

    std::shared_ptr<RenderTexture> targetTexture() const { return targetTexture_; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> texture) { targetTexture_ = std::move(texture); }
    // Renders once now: counts on the camera and on the target texture.
    void Render();
    int renderCount() const { return renderCount_; }

    CameraProjection Projection() const;
    Vector3 WorldToViewportPoint(Vector3 world) const { return Projection().WorldToViewportPoint(world); }
    Vector3 ViewportToWorldPoint(Vector3 viewport) const {
        return Projection().ViewportToWorldPoint(viewport);
    }
    Vector3 WorldToScreenPoint(Vector3 world) const { return Projection().WorldToScreenPoint(world); }
    Vector3 ScreenToWorldPoint(Vector3 screen) const { return Projection().ScreenToWorldPoint(screen); }
    Vector3 ScreenToViewportPoint(Vector3 screen) const { return Projection().ScreenToViewportPoint(screen); }
    Vector3 ViewportToScreenPoint(Vector3 viewport) const {
        return Projection().ViewportToScreenPoint(viewport);
    }
    Ray ScreenPointToRay(Vector3 screen) const { return Projection().ScreenPointToRay(screen); }
    Ray ViewportPointToRay(Vector3 viewport) const { return Projection().ViewportPointToRay(viewport); }
    Matrix4x4 worldToCameraMatrix() const { return Projection().worldToCameraMatrix(); }
    Matrix4x4 projectionMatrix() const { return Projection().projectionMatrix(); }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    bool taggedMain_ = false;
    float fieldOfView_ = 60.0f;
    float nearClipPlane_ = 0.3f;
    float farClipPlane_ = 1000.0f;
    bool orthographic_ = false;
    float orthographicSize_ = 5.0f;
    float aspectOverride_ = 0.0f;
    int cullingMask_ = -1;
    float depth_ = 0.0f;
    Color backgroundColor_{0.19f, 0.3f, 0.47f, 0.0f};
    std::shared_ptr<RenderTexture> targetTexture_;
    int renderCount_ = 0;
};

}  // namespace hw::platform
