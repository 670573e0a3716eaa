/*
 * Copies textures and draws triangles in software, one target pixel at a time, through Texture2D's
 * GetPixel and SetPixel. Blit stretches a source over the whole target and overwrites it. DrawMesh
 * turns vertices into pixel coordinates and passes each valid triangle to DrawTriangle, which
 * tests pixel centres, interpolates the texture coordinates and blends the shader's colour. There
 * is no depth test, so later triangles lie over earlier ones.
 */
#include "platform/engine/TextureRaster.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Matrix4x4.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/Texture2D.h"

namespace hw::platform {
namespace {

// Colours are not premultiplied. A source alpha of 0.25 over a target alpha of 0.5 gives 0.25 +
// 0.5 * 0.75 = 0.625.
Color Over(Color dst, Color src) {
    float a = std::clamp(src.a, 0.0f, 1.0f), keep = 1.0f - a;
    return {src.r * a + dst.r * keep, src.g * a + dst.g * keep, src.b * a + dst.b * keep, a + dst.a * keep};
}

// Twice the signed area of a, b, p, positive when p lies left of the line from a to b (y up). For
// (0,0), (4,0), (0,3) it is 12.
float Edge(Vector2 a, Vector2 b, Vector2 p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

// With the triangle counter-clockwise (y up): a centre on a left edge (going down) or a top edge (flat,
// going left) belongs to it, one on the other edges to the neighbour.
bool Inside(float e, Vector2 a, Vector2 b) {
    if (e > 0) return true;
    if (e < 0) return false;
    return b.y < a.y || (b.y == a.y && b.x < a.x);
}

void DrawTriangle(Texture2D& target, Vector2 p0, Vector2 p1, Vector2 p2, Vector2 t0, Vector2 t1, Vector2 t2,
                  const TextureRaster::MeshShader& shader) {
    float area = Edge(p0, p1, p2);
    // A flat triangle has no area to divide by. An infinite or NaN corner makes the area
    // non-finite too, so it stops here, before the casts to int.
    if (area == 0 || !std::isfinite(area)) return;
    // Swapping two corners makes a clockwise triangle counter-clockwise, as Inside expects. Their
    // texture coordinates must move with them.
    if (area < 0) {
        std::swap(p1, p2);
        std::swap(t1, t2);
        area = -area;
    }
    // The bounding box is clipped to the target; a triangle wholly outside gives an empty range or
    // fails the edge tests.
    int x0 = std::max(0, static_cast<int>(std::floor(std::min({p0.x, p1.x, p2.x}))));
    int x1 = std::min(target.width() - 1, static_cast<int>(std::ceil(std::max({p0.x, p1.x, p2.x}))));
    int y0 = std::max(0, static_cast<int>(std::floor(std::min({p0.y, p1.y, p2.y}))));
    int y1 = std::min(target.height() - 1, static_cast<int>(std::ceil(std::max({p0.y, p1.y, p2.y}))));
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            Vector2 c{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            // Each weight belongs to the corner opposite its edge. The three add up to area, so
            // dividing by it makes them fractions of 1.
            float w0 = Edge(p1, p2, c), w1 = Edge(p2, p0, c), w2 = Edge(p0, p1, c);
            if (!Inside(w0, p1, p2) || !Inside(w1, p2, p0) || !Inside(w2, p0, p1)) continue;
            Vector2 uv = (t0 * w0 + t1 * w1 + t2 * w2) * (1.0f / area);
            target.SetPixel(x, y, Over(target.GetPixel(x, y), shader(uv)));
        }
    }
}

}  // namespace

void TextureRaster::Blit(const Texture2D& source, Texture2D& target, const BlitShader& shader) {
    int w = target.width(), h = target.height();
    if (w <= 0 || h <= 0) return;
    float sx = static_cast<float>(source.width()) / static_cast<float>(w);
    float sy = static_cast<float>(source.height()) / static_cast<float>(h);
    for (int y = 0; y < h; ++y) {
        // Sampling at pixel centres: from 4 rows to 2, sy is 2 and the target rows read source
        // rows 1 and 3.
        int from = static_cast<int>((static_cast<float>(y) + 0.5f) * sy);
        for (int x = 0; x < w; ++x) {
            Color c = source.GetPixel(static_cast<int>((static_cast<float>(x) + 0.5f) * sx), from);
            if (shader) {
                Vector2 uv{(static_cast<float>(x) + 0.5f) / static_cast<float>(w),
                           (static_cast<float>(y) + 0.5f) / static_cast<float>(h)};
                c = shader(c, uv);
            }
            target.SetPixel(x, y, c);
        }
    }
}

void TextureRaster::DrawMesh(Texture2D& target, const Mesh& mesh, const Matrix4x4& model, Rect view,
                             const MeshShader& shader) {
    // An empty std::function would throw when called, and the view's size is a divisor below.
    if (!shader || view.width <= 0 || view.height <= 0 || target.width() <= 0 || target.height() <= 0) return;
    float kx = static_cast<float>(target.width()) / view.width;
    float ky = static_cast<float>(target.height()) / view.height;
    auto pixel = [&](int index) {
        Vector3 world = model.MultiplyPoint3x4(mesh.vertices[static_cast<std::size_t>(index)]);
        // With view.x at -5, a view width of 10 and a target 100 pixels wide, kx is 10 and world x
        // 0 lands on pixel coordinate 50.
        return Vector2{(world.x - view.x) * kx, (world.y - view.y) * ky};
    };
    auto uv = [&](int index) {
        auto i = static_cast<std::size_t>(index);
        // A mesh may carry fewer texture coordinates than vertices; the rest get a default
        // Vector2.
        return i < mesh.uv.size() ? mesh.uv[i] : Vector2{};
    };
    int vertexCount = static_cast<int>(mesh.vertices.size());
    // Written as t + 2 < size because size - 2 would wrap round for an empty list. One or two
    // leftover indices are ignored.
    for (std::size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
        int a = mesh.triangles[t], b = mesh.triangles[t + 1], c = mesh.triangles[t + 2];
        // The pixel lambda indexes the vertices unchecked, so a triangle with a bad index is
        // dropped here.
        if (a < 0 || b < 0 || c < 0 || a >= vertexCount || b >= vertexCount || c >= vertexCount) continue;
        DrawTriangle(target, pixel(a), pixel(b), pixel(c), uv(a), uv(b), uv(c), shader);
    }
}

}  // namespace hw::platform
