#include "minigames/coloring/services/TextureComputeJob.h"

#include "platform/engine/Texture2D.h"
#include "platform/engine/TextureRaster.h"

namespace hw::minigames::coloring {

void CountPixelsJob::Execute() {
    const int w = inputTextureSize.x, h = inputTextureSize.y;
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y)
            if (input[static_cast<std::size_t>(x) +
                      static_cast<std::size_t>(y) * static_cast<std::size_t>(w)] != 0)
                ++count;
}

std::uint32_t TextureComputeJob::CountPixels(const platform::Texture2D& input) {
    // The target read back into a CPU image of one 8-bit channel.
    platform::Texture2D readBack("CountPixels", input.width(), input.height(), platform::TextureFormat::R8);
    platform::TextureRaster::Blit(input, readBack);
    CountPixelsJob job;
    job.Init();
    job.input = readBack.bytes();
    job.inputTextureSize = {input.width(), input.height()};
    // Scheduled and waited for at once: it runs here.
    job.Execute();
    std::uint32_t count = job.GetPixelsCount();
    job.Dispose();
    return count;
}

}  // namespace hw::minigames::coloring
