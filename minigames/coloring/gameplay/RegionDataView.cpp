/*
 * Paints a region by writing into its mask, then blitting the region's own picture through that
 * mask into the texture shown. Progress is measured on a shrunk copy, whose painted cells are
 * scaled back to pixels and compared with MaxPixelCount. SetRegionData has to come first, since it
 * makes the textures and that maximum. A tap with the matching colour skips the counting: the
 * region is full at once and Update lets the circle reveal catch up.
 */
#include "minigames/coloring/gameplay/RegionDataView.h"

#include <algorithm>
#include <cmath>

#include "minigames/coloring/data/IColoringBookData.h"
#include "minigames/coloring/data/IRegionData.h"
#include "minigames/coloring/gameplay/BookSpace.h"
#include "minigames/coloring/gameplay/ColoringBookView.h"
#include "minigames/coloring/services/TextureComputeService.h"
#include "minigames/coloring/services/TextureFillService.h"
#include "minigames/coloring/tools/BookShaders.h"
#include "minigames/coloring/tools/ColoringBookTools.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/TextureRaster.h"
#include "platform/engine/TweenManager.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"

namespace hw::minigames::coloring {

using platform::Color;
using platform::Texture2D;
using platform::TextureFormat;
using platform::Vector2;
using platform::Vector3;

namespace {

float FrameTime() {
    platform::FrameLoop* loop = platform::FrameLoop::Current();
    return loop ? loop->DeltaTime() : 0.0f;
}

}  // namespace

void RegionDataView::Awake() {
    rect_ = dynamic_cast<platform::RectTransform*>(&transform());
    if (rect_) {
        // With anchors and pivot at the lower left, the anchored position is the region's place in
        // book pixels and the size delta its plain size.
        rect_->SetAnchors({0, 0}, {0, 0});
        rect_->SetPivot({0, 0});
    }
    coloringBookView_ = gameObject().GetComponentInParent<ColoringBookView>(true);
}

void RegionDataView::SetRegionData(const IRegionData& region) {
    regionData_ = &region;
    FilledPixelsCount = 0;
    maskBGColor_ = Color::Clear();
    // Drops a running reveal, so it can't draw the former region's circle into the new mask.
    circle_ = {};
    const platform::Vector2Int size = region.TextureSize();
    const bool stored = region.Downscale() != 0;
    downscale_ = stored ? region.Downscale() : ColoringBookTools::GetDownscaleValue(size.x * size.y);
    ReleaseRenderTextures();
    const std::string name = region.Texture() ? region.Texture()->name() : std::string("Region");
    maskTexture_ = std::make_shared<Texture2D>(name + "_MaskTexture", size.x, size.y, TextureFormat::R8);
    regionTexture_ =
        std::make_shared<Texture2D>(name + "_RegionTexture", size.x, size.y, TextureFormat::ARGB4444);
    downscaleRegionTexture_ =
        std::make_shared<Texture2D>(name + "_DownscaleTexture", std::max(1, size.x / downscale_),
                                    std::max(1, size.y / downscale_), TextureFormat::R8);
    UpdateRegionTexture();
    if (stored) {
        // The shrunk mask's sides round down: a count made from the unrounded size could never be reached.
        const int cells = downscaleRegionTexture_->width() * downscaleRegionTexture_->height();
        // A 103 by 50 region at downscale 4 shrinks to 25 by 12, 300 cells, so a stored count of
        // 321 is cut to 300.
        const int count = std::min(region.DownscalePixelCount(), cells);
        // Cells become pixels by the square of the factor, as in
        // UpdateFilledPixelsFromRegionTexture, so both counts compare directly.
        MaxPixelCount = ColoringBookTools::GetPixelErrorSize(count) * downscale_ * downscale_;
    } else if (region.Texture()) {
        // Measured on the region's own shape: its shown target is still empty here.
        auto shrunk = ColoringBookTools::GetDownscaleTexture(*region.Texture(), Color::White(), downscale_);
        auto count = static_cast<int>(TextureComputeService::CountPixels(*shrunk, {1, 0, 0, 1}));
        MaxPixelCount = ColoringBookTools::GetPixelErrorSize(count) * downscale_ * downscale_;
    }
    // A region too small to count anything would never be full.
    MaxPixelCount = std::max(1, MaxPixelCount);
    if (image) image->SetPicture(regionTexture_);
    if (rect_) {
        rect_->SetAnchoredPosition(
            {static_cast<float>(region.Location().x), static_cast<float>(region.Location().y)});
        rect_->SetSizeDelta({static_cast<float>(size.x), static_cast<float>(size.y)});
    }
}

void RegionDataView::UpdateRegionTexture() {
    if (!regionData_ || !regionData_->Texture() || !regionTexture_ || !maskTexture_) return;
    bool deduct = coloringBookView_ && coloringBookView_->RegionTextureUpdateMaterial().deduct;
    regionTexture_->Fill(Color::Clear());
    platform::TextureRaster::Blit(*regionData_->Texture(), *regionTexture_,
                                  BookShaders::Region(*maskTexture_, FillColor, deduct));
}

void RegionDataView::SetMaskColor(Color color) {
    if (maskTexture_) maskTexture_->Fill(color);
}

// Gives 0 until a maximum is set, so a region without data is not Colored. Colored tests for
// exactly 1, which equal counts divide to.
float RegionDataView::FillPercent() const {
    if (MaxPixelCount <= 0) return 0;
    return std::clamp(static_cast<float>(FilledPixelsCount) / static_cast<float>(MaxPixelCount), 0.0f, 1.0f);
}

void RegionDataView::UpdateFilledPixels(int count) {
    // Read before the count changes, so OnColored fires just on the step to full. With a maximum
    // of 1600, a count of 1700 is stored as 1600 and raises both events; the same call again
    // raises the first alone.
    bool wasFull = Colored();
    FilledPixelsCount = std::min(count, MaxPixelCount);
    OnFilledPixelCountUpdated.Invoke(*this);
    if (!wasFull && Colored()) OnColored.Invoke(*this);
}

// Counts what the shown texture holds, so UpdateRegionTexture has to run between a mask change and
// this.
void RegionDataView::UpdateFilledPixelsFromRegionTexture() {
    if (!regionTexture_ || !downscaleRegionTexture_) return;
    ColoringBookTools::BlitR8ToRenderTexture(*regionTexture_, *downscaleRegionTexture_, FillColor);
    auto n = static_cast<int>(TextureComputeService::CountPixels(*downscaleRegionTexture_));
    const int area = downscale_ * downscale_;
    const IColoringBookData* book = coloringBookView_ ? coloringBookView_->ColoringBookData() : nullptr;
    bool removing = book && book->GetColoringStyle() == ColoringStyle::RemoveRegion;
    // In the removing style the counted cells are what is left to clear. At downscale 4, 30 cells
    // are 480 pixels: of 1600, the result is 1120 when removing and 480 otherwise.
    UpdateFilledPixels(removing ? std::max(0, MaxPixelCount - n * area) : n * area);
}

bool RegionDataView::TryColor(Color color, ClearMaskAnimation animation, Vector2 screenPosition) {
    if (Colored() || !regionData_) return false;
    if (!ColoringBookTools::Compare(regionData_->MainColor(), color, 0.01f)) return false;
    // Full before the reveal starts, so StopFillRegionAnimation can complete it and the listeners
    // below see a coloured region while the circle still grows.
    FilledPixelsCount = MaxPixelCount;
    FillRegion(animation, screenPosition);
    OnFilledPixelCountUpdated.Invoke(*this);
    OnColored.Invoke(*this);
    return true;
}

bool RegionDataView::CheckRegionColor(Color color) {
    if (Colored() || !regionData_ || !ColoringBookTools::Compare(regionData_->MainColor(), color, 0.01f))
        return false;
    // Flashes halfway to white, a channel of 0.2 becoming 0.6, and leaves the fill untouched.
    Color white = Color::White();
    Flash({color.r + (white.r - color.r) * 0.5f, color.g + (white.g - color.g) * 0.5f,
           color.b + (white.b - color.b) * 0.5f, color.a + (white.a - color.a) * 0.5f});
    return true;
}

void RegionDataView::Flash(Color tint) {
    if (!image) return;
    platform::TweenManager::CompleteAll(image);
    auto angle = std::make_shared<float>(0.0f);
    platform::RawImage* target = image;
    platform::TweenManager::To<float>(
        [angle] { return *angle; },
        [angle, target, tint](float value) {
            *angle = value;
            // The sine's size over a full turn gives two pulses, peaking at 90 and 270 degrees and
            // ending on white. At 30 degrees k is 0.5, and a tint channel of 0.6 shows as 0.8.
            float k = std::min(1.0f, std::fabs(std::sin(value * platform::Mathf::Deg2Rad)));
            target->SetColor(
                {1 + (tint.r - 1) * k, 1 + (tint.g - 1) * k, 1 + (tint.b - 1) * k, 1 + (tint.a - 1) * k});
        },
        360.0f, 2.0f)
        ->SetTarget(image)
        .SetLink(platform::WeakRef<platform::RawImage>(image));
}

void RegionDataView::FillRegion(ClearMaskAnimation animation, Vector2 screenPosition) {
    switch (animation) {
        case ClearMaskAnimation::CircleClear: {
            if (circle_.running) return;
            circle_ = {};
            circle_.running = true;
            // Copied from the cached rect, so WorldRect has to be up to date before the reveal
            // starts.
            circle_.rect = WorldRect;
            circle_.center = BookSpace::ScreenToWorld(screenPosition);
            const platform::Rect& r = circle_.rect;
            float far = 0;
            for (Vector2 corner : {Vector2{r.xMin(), r.yMin()}, Vector2{r.xMin(), r.yMax()},
                                   Vector2{r.xMax(), r.yMax()}, Vector2{r.xMax(), r.yMin()}})
                far = std::max(far, Vector2::Distance(corner, {circle_.center.x, circle_.center.y}));
            // Reaches past the farthest corner, so the full circle covers the whole rect. From one
            // corner of a 30 by 40 rect the farthest is 50 away and the radius 55.
            circle_.radius = 1.1f * far;
            circle_.duration = TextureFillService::Instance().FillAnimationDuration();
            platform::FrameLoop* loop = platform::FrameLoop::Current();
            startFrame_ = loop ? loop->FrameCount() : -1;
            StepCircle();
            return;
        }
        case ClearMaskAnimation::None:
            SetMaskColor(Color::White());
            UpdateRegionTexture();
            return;
    }
}

void RegionDataView::Update() {
    platform::FrameLoop* loop = platform::FrameLoop::Current();
    // A reveal started this frame has had its first step.
    if (circle_.running && !(loop && loop->FrameCount() == startFrame_)) StepCircle();
}

void RegionDataView::StepCircle() {
    // The end is handled one step after the full circle was drawn, and IsFillAnimating stays true
    // until then. With a duration of 0.5 and frames of 0.2, progress runs 0.4, 0.8, 1, and the
    // fourth step starts the effect.
    if (circle_.reachedEnd) {
        circle_.running = false;
        StartCompleteEffect();
        return;
    }
    circle_.timer += FrameTime();
    float progress = circle_.duration > 0 ? std::clamp(circle_.timer / circle_.duration, 0.0f, 1.0f) : 1.0f;
    if (maskTexture_)
        TextureFillService::Instance().DrawCircle(*maskTexture_, maskBGColor_, Color::White(), circle_.rect,
                                                  circle_.center, circle_.radius * progress);
    UpdateRegionTexture();
    circle_.reachedEnd = progress >= 1.0f;
}

// Without completeFillRoutine, or when the region isn't full, the mask stays as the last step drew
// it.
void RegionDataView::StopFillRegionAnimation(bool completeFillRoutine) {
    if (!circle_.running) return;
    circle_ = {};
    if (completeFillRoutine && Colored()) {
        SetMaskColor(Color::White());
        // Shown whole at once, as an instant fill would, with its effect.
        UpdateRegionTexture();
        StartCompleteEffect();
    }
}

void RegionDataView::StartCompleteEffect() {
    if (transform().childCount() > 0) transform().GetChild(0)->gameObject().SetActive(true);
}

platform::Rect RegionDataView::GetWorldRect() const {
    return rect_ ? BookSpace::WorldRectOf(*rect_) : platform::Rect{};
}

void RegionDataView::ReleaseRenderTextures() {
    // Taken off the image first, so it isn't left showing a texture released here.
    if (image) image->SetPicture(nullptr);
    maskTexture_.reset();
    regionTexture_.reset();
    downscaleRegionTexture_.reset();
}

}  // namespace hw::minigames::coloring
