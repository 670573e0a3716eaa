#pragma once

#include "platform/engine/Math.h"

namespace hw::platform {

// The display the game draws on, in pixels. Headless runs keep the phone's portrait default; a front
// end sets its window size. Changing the size resets the safe area to the whole screen.
class Screen {
  public:
    static constexpr int kDefaultWidth = 1080;
    static constexpr int kDefaultHeight = 1920;
    // sleepTimeout: the screen never dims while the game runs.
    static constexpr int kNeverSleep = -1;
    static constexpr int kSystemSetting = -2;

    static int width();
    static int height();
    static void SetSize(int width, int height);
    // The part of the screen not covered by notches and rounded corners.
    static Rect safeArea();
    static void SetSafeArea(Rect area);
    static float dpi();
    static void SetDpi(float dpi);
    static int sleepTimeout();
    static void SetSleepTimeout(int timeout);
    static void Reset();
};

}  // namespace hw::platform
