/*
 * Implements three modifiers that run when an element's mesh is rebuilt. Two of them rewrite the
 * vertices in place, reading each one, changing it and storing it back at the same index; the
 * third leaves the mesh alone and sets the transform's scale instead. Each returns without any
 * change when a component or size it needs is absent.
 */
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/VertexHelper.h"
#include "ui/graphics/UIRectNormalizedUV.h"
#include "ui/graphics/UIScaleBySiseFitter.h"
#include "ui/graphics/UIScaleUV.h"

namespace hw::ui {

void UIRectNormalizedUV::ModifyMesh(platform::VertexHelper& vh) {
    const platform::RectTransform* rect = gameObject().GetComponent<platform::RectTransform>();
    if (!rect) return;
    const platform::Rect r = rect->rect();
    if (r.width == 0 || r.height == 0) return;
    platform::UIVertex v;
    for (int i = 0; i < vh.currentVertCount(); ++i) {
        vh.PopulateUIVertex(v, i);
        v.uv0 = {(v.position.x - r.xMin()) / r.width, (v.position.y - r.yMin()) / r.height, 0, 0};
        vh.SetUIVertex(v, i);
    }
}

void UIScaleUV::ModifyMesh(platform::VertexHelper& vh) {
    const auto* image = gameObject().GetComponent<platform::Image>();
    const platform::RectTransform* rect = gameObject().GetComponent<platform::RectTransform>();
    if (!image || image->sprite().empty() || !rect) return;
    const platform::Vector2 c = rect->rect().center();
    const platform::Vector2 u = spriteGeometry.outerUV.center();
    platform::UIVertex v;
    for (int i = 0; i < vh.currentVertCount(); ++i) {
        vh.PopulateUIVertex(v, i);
        v.position.x = c.x + (v.position.x - c.x) * scale;
        v.position.y = c.y + (v.position.y - c.y) * scale;
        // Positions and UVs grow by the same factor, which keeps the texel size. At scale 1.2 a
        // vertex 50 units from the centre moves to 60, and a UV offset of 0.1 becomes 0.12, past
        // the sprite's own edge.
        v.uv0 = {u.x + (v.uv0.x - u.x) * scale, u.y + (v.uv0.y - u.y) * scale, 0, 0};
        vh.SetUIVertex(v, i);
    }
}

void UIScaleBySiseFitter::ModifyMesh(platform::VertexHelper& /*vh*/) {
    if (!m_Rect) m_Rect = gameObject().GetComponent<platform::RectTransform>();
    if (!canvas || !m_Rect) return;
    const platform::Rect outer = canvas->rect();
    const platform::Rect own = m_Rect->rect();
    const bool portrait = outer.height > outer.width;
    const float ownSide = portrait ? own.height : own.width;
    if (ownSide == 0) return;
    // A 1080 x 1920 canvas is portrait, so an element 960 high gets scale 2. A square canvas is
    // measured by its width.
    const float s = (portrait ? outer.height : outer.width) / ownSide;
    transform().SetLocalScale({s, s, 1});
}

}  // namespace hw::ui
