/*
 * Keeps a map from step index to live view and shifts it as the content scrolls. A scroll event or
 * ForceScroll works out a first and last step; EnsureRange then gives back the views outside that
 * range and asks the source for the missing ones. SetSource and RefreshWindow have to come first,
 * since nothing is laid out without a source or with a total of zero. The views are on loan from
 * the source, which gets them back through Release.
 */
#include "progression/trophy_road/RecycledList.h"

#include <algorithm>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "progression/TrophyRoadController.h"
#include "progression/trophy_road/TrophyRoadPointInfoView.h"
#include "progression/trophy_road/TrophyRoadPointView.h"
#include "progression/trophy_road/TrophyRoadPopupGeometry.h"

namespace hw::progression {

void RecycledList::Awake() {
    stride_ = itemHeight + spacing;
    if (scrollRect) {
        scrollListener_ = scrollRect->onValueChanged().AddListener([this](platform::Vector2) { OnScroll(); });
        listening_ = true;
    }
}

void RecycledList::OnDestroy() {
    // The flag records that Awake really added a listener, so an id that was never assigned is not
    // removed.
    if (listening_ && scrollRect) scrollRect->onValueChanged().RemoveListener(scrollListener_);
    listening_ = false;
}

void RecycledList::RefreshWindow(std::int32_t visibleCount, std::int32_t totalCount) {
    totalCount_ = std::max(totalCount, 0);
    // At least one visible step keeps the window from being empty: with 1, the range in OnScroll
    // is just the top step.
    visibleCount_ = std::max(visibleCount, 1);
}

void RecycledList::OnScroll() {
    if (totalCount_ < 1 || content == nullptr) return;
    const std::int32_t top = TrophyRoadPopupGeometry::TopIndex(
        content->sizeDelta().y, content->anchoredPosition().y, itemHeight, totalCount_);
    // The window reaches down from the top step. With 8 visible and top at 10 it covers 3 to 10;
    // with top at 2 the lower end is held at 0 and it covers 0 to 2.
    EnsureRange(std::max(top - visibleCount_ + 1, 0), top);
}

void RecycledList::ForceScroll(std::int32_t index) {
    if (totalCount_ < 1) return;
    std::int32_t first = 0;
    std::int32_t last = 0;
    TrophyRoadPopupGeometry::ForcedWindow(index, visibleCount_, totalCount_, first, last);
    EnsureRange(first, last);
}

void RecycledList::EnsureRange(std::int32_t first, std::int32_t last) {
    if (source_ == nullptr) return;
    // Indices are collected first because erasing from the map inside the loop over it would
    // invalidate the iterator in use. Releasing before taking also lets the source reuse the
    // returned views for the new steps.
    toRelease_.clear();
    for (const auto& [index, view] : live_)
        if (index < first || index > last) toRelease_.push_back(index);
    for (std::int32_t index : toRelease_) {
        Release(*live_[index], index);
        live_.erase(index);
    }
    for (std::int32_t index = first; index <= last; ++index) {
        // A step that stays in the window keeps its view untouched, so scrolling only sets up the
        // steps that enter.
        if (live_.contains(index)) continue;
        TrophyRoadPointView* view = source_->GetPointView(index);
        if (view == nullptr) continue;
        source_->SetupPointView(*view, index);
        SetViewPosition(*view, index);
        live_[index] = view;
    }
}

void RecycledList::Name(TrophyRoadPointView& view, const std::string& step) {
    view.gameObject().SetName("Point" + step);
    // A milestone has one card of its own and no premium one.
    if (TrophyRoadPointInfoView* free = view.FreeInfoView())
        free->gameObject().SetName((view.PremiumInfoView() ? "Free" : "Milestone") + step);
    if (TrophyRoadPointInfoView* premium = view.PremiumInfoView())
        premium->gameObject().SetName("Premium" + step);
}

// A view back in its pool gives its step's names up: the next view shown at that step takes them.
void RecycledList::Release(TrophyRoadPointView& view, std::int32_t index) {
    Name(view, "");
    source_->TakePointViewToPool(&view, index);
}

void RecycledList::SetViewPosition(TrophyRoadPointView& view, std::int32_t index) const {
    // Named after their step, so a tap or a test finds a point's cards by name.
    Name(view, std::to_string(index));
    // With a stride of 416, step 3 starts at 1248 and its centre, where the marker goes, is at
    // 1456.
    const float y = stride_ * static_cast<float>(index);
    if (auto* rect = view.GetComponent<platform::RectTransform>())
        rect->SetAnchoredPosition({0, y + stride_ / 2});
    // The cards sit on the same height as their marker, in their own columns.
    for (TrophyRoadPointInfoView* card : {view.FreeInfoView(), view.PremiumInfoView()})
        if (card)
            if (auto* rect = card->GetComponent<platform::RectTransform>())
                rect->SetAnchoredPosition({rect->anchoredPosition().x, y + stride_ / 2});
}

platform::Vector3 RecycledList::GetPointViewElementPosition(std::int32_t index) const {
    const float canvasHeight = canvas ? canvas->rect().height : 0;
    // Only the vertical target is computed; a missing canvas counts as height 0.
    return {0, TrophyRoadPopupGeometry::ScrollTargetForIndex(index, totalCount_, itemHeight, canvasHeight),
            0};
}

TrophyRoadPointView* RecycledList::TryGetElement(std::int32_t index) const {
    auto it = live_.find(index);
    return it == live_.end() ? nullptr : it->second;
}

TrophyRoadPointView* RecycledList::TryGetCurrentPointView(
    const std::vector<core::TrophyRoadRewardItem>& catalogue) const {
    std::int32_t score = 0;
    if (getCurrentTrophyScore_)
        score = getCurrentTrophyScore_();
    else if (const TrophyRoadController* road = TrophyRoadController::Instance())
        score = road->CurrentTrophyScore();
    std::int32_t reached = -1;
    // The last entry whose threshold is met wins, which is the highest one only if the catalogue
    // is in ascending order. With thresholds 100, 200 and 300, a score of 250 gives index 1. The
    // result is null when nothing is reached or that step is outside the window.
    for (std::size_t i = 0; i < catalogue.size(); ++i)
        if (score >= catalogue[i].scoreCountToUnlock) reached = static_cast<std::int32_t>(i);
    return reached < 0 ? nullptr : TryGetElement(reached);
}

void RecycledList::ReleaseAllLiveToPool() {
    if (source_)
        for (const auto& [index, view] : live_) Release(*view, index);
    // Release does not touch the map, so the loop above can walk it and the entries are dropped
    // together here.
    live_.clear();
}

}  // namespace hw::progression
