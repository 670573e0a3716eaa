/*
 * Builds a mesh whose vertex colours blend the four corner colours across the element's rect.
 * OnPopulateMesh starts from an empty mesh and picks one of two layouts: a nine-slice of the
 * sprite when slicing is on and the sprite has a border, otherwise an even grid. Both layouts go
 * through the same local grid builder, which asks ColorAt for the colour at each vertex.
 * PixelsPerUnit turns texture pixels into layout units, for the slice borders as well as for the
 * preferred size.
 */
#include "ui/graphics/GradientGraphic.h"

#include <array>

#include "platform/ui/RectTransform.h"
#include "platform/ui/VertexHelper.h"

namespace hw::ui {

using platform::Color;

platform::Color GradientGraphic::ColorAt(float u, float v) const {
    return Color::Lerp(Color::Lerp(bottomLeftColor, bottomRightColor, u),
                       Color::Lerp(topLeftColor, topRightColor, u), v);
}

// Texture pixels per layout unit. A sprite at 100 with a reference of 100 and a multiplier of 2
// gives 2, so a 20-pixel border takes 10 units. A reference of zero or less gives 1 instead of a
// division by zero, but the multiplier can still bring the result to zero or below, so callers
// check it before dividing.
float GradientGraphic::PixelsPerUnit() const {
    const float spritePpu = sprite ? sprite->pixelsPerUnit : 100.0f;
    return referencePixelsPerUnit > 0 ? spritePpu / referencePixelsPerUnit * pixelsPerUnitMultiplier : 1.0f;
}

float GradientGraphic::preferredWidth() const {
    const float ppu = PixelsPerUnit();
    // The outer UV width is a fraction of the texture: 0.25 of a 512-pixel texture is 128 pixels,
    // or 64 units at 2 pixels per unit.
    return sprite && ppu > 0 ? sprite->outerUV.width * sprite->textureWidth / ppu : 0.0f;
}

float GradientGraphic::preferredHeight() const {
    const float ppu = PixelsPerUnit();
    return sprite && ppu > 0 ? sprite->outerUV.height * sprite->textureHeight / ppu : 0.0f;
}

void GradientGraphic::OnPopulateMesh(platform::VertexHelper& vh) {
    vh.Clear();
    platform::RectTransform* rect = rectTransform();
    if (!rect) return;
    const platform::Rect r = rect->rect();
    if (r.width <= 0 || r.height <= 0) return;
    const platform::Rect o = sprite ? sprite->outerUV : platform::Rect{0, 0, 1, 1};
    auto vertex = [&](float x, float y, float uvX, float uvY) {
        // This u and v are the vertex's place in the rect, not its texture coordinate, so the
        // gradient spans the whole element even when the sprite is sliced.
        const float u = (x - r.xMin()) / r.width, v = (y - r.yMin()) / r.height;
        vh.AddVert({x, y, 0}, platform::Color32::From(ColorAt(u, v)), {uvX, uvY});
    };
    // A grid of columns xs by rows ys (positions and UVs), cells as two triangles each.
    auto grid = [&](const float* xs, const float* us, int columns, const float* ys, const float* vs, int rows,
                    bool skipCentre) {
        const int first = vh.currentVertCount();
        for (int j = 0; j <= rows; ++j)
            for (int i = 0; i <= columns; ++i) vertex(xs[i], ys[j], us[i], vs[j]);
        for (int j = 0; j < rows; ++j) {
            for (int i = 0; i < columns; ++i) {
                if (skipCentre && i == 1 && j == 1) continue;
                // Vertices lie row by row from the bottom, columns + 1 to a row, so the one above
                // is columns + 1 further on. With 3 columns, cell (1, 1) has bl = first + 5 and tl
                // = first + 9.
                const int bl = first + j * (columns + 1) + i, tl = bl + columns + 1;
                vh.AddTriangle(bl, tl, tl + 1);
                vh.AddTriangle(tl + 1, bl + 1, bl);
            }
        }
    };
    const bool bordered = sprite && (sprite->border.x > 0 || sprite->border.y > 0 || sprite->border.z > 0 ||
                                     sprite->border.w > 0);
    if (useSlicedSprite && bordered) {
        const float ppu = PixelsPerUnit() > 0 ? PixelsPerUnit() : 1.0f;
        const platform::Rect in = sprite->innerUV;
        // The border holds left, bottom, right and top in x, y, z and w. The outer columns keep
        // that size while the middle one takes the remaining width.
        const std::array<float, 4> xs{r.xMin(), r.xMin() + sprite->border.x / ppu,
                                      r.xMax() - sprite->border.z / ppu, r.xMax()};
        const std::array<float, 4> ys{r.yMin(), r.yMin() + sprite->border.y / ppu,
                                      r.yMax() - sprite->border.w / ppu, r.yMax()};
        const std::array<float, 4> us{o.xMin(), in.xMin(), in.xMax(), o.xMax()};
        const std::array<float, 4> vs{o.yMin(), in.yMin(), in.yMax(), o.yMax()};
        grid(xs.data(), us.data(), 3, ys.data(), vs.data(), 3, !fillCenter);
        return;
    }
    // Colours are interpolated inside each triangle, so one quad only approximates the bilinear
    // blend and more cells come closer to it. A smoothness of 4 gives 25 vertices; anything below
    // 2 gives the single quad.
    const int n = gradientSmoothness > 1 ? gradientSmoothness : 1;
    std::vector<float> xs(static_cast<std::size_t>(n) + 1), ys(xs.size()), us(xs.size()), vs(xs.size());
    for (int k = 0; k <= n; ++k) {
        const float f = static_cast<float>(k) / static_cast<float>(n);
        xs[static_cast<std::size_t>(k)] = r.xMin() + f * r.width;
        ys[static_cast<std::size_t>(k)] = r.yMin() + f * r.height;
        us[static_cast<std::size_t>(k)] = o.xMin() + f * o.width;
        vs[static_cast<std::size_t>(k)] = o.yMin() + f * o.height;
    }
    grid(xs.data(), us.data(), n, ys.data(), vs.data(), n, false);
}

}  // namespace hw::ui
