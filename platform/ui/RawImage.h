#pragma once

#include <memory>
#include <string>

#include "platform/ui/Graphic.h"

namespace hw::platform {

class Texture2D;

// A whole texture, as used for render targets and downloaded pictures: by asset key, or a texture in
// memory whose pixels a front end shows (the picture wins when both are set).
class RawImage : public Graphic {
  public:
    const std::string& texture() const { return texture_; }
    void SetTexture(std::string key) { texture_ = std::move(key); }
    const std::shared_ptr<const Texture2D>& picture() const { return picture_; }
    void SetPicture(std::shared_ptr<const Texture2D> picture) { picture_ = std::move(picture); }

  private:
    std::string texture_;
    std::shared_ptr<const Texture2D> picture_;
};

}  // namespace hw::platform
