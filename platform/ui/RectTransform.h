#pragma once

#include <array>
#include <cstdint>

#include "platform/engine/Math.h"
#include "platform/engine/Transform.h"
#include "platform/ui/UiEvent.h"

namespace hw::platform {

// The transform of a UI object: a rectangle placed in its parent's rectangle by anchors, pivot,
// anchored position and size delta. The object's Transform stays the hierarchy; the local position
// follows the anchored position (and the anchored position follows a local position written directly).
// On a canvas, world units are screen pixels (origin bottom-left), so world corners are screen corners.
class RectTransform : public Transform {
  public:
    enum class Axis { Horizontal, Vertical };
    enum class Edge { Left, Right, Top, Bottom };

    // The UI's listings look again when a tree of rects changes (CanvasRegistry::ShapeVersion).
    RectTransform() { WatchTree(); }

    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 v);
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 v);
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 v);
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 v);
    // Edges relative to the anchors (lower-left and upper-right).
    Vector2 offsetMin() const;
    void SetOffsetMin(Vector2 v);
    Vector2 offsetMax() const;
    void SetOffsetMax(Vector2 v);
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors to one parent edge, then places the rect inset from it with the given size.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // The rectangle in local units, relative to the pivot (computed from the parent's rect).
    Rect rect() const;
    // Bottom-left, top-left, top-right, bottom-right, in screen pixels when under a canvas.
    std::array<Vector3, 4> GetWorldCorners() const;
    void GetWorldCorners(Vector3 (&corners)[4]) const;
    // The axis-aligned screen rectangle covered by the world corners.
    Rect ScreenRect() const;
    Vector2 ScreenCenter() const { return ScreenRect().center(); }
    bool ContainsScreenPoint(Vector2 screenPoint) const { return ScreenRect().Contains(screenPoint); }
    // A screen point in this rect's local units (relative to the pivot).
    Vector2 ScreenPointToLocalPoint(Vector2 screenPoint) const;
    // The world position with the whole chain brought up to date.
    Vector3 WorldPosition() const;

    RectTransform* parentRect() const;
    // Copies anchors, pivot, anchored position and size delta from another rect.
    void CopyLayoutFrom(const RectTransform& other);

    // Fires when the computed size changes (own values, the parent's size, the screen).
    UiEvent<>& onSizeChanged() { return sizeChanged_; }
    // Some rect's anchors or size delta, or a canvas's scale or mode changed: sizes are worked out again.
    static void LayoutChanged() { ++layoutVersion_; }
    static std::uint64_t LayoutVersion() { return layoutVersion_; }
    // Compares the size of this rect and its descendants with the last seen one and fires the changes.
    void NotifyDimensionsChanged();

  protected:
    void OnTransformParentChanged() override;

  private:
    Vector2 Size() const;
    Vector2 AnchorReference() const;  // the anchor point in the parent's local units
    // Brings the local position in line with the anchored position (or the other way after a direct
    // write of the local position). Cheap; called before positions are read.
    void Sync() const;
    // Syncs this rect and every rect above it. True when the result holds until the chain, the layout,
    // the tree or the screen changes (false on a world-space canvas, which follows the camera).
    bool SyncChain() const;
    void Changed();

    Vector2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
    mutable Vector2 anchored_;
    mutable Vector2 lastLocal_, lastRef_;
    mutable const Transform* lastParent_ = nullptr;  // the parent lastRef_ was measured in
    mutable bool lastParentKnown_ = false;
    Vector2 lastSize_;
    bool sizeKnown_ = false;
    // Size() as last worked out, and what it was worked out under: the rects' layout, the object tree
    // (parents, components) and the screen. The very value working it out again would give while these
    // stay as they were.
    struct SizeMemo {
        std::uint64_t layout = 0, tree = 0;
        int screenWidth = 0, screenHeight = 0;
        bool known = false;
        Vector2 size;
    };
    mutable SizeMemo sizeMemo_;
    Vector2 ComputeSize() const;
    // GetWorldCorners as last worked out (after the chain's sync), and what it was worked out under: the
    // transforms up the chain (their change stamp), the rects' layout, the object tree and the screen.
    struct CornersMemo {
        std::uint64_t stamp = 0, layout = 0, tree = 0;
        int screenWidth = 0, screenHeight = 0;
        std::array<Vector3, 4> corners{};
    };
    mutable CornersMemo cornersMemo_;
    // The last SyncChain that holds, and what it was done under: a sync again changes nothing while the
    // transforms up the chain (their change stamp), the rects' layout, the object tree and the screen stay.
    struct SyncMemo {
        std::uint64_t stamp = 0, layout = 0, tree = 0;
        int screenWidth = 0, screenHeight = 0;
    };
    mutable SyncMemo syncMemo_;
    static inline std::uint64_t layoutVersion_ = 0;
    UiEvent<> sizeChanged_;
};

}  // namespace hw::platform
