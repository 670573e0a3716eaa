#pragma once

#include <functional>
#include <vector>

#include "platform/render/DrawList.h"

namespace hw::platform {

// Two items of a frame that a player would read as one on top of the other: two texts, or a text and a
// small picture (an icon), drawn for different UI nodes neither of which holds the other (a button's own
// label on the button is no overlap; nor is a bar's percent on the bar's fill); or a text of a world
// object (a person's name tag) and a text or a marker (the focus arrow) of another.
struct Overlap {
    const DrawOp* text = nullptr;
    const DrawOp* other = nullptr;  // a text or an icon
    Rect where;                     // the part they share, in screen pixels
};

// A rect or picture of a UI node up to this size on both sides counts as an icon; larger ones are panels,
// backgrounds and bars that labels are meant to sit on.
inline constexpr float kIconSide = 260;

// The overlaps of a frame. inkSize gives the size a text item's letters take, in screen pixels (they are
// centred in the item's box); items hidden by their clip or nearly transparent are left out, and a
// share thinner than `margin` on either side does not count.
std::vector<Overlap> FindOverlaps(const DrawList& list, const std::function<Vector2(const DrawOp&)>& inkSize,
                                  float margin = 2);

}  // namespace hw::platform
