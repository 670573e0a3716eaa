#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"

namespace hw::core {

// Gives its renderer's own material a main texture picked at random whenever it is enabled.
class RandomTexture : public platform::Component {
  public:
    static constexpr const char* kMainTexture = "_MainTex";

    // Authored: texture asset keys.
    std::vector<std::string> textures;

  protected:
    void OnEnable() override;
};

}  // namespace hw::core
