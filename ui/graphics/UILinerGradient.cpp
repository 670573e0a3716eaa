/*
 * Turns the gradient's colour keys into a strip of quads along one axis, tinted by the graphic's
 * own colour. Each key adds two vertices on opposite sides of the rect, and neighbouring keys are
 * joined by two triangles.
 */
#include "ui/graphics/UILinerGradient.h"

#include "platform/ui/RectTransform.h"
#include "platform/ui/VertexHelper.h"

namespace hw::ui {

void UILinerGradient::OnPopulateMesh(platform::VertexHelper& vh) {
    vh.Clear();
    platform::RectTransform* rect = rectTransform();
    const auto& keys = gradient.colorKeys();
    if (!rect || keys.size() < 2) return;
    const platform::Rect r = rect->rect();
    const platform::Color tint = color();
    for (const platform::GradientColorKey& key : keys) {
        const platform::Color g = gradient.Evaluate(key.time);
        const platform::Color32 c =
            platform::Color32::From({g.r * tint.r, g.g * tint.g, g.b * tint.b, g.a * tint.a});
        if (horizontal) {
            // The key's time is a fraction of the rect: 0.25 in a 200-wide rect starting at -100
            // lands at -50.
            const float p = r.xMin() + key.time * r.width;
            vh.AddVert({p, r.yMin(), 0}, c, {});
            vh.AddVert({p, r.yMax(), 0}, c, {});
        } else {
            const float p = r.yMin() + key.time * r.height;
            vh.AddVert({r.xMin(), p, 0}, c, {});
            vh.AddVert({r.xMax(), p, 0}, c, {});
        }
    }
    // Key k owns vertices 2k and 2k + 1, so k = 1 joins vertices 2 and 3 to 4 and 5.
    for (int k = 0; k + 1 < static_cast<int>(keys.size()); ++k) {
        vh.AddTriangle(2 * k, 2 * k + 2, 2 * k + 1);
        vh.AddTriangle(2 * k + 1, 2 * k + 2, 2 * k + 3);
    }
}

}  // namespace hw::ui
