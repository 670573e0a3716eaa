/*
 * Turns the screen's safe area into anchors for the panel. Refresh runs on enabling and on each
 * size change of the panel while the component is active, and does nothing when the safe area and
 * screen size match the last ones seen.
 */
#include "ui/views/SafeArea.h"

#include "platform/engine/Screen.h"

namespace hw::ui {

void SafeArea::OnEnable() {
    if (!panel_) panel_ = dynamic_cast<platform::RectTransform*>(&transform());
    // The listener stays through disabling, so the flag prevents a second one on the next enable.
    if (panel_ && !listening_) {
        sizeListener_ = panel_->onSizeChanged().AddListener([this] {
            if (isActiveAndEnabled()) Refresh();
        });
        listening_ = true;
    }
    Refresh();
}

void SafeArea::OnDestroy() {
    if (panel_ && listening_) panel_->onSizeChanged().RemoveListener(sizeListener_);
    listening_ = false;
}

void SafeArea::Refresh() {
    if (!panel_) return;
    const platform::Rect safe = platform::Screen::safeArea();
    const int width = platform::Screen::width();
    const int height = platform::Screen::height();
    if (safe.x == lastSafeArea_.x && safe.y == lastSafeArea_.y && safe.width == lastSafeArea_.width &&
        safe.height == lastSafeArea_.height && width == lastWidth_ && height == lastHeight_)
        return;
    // Stored before the anchors change, so a size event raised by that change finds nothing new
    // and ends there.
    lastSafeArea_ = safe;
    lastWidth_ = width;
    lastHeight_ = height;
    if (width == 0 || height == 0) return;

    const auto w = static_cast<float>(width);
    const auto h = static_cast<float>(height);
    panel_->SetAnchorMin({safe.x / w, 0});
    // On a 1000 x 2000 screen, a safe area from y 60 with height 1840 puts the top anchor at 1900
    // / 2000 = 0.95.
    panel_->SetAnchorMax({(safe.x + safe.width) / w, (safe.y + safe.height) / h});
    panel_->SetOffsetMin({0, 0});
    panel_->SetOffsetMax({0, 0});
}

}  // namespace hw::ui
