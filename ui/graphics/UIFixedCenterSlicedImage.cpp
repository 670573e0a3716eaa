/*
 * Draws the sprite as nine quads around a centre that does not stretch. OnPopulateMesh works out
 * the rect's edges, the sprite's outer and inner UV lines and the centred box, then adds corners,
 * edges and centre from those shared values. Without geometry or a sprite key it falls back to one
 * quad with the full 0..1 texture range.
 */
#include "ui/graphics/UIFixedCenterSlicedImage.h"

#include "platform/ui/RectTransform.h"
#include "ui/graphics/UIQuad.h"

namespace hw::ui {

using platform::Vector2;

void UIFixedCenterSlicedImage::OnPopulateMesh(platform::VertexHelper& vh) {
    vh.Clear();
    platform::RectTransform* rect = rectTransform();
    if (!rect) return;
    const platform::Rect r = rect->rect();
    const platform::Color32 c = platform::Color32::From(color());
    if (!spriteGeometry || sprite().empty()) {
        AddQuad(vh, {r.xMin(), r.yMin()}, {r.xMax(), r.yMax()}, {0, 0}, {1, 1}, c);
        return;
    }
    const platform::SpriteGeometry& s = *spriteGeometry;
    const float x0 = r.xMin(), y0 = r.yMin(), x1 = r.xMax(), y1 = r.yMax();
    const float oL = s.outerUV.xMin(), oB = s.outerUV.yMin(), oR = s.outerUV.xMax(), oT = s.outerUV.yMax();
    const float iL = s.innerUV.xMin(), iB = s.innerUV.yMin(), iR = s.innerUV.xMax(), iT = s.innerUV.yMax();
    const float bl = s.border.x, bb = s.border.y, br = s.border.z, bt = s.border.w;
    // The centre's size in texture pixels is used directly as rect units. An inner UV from 0.25 to
    // 0.75 of a 128-pixel texture is 64 wide; in a 200-wide rect starting at 0 it runs from 68 to
    // 132.
    const float cw = (iR - iL) * s.textureWidth, ch = (iT - iB) * s.textureHeight;
    const float cx0 = x0 + r.width / 2 - cw / 2, cy0 = y0 + r.height / 2 - ch / 2;
    const float cx1 = cx0 + cw, cy1 = cy0 + ch;

    AddQuad(vh, {x0, y0}, {x0 + bl, y0 + bb}, {oL, oB}, {iL, iB}, c);   // bottom-left corner
    AddQuad(vh, {x1 - br, y0}, {x1, y0 + bb}, {iR, oB}, {oR, iB}, c);   // bottom-right corner
    AddQuad(vh, {x0, y1 - bt}, {x0 + bl, y1}, {oL, iT}, {iL, oT}, c);   // top-left corner
    AddQuad(vh, {x1 - br, y1 - bt}, {x1, y1}, {iR, iT}, {oR, oT}, c);   // top-right corner
    // Each edge quad maps its border strip of the texture onto the whole distance from the rect's
    // side to the centre box.
    AddQuad(vh, {x0 + bl, y0}, {x1 - br, cy0}, {iL, oB}, {iR, iB}, c);  // bottom edge
    AddQuad(vh, {x0 + bl, cy1}, {x1 - br, y1}, {iL, iT}, {iR, oT}, c);  // top edge
    AddQuad(vh, {x0, y0 + bb}, {cx0, y1 - bt}, {oL, iB}, {iL, iT}, c);  // left edge
    AddQuad(vh, {cx1, y0 + bb}, {x1, y1 - bt}, {iR, iB}, {oR, iT}, c);  // right edge
    AddQuad(vh, {cx0, cy0}, {cx1, cy1}, {iL, iB}, {iR, iT}, c);         // centre
}

}  // namespace hw::ui
