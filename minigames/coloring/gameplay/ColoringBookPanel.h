#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/EngineEvent.h"
#include "platform/engine/Math.h"

namespace hw::platform {
class RectTransform;
class ScrollRect;
}  // namespace hw::platform

namespace hw::minigames::coloring {

class ColoringBookView;

// Two-finger pinches: started when one of exactly two fingers lands, followed while they move, stopped
// when one lifts or the count leaves two.
class PanelInteraction final : public platform::Component {
  public:
    void SetState(bool isActive) { SetEnabled(isActive); }
    void StopZooming();
    void CancelPrimary();
    bool IsZooming() const { return isZooming_; }

    platform::EngineEvent<platform::Vector2> OnZoomStarted;  // the midpoint
    platform::EngineEvent<float, platform::Vector2> OnZoom;  // distance and midpoint change
    platform::EngineEvent<> OnZoomStopped;

  protected:
    void Update() override;

  private:
    bool secondaryCanceled_ = false;  // cleared when a pinch starts; nothing sets it
    bool isZooming_ = false;
    platform::Vector2 initialPrimaryPos_, initialSecondaryPos_;
};

// The panel holding the painting inside a scroll view: fits the painting with some room around it when
// a book is set, and zooms (up to maxZoomMultiplier times) and pans under a pinch, with the painting's
// input off while the pinch lasts.
class ColoringBookPanel final : public platform::Component {
  public:
    // Authored.
    ColoringBookView* coloringBookView = nullptr;
    float zoomSpeed = 0.1f;
    float maxZoomMultiplier = 4;
    platform::Vector2 padding{0.1f, 0.1f};  // share of the painting's size

    void SetScrollRectState(bool enabled);
    float MinZoom() const { return minZoom_; }
    float MaxZoom() const { return maxZoom_; }

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void ZoomStarted(platform::Vector2 position);
    void Zoom(float zoomDelta, platform::Vector2 positionDelta);
    void ZoomStopped();
    void Fit();

    PanelInteraction* panelInteraction_ = nullptr;
    platform::RectTransform* parentRect_ = nullptr;
    platform::ScrollRect* scrollRect_ = nullptr;
    platform::RectTransform* panelRect_ = nullptr;
    platform::RectTransform* scrollRectRect_ = nullptr;
    float minZoom_ = 1, maxZoom_ = 4;
    platform::Vector2 zoomPoint_;
    bool zoomStarted_ = false;
    float screenPercent_ = 0;
    std::uint64_t dataSet_ = 0;
};

}  // namespace hw::minigames::coloring
