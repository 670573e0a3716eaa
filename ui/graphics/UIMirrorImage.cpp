/*
 * Replaces an element's triangles with two quads, one showing the picture and one showing it
 * flipped. ModifyMesh reads the mesh as a triangle stream, passes it through Mirror once for each
 * enabled axis and hands the result back to the vertex helper.
 */
#include "ui/graphics/UIMirrorImage.h"

#include <algorithm>
#include <vector>

#include "platform/ui/VertexHelper.h"

namespace hw::ui {

using platform::UIVertex;

namespace {

struct Box {
    float minX, minY, maxX, maxY, minU, minV, maxU, maxV;
};

// Starts from the first vertex, so the stream must not be empty; ModifyMesh returns early in that
// case.
Box BoundsOf(const std::vector<UIVertex>& stream) {
    Box b{stream[0].position.x, stream[0].position.y, stream[0].position.x, stream[0].position.y,
          stream[0].uv0.x,      stream[0].uv0.y,      stream[0].uv0.x,      stream[0].uv0.y};
    for (const UIVertex& v : stream) {
        b.minX = std::min(b.minX, v.position.x);
        b.maxX = std::max(b.maxX, v.position.x);
        b.minY = std::min(b.minY, v.position.y);
        b.maxY = std::max(b.maxY, v.position.y);
        b.minU = std::min(b.minU, v.uv0.x);
        b.maxU = std::max(b.maxU, v.uv0.x);
        b.minV = std::min(b.minV, v.uv0.y);
        b.maxV = std::max(b.maxV, v.uv0.y);
    }
    return b;
}

// Six vertices: bottom-left, top-left, top-right, top-right, bottom-right, bottom-left. The UV corners are
// given for bottom-left (u0, v0) and top-right (u1, v1).
void AddQuad(std::vector<UIVertex>& out, float x0, float y0, float x1, float y1, float u0, float v0, float u1,
             float v1, platform::Color32 c) {
    const UIVertex bl{{x0, y0, 0}, c, {u0, v0}}, tl{{x0, y1, 0}, c, {u0, v1}};
    const UIVertex tr{{x1, y1, 0}, c, {u1, v1}}, br{{x1, y0, 0}, c, {u1, v0}};
    out.insert(out.end(), {bl, tl, tr, tr, br, bl});
}

// Only the bounds and the first vertex's colour survive: finer geometry, such as slices, and
// differing vertex colours are replaced by 12 vertices in one colour.
std::vector<UIVertex> Mirror(const std::vector<UIVertex>& stream, bool horizontally) {
    const Box b = BoundsOf(stream);
    const platform::Color32 c = stream[0].color;
    std::vector<UIVertex> out;
    out.reserve(12);
    if (horizontally) {
        const float midX = (b.minX + b.maxX) / 2;
        AddQuad(out, b.minX, b.minY, midX, b.maxY, b.minU, b.minV, b.maxU, b.maxV, c);
        // Swapping minU and maxU flips this half. For x from 0 to 100 and U from 0 to 1, U climbs
        // to 1 at x = 50 and falls back to 0 at x = 100, so the halves meet without a jump.
        AddQuad(out, midX, b.minY, b.maxX, b.maxY, b.maxU, b.minV, b.minU, b.maxV, c);
    } else {
        const float midY = (b.minY + b.maxY) / 2;
        // The upright picture takes the top half and the flipped one the bottom, and both have
        // minV at the middle line.
        AddQuad(out, b.minX, midY, b.maxX, b.maxY, b.minU, b.minV, b.maxU, b.maxV, c);
        AddQuad(out, b.minX, b.minY, b.maxX, midY, b.minU, b.maxV, b.maxU, b.minV, c);
    }
    return out;
}

}  // namespace

void UIMirrorImage::ModifyMesh(platform::VertexHelper& vh) {
    std::vector<UIVertex> stream;
    vh.GetUIVertexStream(stream);
    if (stream.empty()) return;
    if (horizontal) stream = Mirror(stream, true);
    if (vertical) stream = Mirror(stream, false);
    vh.AddUIVertexTriangleStream(stream);
}

}  // namespace hw::ui
