#pragma once

#include "platform/engine/Math.h"
#include "platform/engine/TextureRaster.h"

namespace hw::platform {
class Texture2D;
}

namespace hw::minigames::coloring {

// The coloring book's shaders, as the raster of the engine runs them.
namespace BookShaders {

// How far a shown colour may be from the mask colour and still count as it: the region targets keep 4
// bits a channel, which moves a colour by at most 1/30.
constexpr float kMaskTolerance = 0.04f;

// "Shaders/ColorMask": 1 where the source is covered (alpha above 0.1) in the mask colour, 0 elsewhere.
platform::TextureRaster::BlitShader ColorMask(platform::Color mask);
// "Shaders/AlphaOnly": the source's coverage into the one channel.
platform::TextureRaster::BlitShader AlphaOnly();
// "Shaders/ColoringBook-Default": the region's shape in `color` where the mask is set, nothing elsewhere.
// "Shaders/ColoringBook-Deduct Mask": the shape in `color` where the mask is not set.
platform::TextureRaster::BlitShader Region(const platform::Texture2D& mask, platform::Color color,
                                           bool deduct);
// "Materials/BrushMaterial" and "Materials/TextureFillMaterial": a disc inscribed in the quad, in `color`.
platform::TextureRaster::MeshShader Disc(platform::Color color);

}  // namespace BookShaders
}  // namespace hw::minigames::coloring
