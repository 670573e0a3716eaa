/*
 * Places and fills the text box of an overlay and tells its owner when the text is due for a
 * rebuild. Each of the three widgets may be null, and the steps that need it are then skipped.
 */
#include "debug/OverlayBox.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace hw::debug {

int OverlayBox::FontSize(int minimum, int screenHeight) {
    // With a minimum of 18, a height of 1080 gives 12.96, cut to 12, so 18 is used; 2400 gives
    // 28.8, cut to 28.
    return std::max(minimum, static_cast<int>(static_cast<float>(screenHeight) * 0.012f));
}

bool OverlayBox::RebuildDue(double& lastUpdate, double period) {
    const platform::FrameLoop* loop = platform::FrameLoop::Current();
    // Without a frame loop the time reads 0, so a lastUpdate of 0 with a positive period is not
    // due.
    const double now = loop ? loop->Time() : 0;
    if (now - lastUpdate < period) return false;
    lastUpdate = now;
    return true;
}

void OverlayBox::Show(bool shown, platform::Color backgroundColor) const {
    if (background) background->SetColor(backgroundColor);
    if (box) box->gameObject().SetActive(shown);
}

void OverlayBox::Place(float x, float y, float width, float height, int fontSize, float padding) const {
    if (box) {
        // Anchors and pivot all sit at the top-left corner, so the position is an offset from it.
        // The caller's y grows downwards and the UI's upwards, hence the minus sign.
        box->SetAnchorMin({0, 1});
        box->SetAnchorMax({0, 1});
        box->SetPivot({0, 1});
        box->SetAnchoredPosition({x, -y});
        box->SetSizeDelta({width, height});
    }
    if (label) {
        label->SetFontSize(static_cast<float>(fontSize));
        if (auto* rect = label->rectTransform()) {
            rect->SetAnchoredPosition({0, 0});
            rect->SetSizeDelta({width, height - 2 * padding});
        }
    }
}

void OverlayBox::SetText(const std::string& text) const {
    if (label) label->SetText(text);
}

}  // namespace hw::debug
