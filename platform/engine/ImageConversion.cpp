/*
 * Converts between textures and PNG data through libpng's simplified png_image interface. Textures
 * hold the bottom row first and PNG the top row first, so both directions flip the rows through a
 * tightly packed 8-bit buffer. R8 textures use one grey channel and the other formats four RGBA
 * channels. Formats that are not stored as 8-bit data go through GetPixel and SetPixel one pixel
 * at a time.
 */
#include "platform/engine/ImageConversion.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/engine/Texture2D.h"

namespace hw::platform {
namespace {

// Decides both the libpng format and the channel count; the two must agree, or the row size would
// not match the buffer libpng reads or fills.
bool IsGrey(const Texture2D& texture) {
    return texture.format() == TextureFormat::R8;
}

// The texture's pixels as 8-bit rows, top row first.
std::vector<std::uint8_t> TopFirstRows(const Texture2D& texture) {
    int w = texture.width(), h = texture.height(), channels = IsGrey(texture) ? 1 : 4;
    auto rowBytes = static_cast<std::size_t>(w) * static_cast<std::size_t>(channels);
    std::vector<std::uint8_t> rows(rowBytes * static_cast<std::size_t>(h));
    std::span<const std::uint8_t> bytes = texture.bytes();
    for (int y = 0; y < h; ++y) {
        // Mirrors the row index: with h = 4, texture row 0 goes to picture row 3 and row 3 to
        // picture row 0.
        std::uint8_t* out = &rows[static_cast<std::size_t>(h - 1 - y) * rowBytes];
        if (!bytes.empty()) {
            std::memcpy(out, &bytes[static_cast<std::size_t>(y) * rowBytes], rowBytes);
            continue;
        }
        for (int x = 0; x < w; ++x) {  // floats
            Color c = texture.GetPixel(x, y);
            float v[4] = {c.r, c.g, c.b, c.a};
            // Clamped before scaling, since a float channel may lie outside 0..1 and would not fit
            // a byte. 0.5 becomes 127.5 and rounds to 128.
            for (int k = 0; k < 4; ++k)
                out[x * 4 + k] =
                    static_cast<std::uint8_t>(std::lround(std::clamp(v[k], 0.0f, 1.0f) * 255.0f));
        }
    }
    return rows;
}

}  // namespace

std::vector<std::uint8_t> ImageConversion::EncodeToPNG(const Texture2D& texture) {
    if (texture.width() <= 0 || texture.height() <= 0) return {};
    std::vector<std::uint8_t> rows = TopFirstRows(texture);
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(texture.width());
    png.height = static_cast<png_uint_32>(texture.height());
    png.format = IsGrey(texture) ? PNG_FORMAT_GRAY : PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // With no buffer this call only works out the size needed. The stride of 0 tells libpng that
    // the rows are packed without padding.
    if (!png_image_write_to_memory(&png, nullptr, &size, 0, rows.data(), 0, nullptr)) return {};
    std::vector<std::uint8_t> out(size);
    if (!png_image_write_to_memory(&png, out.data(), &size, 0, rows.data(), 0, nullptr)) return {};
    // The second call sets size to the bytes really written, so any excess is cut off.
    out.resize(size);
    return out;
}

bool ImageConversion::LoadImage(Texture2D& texture, std::span<const std::uint8_t> bytes, std::string& error) {
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (bytes.empty() || !png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) {
        error = bytes.empty() ? "no bytes" : std::string("not a PNG: ") + png.message;
        return false;
    }
    // Multiplied as long long because the product of two 32-bit sides can overflow. The limit is
    // checked on the header alone, before memory for the pixels is reserved.
    long long pixels = static_cast<long long>(png.width) * static_cast<long long>(png.height);
    if (pixels <= 0 || pixels > kMaxLoadPixels) {
        error = "a picture of " + std::to_string(png.width) + "x" + std::to_string(png.height) +
                " pixels is larger than " + std::to_string(kMaxLoadPixels);
        // Reading ends before png_image_finish_read, so libpng's read state has to be released
        // here.
        png_image_free(&png);
        return false;
    }
    bool grey = IsGrey(texture);
    // Set after the header is read, which fills in the file's own format, and before
    // PNG_IMAGE_SIZE, which depends on it. libpng converts the picture to this format while
    // decoding.
    png.format = grey ? PNG_FORMAT_GRAY : PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> rows(PNG_IMAGE_SIZE(png));
    // Decodes into the side buffer, so a failure here leaves the texture untouched.
    if (!png_image_finish_read(&png, nullptr, rows.data(), 0, nullptr)) {
        error = std::string("a damaged PNG: ") + png.message;
        png_image_free(&png);
        return false;
    }
    int w = static_cast<int>(png.width), h = static_cast<int>(png.height), channels = grey ? 1 : 4;
    auto rowBytes = static_cast<std::size_t>(w) * static_cast<std::size_t>(channels);
    // The first change to the texture, made only once the whole picture has been decoded.
    texture.Reinitialize(w, h);
    for (int y = 0; y < h; ++y) {
        const std::uint8_t* in = &rows[static_cast<std::size_t>(h - 1 - y) * rowBytes];
        // These two formats have the same byte layout as the decoded rows, so a row is copied
        // whole; the others are converted to 0..1 floats, where 255 becomes 1.
        if (texture.format() == TextureFormat::R8 || texture.format() == TextureFormat::RGBA32) {
            std::memcpy(&texture.MutableBytes()[static_cast<std::size_t>(y) * rowBytes], in, rowBytes);
            continue;
        }
        for (int x = 0; x < w; ++x)
            texture.SetPixel(
                x, y,
                {in[x * 4] / 255.0f, in[x * 4 + 1] / 255.0f, in[x * 4 + 2] / 255.0f, in[x * 4 + 3] / 255.0f});
    }
    return true;
}

}  // namespace hw::platform
