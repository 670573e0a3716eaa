/*
 * Copies the mesh's vertices and triangles into the UI mesh, rescaling x and y from the mesh's
 * bounds to the rect and dropping z.
 */
#include "ui/graphics/UIMeshGraphic.h"

#include <algorithm>

#include "platform/ui/RectTransform.h"
#include "platform/ui/VertexHelper.h"

namespace hw::ui {

void UIMeshGraphic::OnPopulateMesh(platform::VertexHelper& vh) {
    vh.Clear();
    platform::RectTransform* rect = rectTransform();
    if (!mesh || !rect) return;
    const platform::Bounds bounds = mesh->bounds();
    if (bounds.extents.x == 0 || bounds.extents.y == 0) return;
    const platform::Rect r = rect->rect();
    const platform::Color32 c = platform::Color32::From(color());
    for (std::size_t i = 0; i < mesh->vertices.size(); ++i) {
        const platform::Vector3 v = mesh->vertices[i];
        // Extents are half sizes: with centre 1 and extent 2 the mesh spans -1..3, and a vertex at
        // 2 gets 0.75.
        const float nx = (v.x - (bounds.center.x - bounds.extents.x)) / (2 * bounds.extents.x);
        const float ny = (v.y - (bounds.center.y - bounds.extents.y)) / (2 * bounds.extents.y);
        // A mesh with fewer UVs than vertices uses the normalised position for the rest.
        platform::Vector2 uv = i < mesh->uv.size() ? mesh->uv[i] : platform::Vector2{nx, ny};
        if (sprite) {
            const platform::Rect o = sprite->outerUV;
            // Clamping keeps coordinates outside 0..1 from reaching texture beyond the sprite's
            // rectangle.
            uv = {o.xMin() + std::clamp(uv.x, 0.0f, 1.0f) * o.width,
                  o.yMin() + std::clamp(uv.y, 0.0f, 1.0f) * o.height};
        }
        vh.AddVert({r.xMin() + r.width * nx, r.yMin() + r.height * ny, 0}, c, {uv.x, uv.y});
    }
    // Vertices were added in mesh order, so the mesh's indices apply unchanged; an incomplete last
    // triple is skipped.
    for (std::size_t t = 0; t + 2 < mesh->triangles.size(); t += 3)
        vh.AddTriangle(mesh->triangles[t], mesh->triangles[t + 1], mesh->triangles[t + 2]);
}

}  // namespace hw::ui
