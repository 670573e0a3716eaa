#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/ui/EventHandlers.h"

namespace hw::minigames::coloring {

class ColoringBookView;
class RegionDataView;

// Which brush stamps are drawn each frame of a stroke.
class IDragPointsModifier {
  public:
    virtual ~IDragPointsModifier() = default;
    // The rectangles to draw (world units), and the regions to draw them into.
    virtual std::vector<platform::Rect> Rects() const = 0;
    virtual const std::vector<RegionDataView*>& AffectedRegions() const = 0;
    virtual bool HaveUpdates() const = 0;
    virtual void AddRects(const std::vector<platform::Rect>& rects) = 0;
    virtual void Clear() = 0;
    virtual void UpdateRects(float timeDelta) = 0;
    // The distinct regions of the view's colour that the rectangles overlap.
    virtual void UpdateAffectingRegions(const ColoringBookView& view) = 0;
    virtual void Use() = 0;
};

// Each batch of stamps drawn once, on the next frame; a later batch of the same frame replaces it.
class DefaultDragPointsModifier final : public IDragPointsModifier {
  public:
    std::vector<platform::Rect> Rects() const override { return rects_; }
    const std::vector<RegionDataView*>& AffectedRegions() const override { return affectedRegions_; }
    bool HaveUpdates() const override { return haveUpdates_; }
    void AddRects(const std::vector<platform::Rect>& rects) override {
        rects_ = rects;
        haveUpdates_ = true;
    }
    void Clear() override {}
    void UpdateRects(float) override {}
    void UpdateAffectingRegions(const ColoringBookView& view) override;
    void Use() override { haveUpdates_ = false; }

  private:
    std::vector<platform::Rect> rects_;
    std::vector<RegionDataView*> affectedRegions_;
    bool haveUpdates_ = false;
};

// The last stamps drawn again every frame for a while, widening, so a stroke spreads a little behind the
// finger.
class TrailingDragPointsModifier final : public platform::Component, public IDragPointsModifier {
  public:
    // Authored.
    int maxPointsAlive = 20;
    float maxPointLifetime = 1.0f;  // seconds
    float pointsGrowSpeed = 0.2f;   // share of its size a stamp grows per second

    std::vector<platform::Rect> Rects() const override;
    const std::vector<RegionDataView*>& AffectedRegions() const override { return affectedRegions_; }
    bool HaveUpdates() const override { return haveUpdates_; }
    void AddRects(const std::vector<platform::Rect>& rects) override;
    void Clear() override { rects_.clear(); }
    void UpdateRects(float timeDelta) override;
    void UpdateAffectingRegions(const ColoringBookView& view) override;
    void Use() override { haveUpdates_ = false; }

  private:
    struct RectWithTime {
        platform::Rect rect;
        float time = 0;
    };
    std::vector<RectWithTime> rects_;  // oldest first
    std::vector<RegionDataView*> affectedRegions_;
    bool haveUpdates_ = false;
};

// Taps on the painting, for the tap styles.
class ColoringBookViewClickHandler final : public platform::Component, public platform::IPointerClickHandler {
  public:
    ColoringBookView* View() const { return view_; }
    void OnPointerClick(platform::PointerEventData& eventData) override;

  protected:
    void Awake() override;

  private:
    ColoringBookView* view_ = nullptr;
};

// Strokes on the painting, for free drawing: stamps every `step` screen pixels along the finger, into
// the regions of the chosen colour.
class ColoringBookViewDragHandler final : public platform::Component,
                                          public platform::IPointerDownHandler,
                                          public platform::IDragHandler {
  public:
    // Authored.
    float step = 18;  // screen pixels at the load zoom
    platform::Color brushColor = platform::Color::White();

    IDragPointsModifier* DragPointsModifier() const { return modifier_; }
    bool Complete() const { return complete_; }
    void OnPointerDown(platform::PointerEventData& eventData) override;
    void OnDrag(platform::PointerEventData& eventData) override;

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void EnsureModifier();

    platform::Vector2 lastPos_;
    bool complete_ = false;
    ColoringBookView* view_ = nullptr;
    IDragPointsModifier* modifier_ = nullptr;
    std::unique_ptr<DefaultDragPointsModifier> ownModifier_;
    std::uint64_t dataSet_ = 0, percent_ = 0, color_ = 0;
};

}  // namespace hw::minigames::coloring
