#pragma once

#include <functional>
#include <vector>

namespace hw::platform {
class RectTransform;
}

namespace hw::hud::SwatchScroll {

// A scroll change smaller than this (in the strip's own measure) is a finger at rest, not a choice.
constexpr float kMinScrollChange = 0.05f;
constexpr float kGlideSeconds = 0.2f;

// The skin strip (horizontal): the swatch nearest the viewport's middle, allowing for the strip's
// 25-unit lead; the first one wins a tie. -1 without swatches.
int NearestSkinSwatch(const std::vector<float>& anchoredX, float contentX, float viewportWidth);
// Where the skin strip's content glides to bring the swatch at newX to the middle, overshooting by 25
// in the direction it came from.
float SkinGlideTarget(float previousX, float newX, float viewportWidth);

// The colour column (vertical): the first swatch within 40 units of the viewport's middle; -1 when none is.
int MiddleColourSwatch(const std::vector<float>& anchoredY, float contentY, float viewportCenter);
// Where the colour column's content glides to bring the swatch at newY to the middle, 10 units short
// or past it.
float ColourGlideTarget(float rememberedY, float newY, float viewportHeight);

// Moves the content's anchored position along one axis (0 = x, 1 = y) over kGlideSeconds, the tween
// tagged with owner so that the next glide (or the owner's end) stops it. onArrived runs when it gets
// there; onEnded runs whenever it ends, stopped or not.
void Glide(platform::RectTransform& content, int axis, float target, const void* owner,
           std::function<void()> onArrived, std::function<void()> onEnded);

}  // namespace hw::hud::SwatchScroll
