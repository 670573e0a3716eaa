#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/CancellationToken.h"
#include "platform/runtime/Disposable.h"
#include "platform/runtime/Task.h"

namespace hw::platform {
class MeshFilter;
class MeshRenderer;
class Transform;
class Renderer;
class Tween;
}  // namespace hw::platform
namespace hw::core {
class Outline;
}

namespace hw::house {

class InteractiveHelper;
class RoomObject;

// Shows the player what can be tapped: an endless, slow cycle fades a copy of each available marker's
// mesh in and out, one marker after another; a selected or tapped one blinks, bounces and gets an outline.
// One per scene; it owns the single highlight overlay.
class InteractiveHelperController : public platform::Component {
  public:
    static constexpr const char* kOpacity = "_Opacity";

    // Authored. The overlay: its mesh holder and renderer (the material has the float "_Opacity").
    platform::MeshFilter* overlayMeshFilter = nullptr;
    platform::MeshRenderer* overlayRenderer = nullptr;
    // Opacity over the fade's parameter (0 to 1).
    platform::AnimationCurve alphaCurve;
    float totalDelay = 0;  // seconds before the cycle and between two passes
    float delay = 0;       // seconds between two markers of a pass
    float duration = 0;    // seconds of one marker's fade; selections and blinks take half
    float punchScale = 0.1f;
    int punchVibrato = 10;
    float punchElasticity = 10.0f;
    // Cloned to outline a marker without a ready-made outline mesh; shows a marker's ready-made one.
    core::Outline* outlineExample = nullptr;
    platform::MeshFilter* outlineMeshFilter = nullptr;

    ~InteractiveHelperController() override;

    // The scene's controller; absent outside a scene that has one.
    static InteractiveHelperController* Instance() { return instance_; }

    // Follows the popups and scripted events for the overlay's visibility, then starts the cycle.
    void Setup();
    // Starts the cycle unless it runs (stopping any highlight first).
    void ShowObjectsSequence();
    // Stops the highlight and the cycle.
    void StopShowing();
    bool IsCycleRunning() const { return cycle_ != nullptr; }

    void AddHelper(InteractiveHelper* helper);
    void RemoveHelper(InteractiveHelper* helper);
    const std::vector<InteractiveHelper*>& Helpers() const { return helpers_; }
    void ClearMesh();

    void SelectObject(InteractiveHelper* helper);
    // A selection; with a bounce target it bounces, gets an outline and the cycle starts again after.
    void SelectObject(InteractiveHelper* helper, platform::Transform* bounceTarget);
    // One blink with the bounce of the piece above the marker; then the cycle starts again.
    void BlinkObject(InteractiveHelper* helper);
    // A blink repeated `loops` times; then the callback, and the cycle starts again.
    void ShowCustomObject(InteractiveHelper* helper, int loops, std::function<void()> callback);

    InteractiveHelper* CurrentHelper() const { return current_.Get(); }

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    platform::Task<> Cycle(platform::CancellationToken token);
    // Whether the marker has a view mesh holding a mesh; logs when not.
    static bool CanShow(const InteractiveHelper& helper);
    void StartCycle();
    void StopCycle();
    void StopHighlight();
    void Place(const InteractiveHelper& helper);
    // Fades the overlay over `seconds` from 0 to `end`, `loops` times, following the current marker.
    std::shared_ptr<platform::Tween> Fade(float seconds, int loops, float end, std::function<void()> done);
    void Blink(InteractiveHelper* helper, int loops, std::function<void()> callback);
    void Punch(platform::Transform& target, float seconds);
    void ShowOutline(InteractiveHelper& helper, std::vector<platform::Renderer*> renderers,
                     platform::Transform& owner);
    void SetOutlineOn(InteractiveHelper* helper, bool on);
    void RefreshVisibility();

    static inline InteractiveHelperController* instance_ = nullptr;

    std::vector<InteractiveHelper*> helpers_;
    platform::WeakRef<InteractiveHelper> current_;
    std::unique_ptr<platform::CancellationTokenSource> cycle_;
    platform::CompositeDisposable watches_;
    float opacity_ = 0;
};

}  // namespace hw::house
