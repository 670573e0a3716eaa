#pragma once

namespace hw::platform {

class RectTransform;

namespace LayoutRebuilder {

// Fits and arranges the layout of rect and everything below it now, instead of at the end of the frame:
// sizes first (deepest first), then positions (outermost first).
void ForceRebuildLayoutImmediate(RectTransform& rect);

}  // namespace LayoutRebuilder
}  // namespace hw::platform
