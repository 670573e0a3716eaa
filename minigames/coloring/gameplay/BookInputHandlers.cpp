/*
 * Turns taps and drags on the painting into fills. A tap goes straight to the view, while a drag
 * is cut into brush rectangles that OnDrag hands to a modifier and Update later draws into the
 * region masks. The modifier decides how long stamps live and which regions they reach, filtered
 * by the view's current fill colour. View events clear it when the colour changes or the book is
 * completed.
 */
#include "minigames/coloring/gameplay/BookInputHandlers.h"

#include <algorithm>
#include <cmath>

#include "minigames/coloring/data/IRegionData.h"
#include "minigames/coloring/gameplay/ColoringBookView.h"
#include "minigames/coloring/gameplay/RegionDataView.h"
#include "minigames/coloring/services/TextureDrawService.h"
#include "minigames/coloring/tools/ColoringBookTools.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/ui/PointerEventData.h"

namespace hw::minigames::coloring {

using platform::Rect;
using platform::Vector2;

namespace {

// A region without data matches no colour.
bool OfColour(const RegionDataView& region, platform::Color color) {
    return region.RegionData() && ColoringBookTools::Compare(region.RegionData()->MainColor(), color, 0.01f);
}

// The distinct regions of the view's colour that any of the rectangles overlaps, in the view's order.
void CollectRegions(const ColoringBookView& view, const std::vector<Rect>& rects,
                    std::vector<RegionDataView*>& out) {
    // One region can lie under several stamps, so the search below keeps it from being listed and
    // drawn twice.
    out.clear();
    for (const Rect& rect : rects)
        for (RegionDataView* region : view.RegionsOverlappingRect(rect))
            if (OfColour(*region, view.FillColor()) && std::find(out.begin(), out.end(), region) == out.end())
                out.push_back(region);
}

}  // namespace

// --- modifiers ------------------------------------------------------------------------------------------

void DefaultDragPointsModifier::UpdateAffectingRegions(const ColoringBookView& view) {
    CollectRegions(view, rects_, affectedRegions_);
}

std::vector<Rect> TrailingDragPointsModifier::Rects() const {
    std::vector<Rect> out;
    out.reserve(rects_.size());
    for (const RectWithTime& r : rects_) out.push_back(r.rect);
    return out;
}

void TrailingDragPointsModifier::AddRects(const std::vector<Rect>& rects) {
    // With 18 stamps alive, 5 new ones and a limit of 20, the three oldest are dropped.
    for (const Rect& r : rects) rects_.push_back({r, 0});
    while (static_cast<int>(rects_.size()) > maxPointsAlive) rects_.erase(rects_.begin());
}

void TrailingDragPointsModifier::UpdateRects(float dt) {
    // Set before the expiry below, so the frame that removes the last stamp still reports an
    // update.
    haveUpdates_ = !rects_.empty();
    for (RectWithTime& r : rects_) {
        r.time += dt;
        // The centre is read before the size changes so the stamp widens evenly: at speed 0.2 and
        // dt 0.5, a width of 10 becomes 11 and x moves left by 0.5.
        Vector2 c = r.rect.center();
        float k = 1 + pointsGrowSpeed * dt;
        r.rect.width *= k;
        r.rect.height *= k;
        r.rect.x = c.x - r.rect.width * 0.5f;
        r.rect.y = c.y - r.rect.height * 0.5f;
    }
    std::erase_if(rects_, [this](const RectWithTime& r) { return r.time > maxPointLifetime; });
}

void TrailingDragPointsModifier::UpdateAffectingRegions(const ColoringBookView& view) {
    CollectRegions(view, Rects(), affectedRegions_);
}

// --- click ----------------------------------------------------------------------------------------------

void ColoringBookViewClickHandler::Awake() {
    view_ = GetComponent<ColoringBookView>();
}

void ColoringBookViewClickHandler::OnPointerClick(platform::PointerEventData& eventData) {
    if (!isActiveAndEnabled() || !view_) return;
    if (view_->ColoringStyle() != ColoringBookView::RegionColoringStyle::FreeDrawing)
        view_->CheckClickAtScreenPoint(eventData.position);
}

// --- drag -----------------------------------------------------------------------------------------------

void ColoringBookViewDragHandler::Awake() {
    view_ = GetComponent<ColoringBookView>();
    if (!view_) return;
    // The returned ids are kept so OnDestroy can remove these callbacks, which capture this.
    dataSet_ = view_->OnDataSet.Add([this] { complete_ = false; });
    percent_ = view_->OnCompletePercentUpdated.Add([this](float p) {
        // Can run in the middle of Update's drawing loop, which checks complete_ after each
        // region.
        if (p == 1.0f && !complete_) {
            complete_ = true;
            if (modifier_) modifier_->Clear();
        }
    });
    // Regions are chosen by the current colour, so trailing stamps left from the old colour would
    // spread into regions of the new one.
    color_ = view_->FillColorUpdated.Add([this](platform::Color) {
        if (modifier_) modifier_->Clear();
    });
}

void ColoringBookViewDragHandler::OnDestroy() {
    if (!view_ || view_->IsBeingDestroyed()) return;
    view_->OnDataSet.Remove(dataSet_);
    view_->OnCompletePercentUpdated.Remove(percent_);
    view_->FillColorUpdated.Remove(color_);
}

// A trailing modifier on the same object wins; otherwise the handler owns a default one. OnDrag
// calls this too, so a drag does not depend on Start having run.
void ColoringBookViewDragHandler::EnsureModifier() {
    if (modifier_) return;
    if (auto* trailing = GetComponent<TrailingDragPointsModifier>()) {
        modifier_ = trailing;
        return;
    }
    ownModifier_ = std::make_unique<DefaultDragPointsModifier>();
    modifier_ = ownModifier_.get();
}

void ColoringBookViewDragHandler::Start() {
    EnsureModifier();
}

void ColoringBookViewDragHandler::OnDisable() {
    if (modifier_) modifier_->Clear();
}

void ColoringBookViewDragHandler::OnPointerDown(platform::PointerEventData& eventData) {
    lastPos_ = eventData.position;
}

void ColoringBookViewDragHandler::OnDrag(platform::PointerEventData& eventData) {
    if (!isActiveAndEnabled() || !view_ || !view_->HasFillColor()) return;
    EnsureModifier();
    // The spacing follows the zoom: step 18 at scale 2 gives 36 pixels.
    const float d = view_->ScaleValue() * step;
    // lastPos_ stays put on a short move, so small moves add up until they reach the spacing.
    if (Vector2::Distance(lastPos_, eventData.position) < d) return;
    const Vector2 delta = eventData.delta, from = eventData.position - delta;
    const float length = delta.Magnitude();
    std::vector<Vector2> points;
    // A length of 40 with spacing 18 stamps at 0, 18 and 36. The s == 0 test gives a zero-length
    // move one stamp, and the break below prevents an endless loop when the spacing is not
    // positive.
    for (float s = 0; s == 0 || s < length; s += d) {
        float k = length > 0 ? std::clamp(s / length, 0.0f, 1.0f) : 0.0f;
        points.push_back(from + delta * k);
        if (d <= 0) break;
    }
    std::vector<Rect> rects =
        TextureDrawService::Instance().BrushRectAtPositions(points, view_->ScaleValue());
    std::vector<Rect> kept;
    for (const Rect& rect : rects) {
        for (RegionDataView* region : view_->RegionsOverlappingRect(rect)) {
            if (OfColour(*region, view_->FillColor())) {
                kept.push_back(rect);
                // One matching region is enough; going on would add the same stamp again.
                break;
            }
        }
    }
    modifier_->AddRects(kept);
    lastPos_ = eventData.position;
}

void ColoringBookViewDragHandler::Update() {
    if (!view_ || !modifier_ || modifier_->Rects().empty()) return;
    platform::FrameLoop* loop = platform::FrameLoop::Current();
    // Without a frame loop the time step is 0, so stamps neither age nor grow.
    modifier_->UpdateRects(loop ? loop->DeltaTime() : 0);
    modifier_->UpdateAffectingRegions(*view_);
    // The default modifier keeps its rectangles after Use, so this flag is what stops it from
    // drawing them again every frame. The trailing one raises it again in UpdateRects, which
    // therefore has to run first.
    if (!modifier_->HaveUpdates()) return;
    std::vector<Rect> rects = modifier_->Rects();
    // A copy: the last fill clears the modifier.
    std::vector<RegionDataView*> regions = modifier_->AffectedRegions();
    for (RegionDataView* region : regions) {
        if (!region->MaskTexture()) continue;
        TextureDrawService::Instance().DrawBrush(*region->MaskTexture(), brushColor, rects,
                                                 region->WorldRect);
        // The texture is refreshed from the new mask before its filled pixels are counted; the
        // count may report completion.
        region->UpdateRegionTexture();
        region->UpdateFilledPixelsFromRegionTexture();
        if (complete_) break;
    }
    modifier_->Use();
}

}  // namespace hw::minigames::coloring
