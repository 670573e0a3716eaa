#pragma once

#include <cstdint>
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/EngineEvent.h"
#include "platform/engine/Math.h"

namespace hw::platform {
class RawImage;
class RectTransform;
class Texture2D;
}  // namespace hw::platform

namespace hw::minigames::coloring {

class ColoringBookView;
class IRegionData;

// One region of the painting on screen: its paint mask (where it counts as painted), the look shown, the
// shrunk copy it is counted on, and how far it is filled. A tap or a stroke fills it; the circle reveal
// runs here once a frame. Its layout rect sits at the region's place in book pixels.
class RegionDataView final : public platform::Component {
  public:
    enum class ClearMaskAnimation { None = 0, CircleClear = 1 };

    // Authored.
    platform::RawImage* image = nullptr;

    void SetRegionData(const IRegionData& region);
    // The region's look from its mask, in FillColor, through the view's region material.
    void UpdateRegionTexture();
    void SetMaskColor(platform::Color color);
    void UpdateFilledPixels(int count);
    void UpdateFilledPixelsFromRegionTexture();
    bool TryColor(platform::Color color, ClearMaskAnimation animation, platform::Vector2 screenPosition);
    bool CheckRegionColor(platform::Color color);
    void FillRegion(ClearMaskAnimation animation, platform::Vector2 screenPosition);
    // Ends the running fill animation; with completeFillRoutine a full region shows whole at once.
    void StopFillRegionAnimation(bool completeFillRoutine);
    bool IsFillAnimating() const { return circle_.running; }
    platform::Rect GetWorldRect() const;
    void UpdateWorldRect() { WorldRect = GetWorldRect(); }
    void SetFillColor(platform::Color color) { FillColor = color; }
    void ReleaseRenderTextures();
    // The flash of a wrong tap (tint _wrongColor) or of the idle hint, keyed by the image.
    void Flash(platform::Color tint);

    const std::shared_ptr<platform::Texture2D>& MaskTexture() const { return maskTexture_; }
    const std::shared_ptr<platform::Texture2D>& RegionTexture() const { return regionTexture_; }
    const IRegionData* RegionData() const { return regionData_; }
    float FillPercent() const;
    bool Colored() const { return FillPercent() == 1.0f; }
    int Downscale() const { return downscale_; }
    ColoringBookView* View() const { return coloringBookView_; }

    platform::Rect WorldRect;
    platform::Color FillColor;
    int MaxPixelCount = 0;
    int FilledPixelsCount = 0;

    platform::EngineEvent<RegionDataView&> OnFilledPixelCountUpdated;
    platform::EngineEvent<RegionDataView&> OnColored;

  protected:
    void Awake() override;
    void Start() override { UpdateWorldRect(); }
    void Update() override;
    void OnDestroy() override { ReleaseRenderTextures(); }

  private:
    struct CircleRoutine {
        bool running = false;
        bool reachedEnd = false;
        platform::Rect rect;
        platform::Vector3 center;
        float radius = 0, duration = 0, timer = 0;
    };
    void StepCircle();
    void StartCompleteEffect();

    std::shared_ptr<platform::Texture2D> maskTexture_;
    std::shared_ptr<platform::Texture2D> regionTexture_;
    std::shared_ptr<platform::Texture2D> downscaleRegionTexture_;
    CircleRoutine circle_;
    std::int64_t startFrame_ = -1;
    int downscale_ = 1;
    platform::Color maskBGColor_ = platform::Color::Clear();
    ColoringBookView* coloringBookView_ = nullptr;
    platform::RectTransform* rect_ = nullptr;
    const IRegionData* regionData_ = nullptr;
};

}  // namespace hw::minigames::coloring
