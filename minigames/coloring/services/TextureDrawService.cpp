/*
 * Turns screen points into brush quads and rasters them onto a mask texture. BrushRectAtPositions
 * gives world-space squares, and DrawBrush takes such rectangles, builds them into one mesh and
 * draws it in a single call with the disc shader. The shared instance is registered in Awake, not
 * in Instance(), and a second component destroys its own object.
 */
#include "minigames/coloring/services/TextureDrawService.h"

#include <cmath>

#include "minigames/coloring/gameplay/BookSpace.h"
#include "minigames/coloring/tools/BookShaders.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/TextureRaster.h"
#include "platform/runtime/Random.h"

namespace hw::minigames::coloring {

using platform::Rect;
using platform::Vector2;
using platform::Vector3;

TextureDrawService& TextureDrawService::Instance() {
    if (!instance_) {
        platform::GameObject& obj = platform::GameObject::Create("TextureDrawService");
        obj.AddComponent<TextureDrawService>();
    }
    // Relies on AddComponent having run Awake, which is what sets instance_.
    return *instance_;
}

void TextureDrawService::Awake() {
    if (instance_ && instance_ != this) {
        platform::GameObject::Destroy(&gameObject());
        return;
    }
    instance_ = this;
    platform::GameObject::DontDestroyOnLoad(&gameObject());
}

void TextureDrawService::OnDestroy() {
    drawMesh_ = {};
    // A duplicate being destroyed must not clear the pointer to the one in use.
    if (instance_ == this) instance_ = nullptr;
}

std::vector<Rect> TextureDrawService::BrushRectAtPositions(const std::vector<Vector2>& screenPositions,
                                                           float scale) const {
    std::vector<Rect> rects;
    rects.reserve(screenPositions.size());
    // With brush size 0.3 and scale 2, half is 0.3 and each square is 0.6 wide.
    float half = brushSize_ * 0.5f * scale;
    for (Vector2 p : screenPositions) {
        Vector3 w = BookSpace::ScreenToWorld(p);
        rects.push_back({w.x - half, w.y - half, 2 * half, 2 * half});
    }
    return rects;
}

void TextureDrawService::AddRectToDrawMesh(platform::Mesh& mesh, Rect rect, float rotation) {
    // Indices are offset by the vertices already present: the second quad starts at 4 and adds
    // triangles 4, 5, 6 and 4, 6, 7.
    int n = static_cast<int>(mesh.vertices.size());
    Vector3 corners[4] = {{rect.xMin(), rect.yMin(), 0},
                          {rect.xMin(), rect.yMax(), 0},
                          {rect.xMax(), rect.yMax(), 0},
                          {rect.xMax(), rect.yMin(), 0}};
    if (rotation != 0) {
        Vector2 c = rect.center();
        float rad = rotation * platform::Mathf::Deg2Rad, cs = std::cos(rad), sn = std::sin(rad);
        for (Vector3& v : corners) {
            float dx = v.x - c.x, dy = v.y - c.y;
            // Rotation about the centre: at 90 degrees an offset of (1, 0) becomes (0, 1).
            v = {c.x + dx * cs - dy * sn, c.y + dx * sn + dy * cs, 0};
        }
    }
    for (const Vector3& v : corners) mesh.vertices.push_back(v);
    for (int k : {n, n + 1, n + 2, n, n + 2, n + 3}) mesh.triangles.push_back(k);
    for (Vector2 uv : {Vector2{0, 0}, Vector2{0, 1}, Vector2{1, 1}, Vector2{1, 0}}) mesh.uv.push_back(uv);
}

void TextureDrawService::DrawBrush(platform::Texture2D& texture, platform::Color renderColor,
                                   const std::vector<Rect>& brushRects, Rect projectionRect) {
    brushColor = renderColor;
    // Without this reset the previous call's stamps would be drawn again.
    drawMesh_ = {};
    for (const Rect& rect : brushRects)
        AddRectToDrawMesh(drawMesh_, rect, platform::Random::Value() * 360.0f);
    // Orthographic onto the projection rect; the stamps add to the paint already there.
    platform::TextureRaster::DrawMesh(texture, drawMesh_, brushMeshMatrix, projectionRect,
                                      BookShaders::Disc(brushColor));
}

}  // namespace hw::minigames::coloring
