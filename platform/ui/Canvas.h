#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace hw::platform {

class RectTransform;

// The root of a UI tree. A root canvas covers the screen: its rect is the screen size divided by the
// scale factor, so children are laid out in canvas units and drawn in pixels. Root canvases draw (and
// are hit) in sorting order, ties in hierarchy order; a later one lies on top. Each scene has its own
// canvases, and a persistent one (DontDestroyOnLoad) may sit above them with a higher sorting order.
//
// A world-space root canvas (a label over an object of the scene) keeps its own size and stands with its
// pivot at the screen point its parent object projects to through the main camera. While that point is
// behind the camera or off the screen (or no main camera exists) the canvas is culled: it is left out of
// the draw order, so nothing lists, hits or draws it.
class Canvas : public Component {
  public:
    enum class RenderMode { ScreenSpaceOverlay, WorldSpace };

    Canvas();
    ~Canvas() override;

    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order);
    float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float factor);
    // What the layout was made for; the front end may derive a scale factor from it.
    Vector2 referenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(Vector2 resolution) { referenceResolution_ = resolution; }
    float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    void SetReferencePixelsPerUnit(float ppu) { referencePixelsPerUnit_ = ppu; }

    RenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode);
    // World space: the screen point of the anchor (the parent object's position; the origin without a
    // parent). False when the main camera does not show it; out is then a point far off the screen.
    bool ProjectedAnchor(Vector2& out) const;
    // A world-space root canvas whose anchor is not on the screen.
    bool isCulled() const;

    // No canvas above it in the hierarchy.
    bool isRootCanvas() const;
    RectTransform* rectTransform() const;

    // The live root canvases that are not culled, bottom first.
    static void RootCanvasesInDrawOrder(std::vector<Canvas*>& out);
    // The root canvas an object belongs to, or nullptr.
    static Canvas* RootCanvasOf(const GameObject& obj);

  protected:
    void Update() override;

  private:
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    int sortingOrder_ = 0;
    float scaleFactor_ = 1.0f;
    Vector2 referenceResolution_{1080.0f, 1920.0f};
    float referencePixelsPerUnit_ = 100.0f;
    int seenWidth_ = -1, seenHeight_ = -1;
};

// Lets a canvas be hit by pointers; disabling it makes the whole canvas transparent to taps. A canvas
// without one is hit as if it had an enabled one.
class GraphicRaycaster : public Component {};

}  // namespace hw::platform
