#pragma once

#include <cstdint>
#include <memory>

#include "minigames/coloring/services/ITextureCompute.h"
#include "platform/engine/Component.h"

namespace hw::minigames::coloring {

// The pixel counter of the whole process, on an object of its own kept across scene loads. The engine
// here has no compute programs, so the counter is the worker one from the start.
class TextureComputeService final : public platform::Component {
  public:
    static TextureComputeService* instance() { return instance_; }
    // The object "TextureComputeService" with the service, made when none exists yet.
    static TextureComputeService& Create();

    // Counts with colorMask as the counter's mask.
    static std::uint32_t CountPixels(const platform::Texture2D& texture, platform::Color colorMask);
    // Counts with the counter's current mask.
    static std::uint32_t CountPixels(const platform::Texture2D& texture);

    bool useComputeShader = true;
    std::unique_ptr<ITextureCompute> textureCompute;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    static inline TextureComputeService* instance_ = nullptr;
};

}  // namespace hw::minigames::coloring
