#pragma once

#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace hw::platform {
class Camera;
}

namespace hw::core {

// A picture read back from a render: its size and pixel layout.
struct CapturedTexture {
    int width = 0;
    int height = 0;
    std::string format = "RGBA32";
    bool mipChain = false;
};

// Renders its camera once into a texture of a requested size.
class ScreenShotMaker : public platform::Component {
  public:
    // Authored.
    platform::Camera* camera = nullptr;

    // Null without a camera. The camera ends disabled, with its own target back.
    std::shared_ptr<CapturedTexture> GetTextureFromCamera(platform::Vector2Int size);
};

}  // namespace hw::core
