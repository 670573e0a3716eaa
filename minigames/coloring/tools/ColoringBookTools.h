#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Math.h"

namespace hw::platform {
class Texture2D;
}

namespace hw::minigames::coloring {

// Colour and size rules the coloring book shares, and its texture copies and masked blits.
namespace ColoringBookTools {

// Red, green and blue each within error (bounds included); alpha is not compared, and a NaN fails.
bool Compare(platform::Color a, platform::Color b, float error);
// The first colour of the list matching target, else target.
platform::Color FindSimilar(platform::Color target, const std::vector<platform::Color>& colors, float error);
// The counting factor of a region of that many pixels: 1 up to 65535, then 2, 4, 8, 16, and 32 from
// 16777216 on.
int GetDownscaleValue(int pixelsCount);
// How many of that many pixels make a region full: the count times its share, in single precision,
// rounded to the nearest whole number (halves to even).
int GetPixelErrorSize(int pixelsCount);

// A copy the caller owns: one 8-bit channel holding the input's coverage (alpha), or the colours.
std::unique_ptr<platform::Texture2D> GetTextureCopy(const platform::Texture2D& input, bool singleChannel);
// Whether the input's coverage at the pixel is above 0.1 (a point outside reads the nearest edge).
bool TextureHavePixelAt(const platform::Texture2D& input, platform::Vector2Int location);
// The target, cleared, then set wherever the input shows colorMask: a non-zero value where its colour
// matches (see BookShaders::ColorMask), zero elsewhere.
void BlitR8ToRenderTexture(const platform::Texture2D& input, platform::Texture2D& target,
                           platform::Color colorMask);
// A new one-channel target of the input's size divided by downscale (rounding down, at least one pixel
// each way so that every region has something to count), filled by BlitR8ToRenderTexture.
std::unique_ptr<platform::Texture2D> GetDownscaleTexture(const platform::Texture2D& input,
                                                         platform::Color colorMask, int downscale);

}  // namespace ColoringBookTools
}  // namespace hw::minigames::coloring
