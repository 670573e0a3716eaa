/*
 * Holds the display's size, safe area, dpi and sleep timeout in one static object that the
 * accessors read and write. Values are only stored here, not passed on to a device. Because
 * SetSize overwrites the safe area, a custom one has to be set after the size.
 */
#include "platform/engine/Screen.h"

#include <algorithm>

namespace hw::platform {
namespace {
struct ScreenState {
    int width = Screen::kDefaultWidth;
    int height = Screen::kDefaultHeight;
    Rect safeArea{0, 0, static_cast<float>(Screen::kDefaultWidth),
                  static_cast<float>(Screen::kDefaultHeight)};
    float dpi = 440.0f;
    int sleepTimeout = Screen::kSystemSetting;
};
ScreenState& State() {
    static ScreenState state;
    return state;
}
}  // namespace

int Screen::width() {
    return State().width;
}
int Screen::height() {
    return State().height;
}

void Screen::SetSize(int width, int height) {
    auto& s = State();
    // Both sides are at least one pixel: SetSize(0, -5) gives 1 x 1.
    s.width = std::max(1, width);
    s.height = std::max(1, height);
    s.safeArea = Rect{0, 0, static_cast<float>(s.width), static_cast<float>(s.height)};
}

Rect Screen::safeArea() {
    return State().safeArea;
}
void Screen::SetSafeArea(Rect area) {
    // Stored as given, without clipping to the screen.
    State().safeArea = area;
}
float Screen::dpi() {
    return State().dpi;
}
void Screen::SetDpi(float dpi) {
    State().dpi = dpi;
}
int Screen::sleepTimeout() {
    return State().sleepTimeout;
}
void Screen::SetSleepTimeout(int timeout) {
    State().sleepTimeout = timeout;
}
void Screen::Reset() {
    State() = ScreenState{};
}

}  // namespace hw::platform
