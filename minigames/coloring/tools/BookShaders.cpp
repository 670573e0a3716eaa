/*
 * Builds the per-pixel functions that the raster calls for blits and meshes. Each factory returns
 * a lambda holding its parameters, so no colour is computed until drawing starts.
 */
#include "minigames/coloring/tools/BookShaders.h"

#include <cmath>

#include "minigames/coloring/tools/ColoringBookTools.h"
#include "platform/engine/Texture2D.h"

namespace hw::minigames::coloring {

using platform::Color;
using platform::Vector2;

platform::TextureRaster::BlitShader BookShaders::ColorMask(Color mask) {
    return [mask](Color source, Vector2) {
        bool on = source.a > 0.1f && ColoringBookTools::Compare(source, mask, kMaskTolerance);
        return on ? Color{1, 0, 0, 1} : Color{0, 0, 0, 1};
    };
}

platform::TextureRaster::BlitShader BookShaders::AlphaOnly() {
    return [](Color source, Vector2) { return Color{source.a, 0, 0, 1}; };
}

platform::TextureRaster::BlitShader BookShaders::Region(const platform::Texture2D& mask, Color color,
                                                        bool deduct) {
    // The mask is captured by reference and read at draw time, so it has to outlive the returned
    // shader.
    return [&mask, color, deduct](Color source, Vector2 uv) {
        float set = mask.GetPixel(static_cast<int>(uv.x * static_cast<float>(mask.width())),
                                  static_cast<int>(uv.y * static_cast<float>(mask.height())))
                        .r;
        float shown = deduct ? 1.0f - set : set;
        return Color{color.r, color.g, color.b, source.a * shown};
    };
}

platform::TextureRaster::MeshShader BookShaders::Disc(Color color) {
    return [color](Vector2 uv) {
        float dx = uv.x - 0.5f, dy = uv.y - 0.5f;
        // In uv the radius is 0.5, hence 0.25 squared: an edge midpoint (0, 0.5) is inside, while
        // a corner (0, 0) gives 0.5 and stays clear.
        return dx * dx + dy * dy <= 0.25f ? color : Color::Clear();
    };
}

}  // namespace hw::minigames::coloring
