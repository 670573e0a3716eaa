#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "minigames/coloring/gameplay/RegionDataView.h"
#include "platform/engine/Component.h"
#include "platform/engine/EngineEvent.h"
#include "platform/engine/Math.h"
#include "platform/engine/Template.h"

namespace hw::platform {
class AudioSource;
class RawImage;
class RectTransform;
struct AudioClip;
}  // namespace hw::platform

namespace hw::minigames::coloring {

class ColoringBookViewClickHandler;
class ColoringBookViewDragHandler;
class GameplayOverlay;
class IColoringBookData;

// The shader a region is shown through: the shape where the mask is set ("Shaders/ColoringBook-Default")
// or where it is not ("Shaders/ColoringBook-Deduct Mask").
struct RegionMaterial {
    std::string shader = "Shaders/ColoringBook-Default";
    bool deduct = false;
};

// The painting on screen: the book's picture with one region view per region over it. It turns a tap
// into a fill (the tap rule), keeps the filled share of each region and of the whole, and tells the
// overlay, the colours panel, the labels and the drag handler what changed.
class ColoringBookView final : public platform::Component {
  public:
    enum class RegionColoringStyle { None = 0, CircleFillAnimation = 1, FreeDrawing = 2 };

    // Authored.
    platform::Template regionViewTemplate;  // a raw image and a RegionDataView
    platform::RawImage* background = nullptr;
    std::optional<RegionMaterial> overrideRegionTextureRenderMaterial;
    platform::Color _wrongColor{1.0f, 0.35f, 0.35f, 1.0f};
    std::shared_ptr<const platform::AudioClip> _wrongSound;
    platform::AudioSource* _source = nullptr;
    platform::Template _completeEffect;  // a CompleteEffect, inactive until its region's reveal ends
    float _idleLimit = 6.0f;

    void LoadColoringBook(IColoringBookData& book);
    // The tap rule at a screen point.
    void CheckClickAtScreenPoint(platform::Vector2 screenPosition);
    void SetFillColor(platform::Color color);
    void SetInputHandlerState(bool enabled);
    void EnableCorrectInputHandler();
    void UpdateRegionColoringStyle(RegionColoringStyle style);
    // The region views whose world rect overlaps the rect (a shared edge is no overlap), in list order.
    std::vector<RegionDataView*> RegionsOverlappingRect(platform::Rect rect) const;
    // Every region's fill animation stopped (full regions shown whole), the drawing input off.
    void StopColoringBookUpdates();
    void ReleaseCurrentColoringBookAssets();
    void ViewScaleUpdate(float value);
    void UpdateRegionsWorldRect();
    // The idle hint: one region of the chosen colour still to fill flashes.
    void HiglightSegment();

    platform::Color FillColor() const { return fillColor_; }
    bool HasFillColor() const;
    RegionColoringStyle ColoringStyle() const { return regionColoringStyle_; }
    void SetColoringStyle(RegionColoringStyle style) { regionColoringStyle_ = style; }
    const RegionMaterial& RegionTextureUpdateMaterial() const { return regionTextureRenderMaterial_; }
    const std::vector<RegionDataView*>& Regions() const { return regionWidgets_; }
    float ScaleValue() const { return originalScale_ != 0 ? previousScale_ / originalScale_ : 1.0f; }
    IColoringBookData* ColoringBookData() const { return coloringBookData_; }
    platform::Vector2 Size() const { return size_; }
    float CompletePercent() const { return completePercent_; }
    int TotalPixelCount() const { return totalPixelCount_; }
    void ResetIdleTimer() { idleTimer_ = 0; }
    float IdleTimer() const { return idleTimer_; }
    platform::RectTransform* Rect() const { return rect_; }
    GameplayOverlay* Overlay() const { return _gameplayManager; }
    ColoringBookViewDragHandler* DragHandler() const { return dragHandler_; }
    ColoringBookViewClickHandler* ClickHandler() const { return clickHandler_; }

    platform::EngineEvent<> OnDataSet;
    platform::EngineEvent<float> ViewScaleUpdated;
    platform::EngineEvent<platform::Color> OnColorFilled;
    platform::EngineEvent<float> OnCompletePercentUpdated;
    platform::EngineEvent<platform::Color> FillColorUpdated;
    // A region's OnColored, passed on for listeners of every region.
    platform::EngineEvent<RegionDataView&> RegionColored;

    // How often the view looks at its own scale and place (a physics step).
    static constexpr float kFollowStep = 0.02f;

  protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void OnRegionFilledPixelsUpdated();
    void OnRegionColored(RegionDataView& region);
    void WrongFeedback(RegionDataView& region);
    void FollowView();

    platform::Color fillColor_ = platform::Color::Clear();
    RegionColoringStyle regionColoringStyle_ = RegionColoringStyle::CircleFillAnimation;
    ColoringBookViewDragHandler* dragHandler_ = nullptr;
    ColoringBookViewClickHandler* clickHandler_ = nullptr;
    RegionMaterial regionTextureRenderMaterial_;
    std::vector<RegionDataView*> regionWidgets_;
    float previousScale_ = 1, originalScale_ = 1;
    platform::Vector3 previousPosition_;
    int totalPixelCount_ = 0;
    IColoringBookData* coloringBookData_ = nullptr;
    platform::Vector2 size_;
    float completePercent_ = 0;
    GameplayOverlay* _gameplayManager = nullptr;
    float idleTimer_ = 0;
    float followTime_ = 0;
    platform::RectTransform* rect_ = nullptr;
};

}  // namespace hw::minigames::coloring
