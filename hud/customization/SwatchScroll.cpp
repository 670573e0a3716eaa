/*
 * Finds the swatch at the viewport's middle, works out where the content must move to centre one,
 * and tweens it there. The four functions before Glide are plain arithmetic on positions the
 * caller passes in and keep no state. Glide takes such a target and drives one axis, and its owner
 * tag is what lets a later call replace a running glide.
 */
#include "hud/customization/SwatchScroll.h"

#include <cmath>
#include <utility>

#include "platform/engine/TweenManager.h"
#include "platform/engine/WeakRef.h"
#include "platform/ui/RectTransform.h"

namespace hw::hud::SwatchScroll {

namespace {
constexpr float kSkinLead = 25.0f;
constexpr float kColourMiddleBand = 40.0f;
constexpr float kColourGlideOffset = 10.0f;
}  // namespace

int NearestSkinSwatch(const std::vector<float>& anchoredX, float contentX, float viewportWidth) {
    int nearest = -1;
    float best = 0;
    for (std::size_t i = 0; i < anchoredX.size(); ++i) {
        // With a 400-wide viewport and contentX -100, a swatch at 275 gives 275 - 100 + 25 - 200 =
        // 0, exactly the middle.
        const float distance = std::fabs(anchoredX[i] + contentX + kSkinLead - viewportWidth / 2);
        if (nearest < 0 || distance < best) {
            nearest = static_cast<int>(i);
            best = distance;
        }
    }
    return nearest;
}

float SkinGlideTarget(float previousX, float newX, float viewportWidth) {
    // From 100 to 300 in a 400-wide viewport: 200 - 300 + 25 = -75; from 500 to 300 it is -125.
    return viewportWidth / 2 - newX + (previousX > newX ? -kSkinLead : kSkinLead);
}

int MiddleColourSwatch(const std::vector<float>& anchoredY, float contentY, float viewportCenter) {
    // Index order decides, not distance: if two swatches fall inside the band, the earlier one is
    // returned.
    for (std::size_t i = 0; i < anchoredY.size(); ++i)
        if (std::fabs(viewportCenter + anchoredY[i] + contentY) < kColourMiddleBand)
            return static_cast<int>(i);
    return -1;
}

float ColourGlideTarget(float rememberedY, float newY, float viewportHeight) {
    const float offset = rememberedY < std::fabs(newY) ? -kColourGlideOffset : kColourGlideOffset;
    // rememberedY 100, newY -300 and height 400 give 300 - 200 - 10 = 90.
    return std::fabs(newY) - viewportHeight / 2 + offset;
}

void Glide(platform::RectTransform& content, int axis, float target, const void* owner,
           std::function<void()> onArrived, std::function<void()> onEnded) {
    // Must come before the new tween is made and tagged, or this call would stop that one too.
    platform::TweenManager::KillAll(owner);
    platform::RectTransform* rect = &content;
    auto tween = platform::TweenManager::To<float>(
        [rect, axis] { return axis == 0 ? rect->anchoredPosition().x : rect->anchoredPosition().y; },
        [rect, axis](float value) {
            // Read afresh on each update so that the other axis keeps whatever value it has by
            // then.
            platform::Vector2 position = rect->anchoredPosition();
            (axis == 0 ? position.x : position.y) = value;
            rect->SetAnchoredPosition(position);
        },
        target, kGlideSeconds);
    tween->SetTarget(owner).SetLink(platform::WeakRef<platform::RectTransform>(rect));
    if (onArrived) tween->OnComplete(std::move(onArrived));
    if (onEnded) tween->OnKill(std::move(onEnded));
}

}  // namespace hw::hud::SwatchScroll
