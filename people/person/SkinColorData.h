#pragma once

#include <string>

#include "platform/engine/Math.h"
#include "platform/engine/SettingsLoader.h"
#include "platform/runtime/Json.h"

namespace hw::people {

// One skin colour: a tint, or a texture (by asset key) when useSkinTexture is set.
struct SkinColorData {
    bool useSkinTexture = false;
    platform::Color skinColor = platform::Color::White();
    std::string skinTexture;
};
HW_JSON_RECORD(SkinColorData, useSkinTexture, skinColor, skinTexture)

}  // namespace hw::people
