#pragma once

#include <cstdint>

#include "platform/engine/Math.h"

namespace hw::platform {
class Texture2D;
}

namespace hw::minigames::coloring {

// Counts the lit pixels of a one-channel target.
class ITextureCompute {
  public:
    virtual ~ITextureCompute() = default;
    virtual platform::Color Mask() const = 0;
    virtual void SetMask(platform::Color mask) = 0;
    virtual std::uint32_t CountPixels(const platform::Texture2D& input) = 0;
};

}  // namespace hw::minigames::coloring
