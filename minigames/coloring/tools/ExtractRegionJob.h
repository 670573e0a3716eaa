#pragma once

#include <deque>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "platform/engine/Math.h"

namespace hw::platform {
class Texture2D;
}

namespace hw::minigames::coloring {

// Cuts one region out of a colour picture: the connected area (edge neighbours) of the seed's colour,
// within errorSize 8-bit steps per channel, returned as a white shape cropped to its box. A tool for
// preparing books; it runs where it is called (the engine has no worker threads).
struct ExtractRegionJob {
    struct Result {
        std::shared_ptr<platform::Texture2D> texture;  // RGBA floats: white inside, transparent outside
        platform::Vector2Int textureLocation;          // the box's minimum corner in the picture
        platform::Color mainColor;                     // the picture's colour at the seed
        int pixelCount = 0;
    };

    std::vector<platform::Color> input;  // row after row, pixel (x, y) at x + y * width
    platform::Vector2Int targetLocation;
    platform::Vector2Int inputTextureSize;
    int errorSize = 0;
    std::deque<std::pair<int, int>> locationsQueue;
    std::set<std::pair<int, int>> regionLocations;
    platform::Vector2Int textureMin;
    platform::Vector2Int textureMax;

    void Init();
    void Execute();
    Result GetJobResult() const;
    void Dispose();

    // Both colours in 8 bits a channel (halves to even); red, green and blue within errorSize.
    static bool CompareColors(platform::Color a, platform::Color b, int errorSize);
    static int CompareValue(float channel);
};

}  // namespace hw::minigames::coloring
