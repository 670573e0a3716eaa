#include "core/utils/RandomTexture.h"

#include "platform/engine/Renderer.h"
#include "platform/runtime/Random.h"

namespace hw::core {

void RandomTexture::OnEnable() {
    // Nothing to pick from: the material keeps its texture.
    if (textures.empty()) return;
    auto* renderer = GetComponent<platform::Renderer>();
    platform::Material* material = renderer ? renderer->material() : nullptr;
    if (!material) return;
    const int index = platform::Random::Range(0, static_cast<int>(textures.size()));
    material->SetTexture(kMainTexture, textures[static_cast<size_t>(index)]);
}

}  // namespace hw::core
