#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/progression/TrophyRoadRewardItem.h"

namespace hw::progression {

// The trophy-road popup's arithmetic: where the score sits on the slider, which point a scroll position
// shows and which point the popup turns to. Pure functions over the catalogue, so the popup, its list
// and the tests share one version.
struct TrophyRoadPopupGeometry {
    using Catalogue = std::vector<core::TrophyRoadRewardItem>;
    using IsClaimed = std::function<bool(std::int32_t stepIndex)>;

    // The slider length of a score: half a step for the first point, a step for every later one, and a
    // milestone's half size taken off the segment that leads to it or leaves it.
    static float SliderPosition(const Catalogue& catalogue, std::int32_t score, float sliderSpaceSize,
                                float milestoneSize);
    // The content's scroll position that shows point i of t, rows of itemHeight on a canvas that high.
    static float ScrollTargetForIndex(std::int32_t i, std::int32_t t, float itemHeight, float canvasHeight);
    // The point at the top of the window for a scroll position (halves to the even row).
    static std::int32_t TopIndex(float contentHeight, float anchoredY, float itemHeight, std::int32_t t);
    // The scroll position that brings a height d (below the content's top) into view.
    static float ScrollTargetForDepth(float depth, float visibleHeight, float contentHeight);
    // The window [first, last] of v views that ends at index i, within t points.
    static void ForcedWindow(std::int32_t i, std::int32_t v, std::int32_t t, std::int32_t& first,
                             std::int32_t& last);
    // The first milestone whose free reward is unclaimed, else the last step.
    static std::int32_t MilestoneFocusIndex(const Catalogue& catalogue, const IsClaimed& freeClaimed);
    // The first reached common point with an unclaimed free reward (or premium, when owned); -1 for none.
    static std::int32_t FirstUnclaimedRewardIndex(const Catalogue& catalogue, std::int32_t score,
                                                  const IsClaimed& freeClaimed,
                                                  const IsClaimed& premiumClaimed, bool premiumOwned);
    // The first point whose threshold is at least the score, else the last step.
    static std::int32_t FirstPointAtOrAbove(const Catalogue& catalogue, std::int32_t score);
    // The first point whose threshold is above the score, else the last step.
    static std::int32_t FirstPointAbove(const Catalogue& catalogue, std::int32_t score);
};

}  // namespace hw::progression
