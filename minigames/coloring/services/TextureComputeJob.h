#pragma once

#include <cstdint>
#include <span>

#include "minigames/coloring/services/ITextureCompute.h"

namespace hw::minigames::coloring {

// Counts the non-zero bytes of a one-channel picture, column by column.
struct CountPixelsJob {
    std::span<const std::uint8_t> input;  // one byte a pixel, row after row
    platform::Vector2Int inputTextureSize;
    std::uint32_t count = 0;

    void Init() { count = 0; }
    void Execute();
    std::uint32_t GetPixelsCount() const { return count; }
    void Dispose() { input = {}; }
};

// The counter without compute programs: a read-back copy of the target counted by CountPixelsJob. The
// mask is kept and not used (the count is of every non-zero byte).
class TextureComputeJob final : public ITextureCompute {
  public:
    platform::Color Mask() const override { return mask_; }
    void SetMask(platform::Color mask) override { mask_ = mask; }
    std::uint32_t CountPixels(const platform::Texture2D& input) override;

  private:
    platform::Color mask_{1, 0, 0, 0};
};

}  // namespace hw::minigames::coloring
