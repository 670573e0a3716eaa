/*
 * Gives the process one pixel counter, built on demand. Both static counting calls go through
 * Create(), which reuses the registered instance or makes an object whose Awake registers it and
 * builds the counter.
 */
#include "minigames/coloring/services/TextureComputeService.h"

#include "minigames/coloring/services/TextureComputeJob.h"
#include "platform/engine/GameObject.h"

namespace hw::minigames::coloring {

TextureComputeService& TextureComputeService::Create() {
    if (instance_) return *instance_;
    platform::GameObject& obj = platform::GameObject::Create("TextureComputeService");
    platform::GameObject::DontDestroyOnLoad(&obj);
    // Awake must have run by the time this returns, because both CountPixels calls dereference
    // textureCompute at once.
    return obj.AddComponent<TextureComputeService>();
}

void TextureComputeService::Awake() {
    instance_ = this;
    // No device support for compute programs: the worker counter at once, and nothing to log.
    useComputeShader = false;
    textureCompute = std::make_unique<TextureComputeJob>();
}

void TextureComputeService::OnDestroy() {
    textureCompute.reset();
    if (instance_ == this) instance_ = nullptr;
}

std::uint32_t TextureComputeService::CountPixels(const platform::Texture2D& texture,
                                                 platform::Color colorMask) {
    ITextureCompute& counter = *Create().textureCompute;
    // The mask stays on the counter after this call and is the current mask for the other
    // overload.
    counter.SetMask(colorMask);
    return counter.CountPixels(texture);
}

std::uint32_t TextureComputeService::CountPixels(const platform::Texture2D& texture) {
    return Create().textureCompute->CountPixels(texture);
}

}  // namespace hw::minigames::coloring
