/*
 * Builds a graphic's mesh from an emptied helper, first the element's own shape or a plain quad,
 * then the effects.
 */
#include "platform/ui/MeshEffect.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/VertexHelper.h"

namespace hw::platform {

void MeshEffect::BuildMesh(Graphic& graphic, VertexHelper& vh) {
    vh.Clear();
    if (auto* own = dynamic_cast<IMeshPopulator*>(&graphic)) {
        own->OnPopulateMesh(vh);
    } else if (RectTransform* rect = graphic.rectTransform()) {
        const Rect r = rect->rect();
        const Color32 c = Color32::From(graphic.color());
        // The corners run from (xMin, yMin) through (xMin, yMax) round to (xMax, yMin), each with
        // its matching texture corner.
        vh.AddUIVertexQuad(
            {UIVertex{{r.xMin(), r.yMin(), 0}, c, {0, 0}}, UIVertex{{r.xMin(), r.yMax(), 0}, c, {0, 1}},
             UIVertex{{r.xMax(), r.yMax(), 0}, c, {1, 1}}, UIVertex{{r.xMax(), r.yMin(), 0}, c, {1, 0}}});
    }
    for (MeshEffect* effect : graphic.gameObject().GetComponents<MeshEffect>()) {
        // Each effect works on the vertices the earlier ones left, so component order changes the
        // result.
        if (effect->isActiveAndEnabled()) effect->ModifyMesh(vh);
    }
}

}  // namespace hw::platform
