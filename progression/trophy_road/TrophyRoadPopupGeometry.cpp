/*
 * Turns scores, scroll offsets and claim flags into slider lengths, scroll targets and point
 * indices, keeping no state between calls. The score searches walk the catalogue from the front
 * and stop at the first threshold that decides, so they rely on thresholds in ascending order.
 * Out-of-range results are clamped, and an empty catalogue gives 0 as a length and -1 as an index.
 */
#include "progression/trophy_road/TrophyRoadPopupGeometry.h"

#include <algorithm>
#include <cmath>

namespace hw::progression {

namespace {

using core::TrophyRoadGoalType;

bool IsMilestone(const core::TrophyRoadRewardItem& item) {
    return item.goalType == TrophyRoadGoalType::Milestone;
}

// The cast comes before the subtraction, so an empty catalogue gives -1 instead of wrapping an
// unsigned size.
std::int32_t LastStep(const TrophyRoadPopupGeometry::Catalogue& catalogue) {
    return static_cast<std::int32_t>(catalogue.size()) - 1;
}

}  // namespace

// With steps of 340, plain points at 10 and 30 and a score of 20, the first point adds 170 and
// half of the next step adds 170, giving 340. If the second point is a milestone of size 340, its
// segment shrinks to 170 and the result is 255.
float TrophyRoadPopupGeometry::SliderPosition(const Catalogue& catalogue, std::int32_t score,
                                              float sliderSpaceSize, float milestoneSize) {
    if (catalogue.empty()) return 0;
    float sum = 0;
    std::size_t n = 0;
    for (; n < catalogue.size(); ++n) {
        if (score < catalogue[n].scoreCountToUnlock) break;
        sum += n == 0 ? sliderSpaceSize / 2 : sliderSpaceSize;
    }
    if (n == catalogue.size()) return sum;
    const float h = milestoneSize / 2;
    const double below = n == 0 ? 0.0 : catalogue[n - 1].scoreCountToUnlock;
    const double span = catalogue[n].scoreCountToUnlock - below;
    // A zero span cannot happen for a point not yet reached (score < threshold ≤ below would be reached).
    const auto frac = static_cast<float>(span > 0 ? (score - below) / span : 0.0);
    // Leaving a milestone starts half its size further on, so the length jumps over the marker's
    // upper half when its threshold is reached.
    if (n > 0 && IsMilestone(catalogue[n - 1])) return h + sum + (sliderSpaceSize - h) * frac;
    if (IsMilestone(catalogue[n])) return sum + (sliderSpaceSize - h) * frac;
    return sum + (n == 0 ? sliderSpaceSize / 2 : sliderSpaceSize) * frac;
}

float TrophyRoadPopupGeometry::ScrollTargetForIndex(std::int32_t i, std::int32_t t, float itemHeight,
                                                    float canvasHeight) {
    // std::clamp needs its lower bound no higher than its upper one, hence the guard against a
    // negative t.
    const std::int32_t clamped = std::clamp(i, 0, std::max(t, 0));
    const float y =
        itemHeight * static_cast<float>(t) - itemHeight * static_cast<float>(clamped) - canvasHeight / 2;
    // Rows count from the bottom, so a higher i gives a smaller offset: with t 10, rows of 340 and
    // a canvas of 1380, i 4 gives 3400 - 1360 - 690 = 1350, within a top of 2720.
    const float top = std::max(itemHeight * static_cast<float>(t) + 700 - canvasHeight, 0.0f);
    return std::clamp(y, 0.0f, top);
}

std::int32_t TrophyRoadPopupGeometry::TopIndex(float contentHeight, float anchoredY, float itemHeight,
                                               std::int32_t t) {
    if (t < 1 || itemHeight <= 0) return 0;
    const double r = (contentHeight - anchoredY - 700 + itemHeight / 2) / itemHeight;
    // Banker's rounding: the default rounding mode of nearbyint.
    const auto rounded = static_cast<std::int64_t>(std::nearbyint(r));
    // Clamping in 64 bits comes before the narrowing, so a far-off scroll position still lands on
    // a valid row.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(rounded, 0, t - 1));
}

float TrophyRoadPopupGeometry::ScrollTargetForDepth(float depth, float visibleHeight, float contentHeight) {
    // Only the size of the depth counts, so a negative y works too: -3000 with 1380 visible gives
    // 2420.
    const float target = std::fabs(depth) - visibleHeight + 800;
    return std::clamp(target, 0.0f, std::max(contentHeight - visibleHeight, 0.0f));
}

void TrophyRoadPopupGeometry::ForcedWindow(std::int32_t i, std::int32_t v, std::int32_t t,
                                           std::int32_t& first, std::int32_t& last) {
    // With v 5 and t 10, i 7 gives [3, 7] and i 1 gives [0, 4], a full window. With t 0, last is
    // -1 and below first, which marks an empty window.
    last = std::min(std::max(i, v - 1), t - 1);
    first = std::max(last - v + 1, 0);
}

std::int32_t TrophyRoadPopupGeometry::MilestoneFocusIndex(const Catalogue& catalogue,
                                                          const IsClaimed& freeClaimed) {
    for (std::size_t i = 0; i < catalogue.size(); ++i)
        if (IsMilestone(catalogue[i]) && !freeClaimed(static_cast<std::int32_t>(i)))
            return static_cast<std::int32_t>(i);
    return LastStep(catalogue);
}

std::int32_t TrophyRoadPopupGeometry::FirstUnclaimedRewardIndex(const Catalogue& catalogue,
                                                                std::int32_t score,
                                                                const IsClaimed& freeClaimed,
                                                                const IsClaimed& premiumClaimed,
                                                                bool premiumOwned) {
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        // Milestones are skipped before the threshold test, so they neither match nor end the
        // search.
        if (IsMilestone(catalogue[i])) continue;
        if (catalogue[i].scoreCountToUnlock > score) break;
        const auto index = static_cast<std::int32_t>(i);
        if (!freeClaimed(index) || (premiumOwned && !premiumClaimed(index))) return index;
    }
    return -1;
}

std::int32_t TrophyRoadPopupGeometry::FirstPointAtOrAbove(const Catalogue& catalogue, std::int32_t score) {
    for (std::size_t i = 0; i < catalogue.size(); ++i)
        if (catalogue[i].scoreCountToUnlock >= score) return static_cast<std::int32_t>(i);
    return LastStep(catalogue);
}

// Differs from FirstPointAtOrAbove only on an exact hit: for 10, 20, 30 and a score of 20 this
// gives 2, the other 1.
std::int32_t TrophyRoadPopupGeometry::FirstPointAbove(const Catalogue& catalogue, std::int32_t score) {
    for (std::size_t i = 0; i < catalogue.size(); ++i)
        if (catalogue[i].scoreCountToUnlock > score) return static_cast<std::int32_t>(i);
    return LastStep(catalogue);
}

}  // namespace hw::progression
