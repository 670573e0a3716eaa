/*
 * Copies a shape into a larger buffer and paints a white rim one pixel wide around it. Init works
 * out the padded size and allocates the output, so it must run before Execute, which writes into
 * that buffer by index. GetResults then copies the buffer into a texture and has to be called
 * before Dispose empties it.
 */
#include "minigames/coloring/tools/GrowRegionJob.h"

#include "platform/engine/Texture2D.h"

namespace hw::minigames::coloring {

using platform::Color;

void GrowRegionJob::Init() {
    // A shape 10 wide with margins of 2 and 3 gives an output 15 wide.
    outputTextureSize = {extentMin.x + textureSize.x + extentMax.x,
                         extentMin.y + textureSize.y + extentMax.y};
    output.assign(
        static_cast<std::size_t>(outputTextureSize.x) * static_cast<std::size_t>(outputTextureSize.y),
        Color::Clear());
}

void GrowRegionJob::Execute() {
    const int ow = outputTextureSize.x, oh = outputTextureSize.y;
    auto set = [&](int c, int d, Color color) {
        output[static_cast<std::size_t>(c) + static_cast<std::size_t>(d) * ow] = color;
    };
    for (int x = 0; x < textureSize.x; ++x) {
        for (int y = 0; y < textureSize.y; ++y) {
            // Filled pixels are looked up in the input, never in the output, so the white written
            // below cannot spread on and the growth stays at one pixel.
            const Color p = input[static_cast<std::size_t>(x) + static_cast<std::size_t>(y) * textureSize.x];
            // All four channels must exceed 0.1, so black or nearly transparent pixels do not
            // count as shape.
            if (!(p.r > 0.1f && p.g > 0.1f && p.b > 0.1f && p.a > 0.1f)) continue;
            // The pixel's own colour is written here, but its neighbours at x + 1 and y + 1 come
            // later in the loops and paint it white if they are filled.
            const int c = x + extentMin.x, d = y + extentMin.y;
            set(c, d, p);
            // Only edge neighbours are painted, not diagonal ones. At the output's border the rim
            // is dropped, so a shape touching its texture's edge needs a margin of at least 1
            // there to grow.
            if (c < ow - 1) set(c + 1, d, Color::White());
            if (c > 0) set(c - 1, d, Color::White());
            if (d < oh - 1) set(c, d + 1, Color::White());
            if (d > 0) set(c, d - 1, Color::White());
        }
    }
}

GrowRegionJob::Result GrowRegionJob::GetResults() const {
    Result result;
    result.texture = std::make_shared<platform::Texture2D>("Region", outputTextureSize.x, outputTextureSize.y,
                                                           platform::TextureFormat::RGBAFloat);
    for (int y = 0; y < outputTextureSize.y; ++y)
        for (int x = 0; x < outputTextureSize.x; ++x)
            result.texture->SetPixel(
                x, y,
                output[static_cast<std::size_t>(x) + static_cast<std::size_t>(y) * outputTextureSize.x]);
    result.texture->Apply();
    // The margins travel with the texture, since the shape now starts at extentMin instead of at
    // the corner.
    result.extentMin = extentMin;
    result.extentMax = extentMax;
    return result;
}

void GrowRegionJob::Dispose() {
    input.clear();
    output.clear();
}

}  // namespace hw::minigames::coloring
