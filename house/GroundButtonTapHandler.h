#pragma once

#include "platform/engine/EngineEvent.h"
#include "platform/engine/Math.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/Disposable.h"
#include "platform/runtime/EntryPoints.h"
#include "platform/runtime/Task.h"

namespace hw::ui {
class CameraController;
class TouchController;
}  // namespace hw::ui

namespace hw::house {

// Brings the house scene's world taps to the ground views of the purchase flow: a ray from the scene camera
// through the tapped point, and the nearest collider it meets decides. The buy button starts a purchase of
// the controller that placed it; the locked view gives its own feedback. Other hits are left to the rest
// of the house's tap handling.
class GroundButtonTapHandler final : public platform::IInitializable, public platform::IDisposable {
  public:
    // Taps beyond this distance from the camera reach nothing.
    static constexpr float kMaxTapDistance = 50.0f;

    GroundButtonTapHandler() = default;
    ~GroundButtonTapHandler() override;
    GroundButtonTapHandler(const GroundButtonTapHandler&) = delete;
    GroundButtonTapHandler& operator=(const GroundButtonTapHandler&) = delete;

    // Listens to the scene camera's taps as soon as its touch controller exists.
    void Initialize() override;
    void Dispose() override;

    // What a tap at the screen point hits; true when it was a ground view of the purchase flow.
    static bool HandleTap(platform::Vector2 screenPoint);

  private:
    platform::Task<> ListenWhenReady(platform::CancellationToken token);
    bool TryListen();

    platform::CancellationTokenSource cancellation_;
    platform::WeakRef<ui::CameraController> camera_;
    ui::TouchController* touch_ = nullptr;
    platform::EngineEvent<>::Id clickListener_ = 0;
};

}  // namespace hw::house
