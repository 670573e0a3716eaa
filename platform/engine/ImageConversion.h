#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace hw::platform {

class Texture2D;

// PNG files of textures (libpng).
namespace ImageConversion {

// The largest picture LoadImage takes, in pixels, so a file from outside cannot ask for any amount of
// memory.
constexpr long long kMaxLoadPixels = 4096LL * 4096LL;

// An R8 texture is written as an 8-bit grey picture, the others as 8-bit RGBA; rows top first, as PNG
// has them. Empty when the texture has no pixels or libpng fails.
std::vector<std::uint8_t> EncodeToPNG(const Texture2D& texture);

// Reads a PNG into the texture, which takes the picture's size and keeps its own format (an R8
// texture reads the picture as grey). False with the reason, and the texture left as it was, when the
// bytes are not a PNG libpng reads whole or the picture has more than kMaxLoadPixels pixels.
bool LoadImage(Texture2D& texture, std::span<const std::uint8_t> png, std::string& error);

}  // namespace ImageConversion
}  // namespace hw::platform
