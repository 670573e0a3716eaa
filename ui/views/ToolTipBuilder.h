#pragma once

namespace hw::platform {
class RectTransform;
}

namespace hw::ui {

class UIToolTipView;

// A tooltip under `parent`: a panel with its text and an arrow on each side; hidden, and never in a
// tap's way. The game screen has one over every widget; a full-screen popup may carry its own.
UIToolTipView& BuildToolTip(platform::RectTransform& parent);

}  // namespace hw::ui
