// The pictures the game reads back from its data folder: the masks of a half-painted coloring book.
#include "fuzz/FuzzSupport.h"
#include "platform/engine/ImageConversion.h"
#include "platform/engine/Texture2D.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    hw::fuzz::QuietLog();
    const std::span<const std::uint8_t> bytes(data, size);
    std::string error;
    for (auto format : {hw::platform::TextureFormat::R8, hw::platform::TextureFormat::RGBA32}) {
        hw::platform::Texture2D texture("fuzz", 1, 1, format);
        if (hw::platform::ImageConversion::LoadImage(texture, bytes, error))
            (void)texture.GetPixel(texture.width() - 1, texture.height() - 1);
    }
    return 0;
}
