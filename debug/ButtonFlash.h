#pragma once

#include "platform/engine/Math.h"

namespace hw::platform {
class Image;
}

namespace hw::debug {

// The red blink a refused press gets: the image turns red and back, loops times, and ends on the colour
// it came back to. The blink is tagged with the image, so the next press stops it.
class ButtonFlash {
  public:
    static void Stop(platform::Image* image);
    static void Red(platform::Image* image, platform::Color back, float halfSeconds, int loops);
};

}  // namespace hw::debug
