#pragma once

#include <string>

#include "platform/engine/Math.h"

namespace hw::platform {
class Image;
class RectTransform;
class Text;
}  // namespace hw::platform

namespace hw::debug {

// The box a memory overlay draws its text in: placed in screen pixels from the top-left corner, with a
// background of one colour while the overlay shows.
struct OverlayBox {
    platform::RectTransform* box = nullptr;
    platform::Image* background = nullptr;
    platform::Text* label = nullptr;

    // The larger of the minimum and the whole part of 1.2 % of the screen height.
    static int FontSize(int minimum, int screenHeight);

    // True, and lastUpdate moved to now, once period seconds of engine time have passed since lastUpdate;
    // engine time is the scaled game clock, so a held clock holds the overlays too.
    static bool RebuildDue(double& lastUpdate, double period);

    void Show(bool shown, platform::Color backgroundColor) const;
    // x, y of the top-left corner from the screen's top-left; the text inset by padding on top and bottom.
    void Place(float x, float y, float width, float height, int fontSize, float padding) const;
    void SetText(const std::string& text) const;
};

}  // namespace hw::debug
