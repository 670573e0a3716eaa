#pragma once

#include <string>

#include "platform/ui/Graphic.h"

namespace hw::platform {

// A whole texture (by asset key), as used for render targets and downloaded pictures.
class RawImage : public Graphic {
  public:
    const std::string& texture() const { return texture_; }
    void SetTexture(std::string key) { texture_ = std::move(key); }

  private:
    std::string texture_;
};

}  // namespace hw::platform
