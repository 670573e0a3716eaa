#pragma once

#include <vector>

#include "platform/engine/Component.h"

namespace hw::platform {
class Renderer;
}

namespace hw::core {

// Highlights a set of renderers while enabled (the selected person, a tapped piece). Only the state lives
// here: which renderers and whether the highlight is on.
class Outline : public platform::Component {
  public:
    void SetRenderers(std::vector<platform::Renderer*> renderers) { renderers_ = std::move(renderers); }
    const std::vector<platform::Renderer*>& Renderers() const { return renderers_; }

  private:
    std::vector<platform::Renderer*> renderers_;
};

}  // namespace hw::core
