#pragma once

#include <memory>

#include "platform/engine/Math.h"

namespace hw::platform {
class Texture2D;
}

namespace hw::minigames::coloring {

// One region of a book, read only: its shape cropped to its box (white inside, transparent outside; the
// texture's name names the region in saved paintings), the colour it must get, where its box lies in
// the book picture (pixels from the bottom-left), where its colour number shows, and its pixel counts.
class IRegionData {
  public:
    virtual ~IRegionData() = default;
    virtual const std::shared_ptr<platform::Texture2D>& Texture() const = 0;
    virtual platform::Color MainColor() const = 0;
    virtual platform::Vector2Int Location() const = 0;
    virtual platform::Vector2Int TextureSize() const = 0;
    virtual platform::Vector2Int ColorIndexLocation() const = 0;
    virtual int PixelCount() const = 0;
    // Region pixels in the shrunk mask; the full count when Downscale is not 0.
    virtual int DownscalePixelCount() const = 0;
    // The factor the mask is shrunk by for counting; 0: chosen when the book is shown.
    virtual int Downscale() const = 0;
};

}  // namespace hw::minigames::coloring
