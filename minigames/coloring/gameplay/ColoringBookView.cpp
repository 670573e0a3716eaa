/*
 * Builds one region view per region of a book and keeps the state that depends on them current.
 * LoadColoringBook reuses the views of an earlier book, gives each its region data and then raises
 * OnDataSet, so listeners find the size and the regions in place. A tap goes through
 * CheckClickAtScreenPoint to the regions' TryColor, and the regions report back through events
 * that update the filled share and announce finished colours. Update runs the idle hint and polls
 * the transform so that world rects follow zoom and pan. The book is held by raw pointer and
 * called in OnDestroy, so it must outlive the view.
 */
#include "minigames/coloring/gameplay/ColoringBookView.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "minigames/coloring/data/IColoringBookData.h"
#include "minigames/coloring/data/IRegionData.h"
#include "minigames/coloring/gameplay/BookInputHandlers.h"
#include "minigames/coloring/gameplay/CompleteEffect.h"
#include "minigames/coloring/overlays/GameplayOverlay.h"
#include "minigames/coloring/tools/ColoringBookTools.h"
#include "minigames/shell/RandomOrder.h"
#include "platform/engine/Audio.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Texture2D.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/TextFormat.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"

namespace hw::minigames::coloring {

using platform::Color;
using platform::Vector2;

void ColoringBookView::Awake() {
    rect_ = dynamic_cast<platform::RectTransform*>(&transform());
    dragHandler_ = GetComponent<ColoringBookViewDragHandler>();
    clickHandler_ = GetComponent<ColoringBookViewClickHandler>();
    _gameplayManager = gameObject().GetComponentInParent<GameplayOverlay>(true);
}

void ColoringBookView::OnDestroy() {
    ReleaseCurrentColoringBookAssets();
}

bool ColoringBookView::HasFillColor() const {
    const Color& c = fillColor_;
    // A colour counts as chosen unless all four channels are about zero. Alpha is included, so
    // opaque black (0, 0, 0, 1) sums to 1 and is a valid choice.
    return c.r * c.r + c.g * c.g + c.b * c.b + c.a * c.a >= 1e-10f;
}

void ColoringBookView::SetFillColor(Color color) {
    fillColor_ = color;
    idleTimer_ = 0;
    FillColorUpdated.Invoke(color);
}

void ColoringBookView::LoadColoringBook(IColoringBookData& book) {
    auto started = std::chrono::steady_clock::now();
    if (!background) {
        platform::Log::Warning("No texture target assigned.");
        return;
    }
    // The choice made for the previous book is dropped, and FillColorUpdated listeners hear of it
    // before the new data is in place.
    SetFillColor(Color::Clear());
    coloringBookData_ = &book;
    const auto& picture = book.Texture();
    background->SetPicture(picture);
    size_ = picture ? Vector2{static_cast<float>(picture->width()), static_cast<float>(picture->height())}
                    : Vector2{};
    if (rect_) rect_->SetSizeDelta(size_);
    if (overrideRegionTextureRenderMaterial)
        regionTextureRenderMaterial_ = *overrideRegionTextureRenderMaterial;
    else if (book.GetColoringStyle() == ColoringStyle::RemoveRegion)
        regionTextureRenderMaterial_ = {"Shaders/ColoringBook-Deduct Mask", true};
    else
        regionTextureRenderMaterial_ = {"Shaders/ColoringBook-Default", false};
    EnableCorrectInputHandler();

    std::vector<const IRegionData*> regions = book.Regions();
    // Surplus views go from the front and the rest are reused: with 5 views and 3 regions the
    // first two are destroyed, and the old third view serves region 0.
    while (regionWidgets_.size() > regions.size()) {
        platform::GameObject::DestroyImmediate(&regionWidgets_.front()->gameObject());
        regionWidgets_.erase(regionWidgets_.begin());
    }
    for (std::size_t i = 0; i < regions.size(); ++i) {
        const IRegionData& region = *regions[i];
        if (i >= regionWidgets_.size()) {
            platform::GameObject* made = regionViewTemplate.Instantiate(&transform());
            RegionDataView* view = made ? made->GetComponent<RegionDataView>() : nullptr;
            if (!view) {
                if (made) platform::GameObject::DestroyImmediate(made);
                platform::Log::Error("[ColoringBookView] The region view template has no RegionDataView.");
                return;
            }
            // Listeners are attached only when a view is made. Attaching them again on reuse would
            // handle each event twice.
            view->OnFilledPixelCountUpdated.Add([this](RegionDataView&) { OnRegionFilledPixelsUpdated(); });
            view->OnColored.Add([this](RegionDataView& r) { OnRegionColored(r); });
            regionWidgets_.push_back(view);
        }
        RegionDataView& view = *regionWidgets_[i];
        view.SetFillColor(book.GetColoringStyle() == ColoringStyle::RemoveRegion ? Color::White()
                                                                                 : region.MainColor());
        view.SetRegionData(region);
        if (region.Texture())
            view.gameObject().SetName(region.Texture()->name());  // found by its region's name
        // A view used for an earlier book keeps no effect of that book.
        for (CompleteEffect* old : view.gameObject().GetComponentsInChildren<CompleteEffect>(true))
            platform::GameObject::DestroyImmediate(&old->gameObject());
        if (platform::GameObject* effect = _completeEffect.Instantiate(&view.transform())) {
            effect->transform().SetSiblingIndex(0);
            if (auto* complete = effect->GetComponent<CompleteEffect>()) {
                const auto& shape = region.Texture();
                complete->Init(shape ? shape->name() : std::string(),
                               {region.TextureSize().x * 0.5f, region.TextureSize().y * 0.5f, 0},
                               region.MainColor(), region.PixelCount());
            }
            effect->SetActive(false);
        }
    }
    totalPixelCount_ = 0;
    for (RegionDataView* view : regionWidgets_) totalPixelCount_ += view->MaxPixelCount;
    completePercent_ = 0;
    // Listeners may rescale and move the view here, as the panel's Fit does, so the world rects
    // and the reference scale are taken only afterwards. The scale left by them then counts as
    // 1.0.
    OnDataSet.Invoke();
    UpdateRegionsWorldRect();
    ViewScaleUpdated.Invoke(1.0f);
    originalScale_ = previousScale_ = transform().lossyScale().x;
    previousPosition_ = transform().position();
    auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started)
            .count();
    platform::Log::Info(platform::Format("Coloring book initialize time: {0}ms", static_cast<long long>(ms)));
}

void ColoringBookView::CheckClickAtScreenPoint(Vector2 p) {
    // A tap without a chosen colour only brings up the warning and leaves the idle timer alone.
    if (!HasFillColor()) {
        if (_gameplayManager) _gameplayManager->DisplayWarning();
        return;
    }
    if (!rect_ || !coloringBookData_ || !coloringBookData_->Texture()) return;
    Vector2 local = rect_->ScreenPointToLocalPoint(p);
    platform::Rect r = rect_->rect();
    // The tap becomes a share of the rect, then a picture pixel: local x 250 in a rect from -500
    // to 500 gives u 0.75, which is x 1536 in a picture 2048 wide. A rect with no width or height
    // gives 0 instead of a division by zero.
    float u = r.width != 0 ? std::clamp((local.x - r.xMin()) / r.width, 0.0f, 1.0f) : 0.0f;
    float v = r.height != 0 ? std::clamp((local.y - r.yMin()) / r.height, 0.0f, 1.0f) : 0.0f;
    idleTimer_ = 0;
    const auto& picture = *coloringBookData_->Texture();
    int x = static_cast<int>(std::floor(u * static_cast<float>(picture.width())));
    int y = static_cast<int>(std::floor(v * static_cast<float>(picture.height())));
    // A right colour wins over a wrong one under the same point (grown regions overlap at their borders):
    // the wrong feedback is given only when no region there took the tap.
    std::vector<RegionDataView*> refused;
    for (RegionDataView* region : regionWidgets_) {
        const IRegionData* data = region->RegionData();
        if (!data || !data->Texture()) continue;
        platform::Vector2Int at = data->Location(), size = data->TextureSize();
        // The bounding box is a cheap rejection before the pixel test, which needs the point
        // relative to the region's own corner.
        if (x < at.x || x > at.x + size.x || y < at.y || y > at.y + size.y) continue;
        if (!ColoringBookTools::TextureHavePixelAt(*data->Texture(), {x - at.x, y - at.y})) continue;
        if (regionColoringStyle_ == RegionColoringStyle::CircleFillAnimation)
            region->TryColor(fillColor_, RegionDataView::ClearMaskAnimation::CircleClear, p);
        else if (regionColoringStyle_ == RegionColoringStyle::None)
            region->TryColor(fillColor_, RegionDataView::ClearMaskAnimation::None, p);
        // The first region that reports itself coloured ends the search, whether this tap or an
        // earlier one coloured it, and drops any refusals gathered so far.
        if (region->Colored()) return;
        refused.push_back(region);
    }
    for (RegionDataView* region : refused) WrongFeedback(*region);
}

void ColoringBookView::WrongFeedback(RegionDataView& region) {
    if (_gameplayManager) _gameplayManager->DisplayWrong();
    if (_source && _wrongSound) _source->PlayOneShot(_wrongSound);
    region.Flash(_wrongColor);
}

void ColoringBookView::SetInputHandlerState(bool enabled) {
    if (!enabled) {
        if (dragHandler_) dragHandler_->SetEnabled(false);
        if (clickHandler_) clickHandler_->SetEnabled(false);
        return;
    }
    EnableCorrectInputHandler();
}

void ColoringBookView::EnableCorrectInputHandler() {
    // Exactly one kind of input is on: dragging for FreeDrawing, clicking for the other styles.
    // Calling this also undoes SetInputHandlerState(false).
    bool drawing = regionColoringStyle_ == RegionColoringStyle::FreeDrawing;
    if (dragHandler_) dragHandler_->SetEnabled(drawing);
    if (clickHandler_) clickHandler_->SetEnabled(!drawing);
}

void ColoringBookView::UpdateRegionColoringStyle(RegionColoringStyle style) {
    regionColoringStyle_ = style;
    EnableCorrectInputHandler();
}

std::vector<RegionDataView*> ColoringBookView::RegionsOverlappingRect(platform::Rect rect) const {
    std::vector<RegionDataView*> out;
    for (RegionDataView* region : regionWidgets_) {
        // The rects are the cached ones, so the answer is only as recent as the last
        // UpdateRegionsWorldRect.
        const platform::Rect& w = region->WorldRect;
        if (w.xMin() < rect.xMax() && w.xMax() > rect.xMin() && w.yMin() < rect.yMax() &&
            w.yMax() > rect.yMin())
            out.push_back(region);
    }
    return out;
}

void ColoringBookView::StopColoringBookUpdates() {
    for (RegionDataView* region : regionWidgets_) region->StopFillRegionAnimation(true);
    if (dragHandler_) dragHandler_->SetEnabled(false);
}

void ColoringBookView::ReleaseCurrentColoringBookAssets() {
    if (coloringBookData_) coloringBookData_->ReleaseAssets();
}

void ColoringBookView::ViewScaleUpdate(float value) {
    UpdateRegionsWorldRect();
    ViewScaleUpdated.Invoke(value);
}

void ColoringBookView::UpdateRegionsWorldRect() {
    for (RegionDataView* region : regionWidgets_) region->UpdateWorldRect();
}

void ColoringBookView::HiglightSegment() {
    // A copy is shuffled because the order of regionWidgets_ decides which region a tap tries
    // first.
    std::vector<RegionDataView*> order = regionWidgets_;
    ShuffleByKeys(order);
    for (RegionDataView* region : order)
        if (region->CheckRegionColor(fillColor_)) return;
}

void ColoringBookView::Update() {
    platform::FrameLoop* loop = platform::FrameLoop::Current();
    float dt = loop ? loop->DeltaTime() : 0;
    // Idle time builds up only while a colour is chosen, since the hint needs one to look for.
    if (HasFillColor()) {
        idleTimer_ += dt;
        if (idleTimer_ > _idleLimit) {
            idleTimer_ = 0;
            HiglightSegment();
        }
    }
    followTime_ += dt;
    // Whole steps are taken out and the remainder is kept for the next frame: 0.05 s runs
    // FollowView twice and leaves about 0.01 s.
    while (followTime_ >= kFollowStep) {
        followTime_ -= kFollowStep;
        FollowView();
    }
}

void ColoringBookView::FollowView() {
    if (!coloringBookData_) return;
    float scale = transform().lossyScale().x;
    bool scaled = scale != previousScale_;
    if (scaled) {
        previousScale_ = scale;
        UpdateRegionsWorldRect();
        // Listeners get the scale relative to the one at load: 0.5 then and 1.0 now sends 2.0.
        ViewScaleUpdated.Invoke(originalScale_ != 0 ? scale / originalScale_ : 1.0f);
    }
    platform::Vector3 position = transform().position();
    // The limit is on the squared distance, so moves under 0.00001 are skipped. previousPosition_
    // stays put meanwhile, so a slow drift adds up until it passes the limit.
    if ((position - previousPosition_).SqrMagnitude() >= 1e-10f) {
        previousPosition_ = position;
        // A change of scale has already refreshed the rects in this step.
        if (!scaled) UpdateRegionsWorldRect();
    }
}

void ColoringBookView::OnRegionFilledPixelsUpdated() {
    // The sum is taken afresh over all regions, so repeated notices cannot count pixels twice: 300
    // filled of 1200 gives 0.25. An empty book gives 0.
    long long filled = 0;
    for (RegionDataView* region : regionWidgets_) filled += region->FilledPixelsCount;
    completePercent_ =
        totalPixelCount_ > 0 ? static_cast<float>(filled) / static_cast<float>(totalPixelCount_) : 0.0f;
    OnCompletePercentUpdated.Invoke(completePercent_);
}

void ColoringBookView::OnRegionColored(RegionDataView& colored) {
    RegionColored.Invoke(colored);
    Color main = colored.RegionData() ? colored.RegionData()->MainColor() : Color::Clear();
    // Any uncoloured region whose main colour is within 0.01 ends the check, so with three regions
    // of one colour OnColorFilled comes when the last of them is coloured.
    for (RegionDataView* region : regionWidgets_) {
        const IRegionData* data = region->RegionData();
        if (data && ColoringBookTools::Compare(data->MainColor(), main, 0.01f) && !region->Colored()) return;
    }
    OnColorFilled.Invoke(main);
}

}  // namespace hw::minigames::coloring
