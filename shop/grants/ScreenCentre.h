#pragma once

#include "platform/engine/Math.h"
#include "platform/engine/Screen.h"

namespace hw::shop {

// Where the grants of a take fly from when no card is there to start them: the middle of the screen.
inline platform::Vector3 ScreenCentre() {
    return {static_cast<float>(platform::Screen::width()) * 0.5f,
            static_cast<float>(platform::Screen::height()) * 0.5f, 0};
}

}  // namespace hw::shop
