#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/Math.h"

namespace hw::platform {

// How a texture keeps its pixels: one 8-bit channel (a mask), 4 bits per channel, 8 bits per channel, or
// four floats.
enum class TextureFormat : std::uint8_t { R8, ARGB4444, RGBA32, RGBAFloat };

// A picture in memory, with its pixels: what the engine's CPU images and render targets both are here
// (nothing runs on a GPU). Pixel (0, 0) is the bottom-left one. A value written is kept at the format's
// precision (an R8 texture keeps the red channel only and reads back as (r, 0, 0, 1)). Main thread only.
class Texture2D {
  public:
    Texture2D(std::string name, int width, int height, TextureFormat format = TextureFormat::RGBA32);

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int width() const { return width_; }
    int height() const { return height_; }
    TextureFormat format() const { return format_; }
    // Distinct for every texture made in this process: a cache key that no later texture takes over.
    std::uint64_t id() const { return id_; }
    // Goes up with every change of the pixels, so a front end knows when to upload them again.
    std::uint64_t version() const { return version_; }

    // A point outside the picture reads the nearest edge pixel (the engine's clamp mode).
    Color GetPixel(int x, int y) const;
    // Outside the picture: nothing.
    void SetPixel(int x, int y, Color color);
    void Fill(Color color);
    // Takes another size; every pixel is then transparent black.
    void Reinitialize(int width, int height);
    // The pixels of an 8-bit format, bottom row first: one byte per pixel for R8, r, g, b, a for the
    // others. Empty for RGBAFloat.
    std::span<const std::uint8_t> bytes() const { return bytes_; }
    // Writes through this count as a change.
    std::span<std::uint8_t> MutableBytes() {
        ++version_;
        return bytes_;
    }
    // Counts the writes since the last call as one change (the engine's Apply).
    void Apply() { ++version_; }

    static int ChannelsOf(TextureFormat format) { return format == TextureFormat::R8 ? 1 : 4; }

  private:
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
    }

    std::string name_;
    int width_ = 0, height_ = 0;
    TextureFormat format_;
    std::uint64_t id_;
    std::uint64_t version_ = 0;
    std::vector<std::uint8_t> bytes_;
    std::vector<Color> floats_;  // RGBAFloat only
};

}  // namespace hw::platform
