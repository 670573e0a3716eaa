/*
 * Keeps a picture's pixels in one of two buffers, floats_ for RGBAFloat and bytes_ for the other
 * formats; Reinitialize sizes the one in use and empties the other. SetPixel converts a colour to
 * the format's precision and GetPixel turns it back into floats. Changes to the pixels raise
 * version_.
 */
#include "platform/engine/Texture2D.h"

#include <algorithm>
#include <cmath>

namespace hw::platform {
namespace {

std::uint64_t NextId() {
    // The first id is 1, so 0 never names a texture. The counter has no lock, in keeping with
    // main-thread use.
    static std::uint64_t next = 0;
    return ++next;
}

std::uint8_t ToByte(float v) {
    if (!(v > 0)) return 0;  // NaN too
    // Capping at 1 keeps the result within a byte: 0.5 gives 127.5, rounded to 128, and 7.0 gives
    // 255.
    return static_cast<std::uint8_t>(std::lround(std::min(v, 1.0f) * 255.0f));
}

// 4 bits kept, spread back over the byte (0x0 -> 0, 0xF -> 255).
std::uint8_t ToNibbleByte(float v) {
    if (!(v > 0)) return 0;
    // 0.5 becomes 7.5, rounded to 8, and 8 * 17 is 136 (0x88), the nibble repeated in both halves.
    return static_cast<std::uint8_t>(std::lround(std::min(v, 1.0f) * 15.0f) * 17);
}

float FromByte(std::uint8_t b) {
    return static_cast<float>(b) / 255.0f;
}

}  // namespace

Texture2D::Texture2D(std::string name, int width, int height, TextureFormat format)
    : name_(std::move(name)), format_(format), id_(NextId()) {
    Reinitialize(width, height);
}

void Texture2D::Reinitialize(int width, int height) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    std::size_t pixels = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
    if (format_ == TextureFormat::RGBAFloat) {
        bytes_.clear();
        floats_.assign(pixels, Color::Clear());
    } else {
        floats_.clear();
        bytes_.assign(pixels * static_cast<std::size_t>(ChannelsOf(format_)), 0);
    }
    ++version_;
}

Color Texture2D::GetPixel(int x, int y) const {
    // Must come before the clamps, whose upper bound would be -1 for an empty picture; std::clamp
    // is undefined when the bounds are reversed.
    if (width_ <= 0 || height_ <= 0) return Color::Clear();
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    std::size_t i = Index(x, y);
    switch (format_) {
        case TextureFormat::R8:
            return {FromByte(bytes_[i]), 0, 0, 1};
        case TextureFormat::RGBAFloat:
            return floats_[i];
        case TextureFormat::ARGB4444:
        case TextureFormat::RGBA32:
            break;
    }
    // ARGB4444 also takes four whole bytes per pixel in r, g, b, a order, so both formats are read
    // alike.
    const std::uint8_t* p = &bytes_[i * 4];
    return {FromByte(p[0]), FromByte(p[1]), FromByte(p[2]), FromByte(p[3])};
}

void Texture2D::SetPixel(int x, int y, Color c) {
    // Leaves before version_ rises, since nothing changes.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    std::size_t i = Index(x, y);
    ++version_;
    switch (format_) {
        case TextureFormat::R8:
            bytes_[i] = ToByte(c.r);
            return;
        case TextureFormat::RGBAFloat:
            floats_[i] = c;
            return;
        case TextureFormat::ARGB4444: {
            std::uint8_t* p = &bytes_[i * 4];
            p[0] = ToNibbleByte(c.r), p[1] = ToNibbleByte(c.g), p[2] = ToNibbleByte(c.b),
            p[3] = ToNibbleByte(c.a);
            return;
        }
        case TextureFormat::RGBA32: {
            std::uint8_t* p = &bytes_[i * 4];
            p[0] = ToByte(c.r), p[1] = ToByte(c.g), p[2] = ToByte(c.b), p[3] = ToByte(c.a);
            return;
        }
    }
}

void Texture2D::Fill(Color c) {
    if (width_ <= 0 || height_ <= 0) return;
    if (format_ == TextureFormat::RGBAFloat) {
        std::fill(floats_.begin(), floats_.end(), c);
        ++version_;
        return;
    }
    // One pixel in the format, copied over the rest.
    SetPixel(0, 0, c);
    int channels = ChannelsOf(format_);
    // Starts at the second pixel and repeats the first: with four channels, byte 6 copies byte 2.
    // The version has already gone up once, in SetPixel.
    for (std::size_t i = static_cast<std::size_t>(channels); i < bytes_.size(); ++i)
        bytes_[i] = bytes_[i % static_cast<std::size_t>(channels)];
}

}  // namespace hw::platform
