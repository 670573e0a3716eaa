#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace hw::app {

// An 8-bit RGBA picture, rows top first, as screenshots are written and read back.
struct PngImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4 bytes
};

// Writes the picture as a PNG file; false with a message.
bool WritePng(const std::string& path, const PngImage& image, std::string& error);
// Reads any PNG file into RGBA; false with a message.
bool ReadPng(const std::string& path, PngImage& out, std::string& error);

}  // namespace hw::app
