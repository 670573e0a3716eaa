#pragma once

#include "platform/engine/Math.h"
#include "platform/ui/VertexHelper.h"

namespace hw::ui {

// Adds the quad (x0, y0) -> (x1, y1) with the texture rectangle (u0, v0) -> (u1, v1), in one colour.
inline void AddQuad(platform::VertexHelper& vh, platform::Vector2 from, platform::Vector2 to,
                    platform::Vector2 uvFrom, platform::Vector2 uvTo, platform::Color32 color) {
    vh.AddUIVertexQuad({platform::UIVertex{{from.x, from.y, 0}, color, {uvFrom.x, uvFrom.y}},
                        platform::UIVertex{{from.x, to.y, 0}, color, {uvFrom.x, uvTo.y}},
                        platform::UIVertex{{to.x, to.y, 0}, color, {uvTo.x, uvTo.y}},
                        platform::UIVertex{{to.x, from.y, 0}, color, {uvTo.x, uvFrom.y}}});
}

}  // namespace hw::ui
