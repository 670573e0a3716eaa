#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Math.h"

namespace hw::platform {
class Texture2D;
}

namespace hw::minigames::coloring {

// Pads a region's shape by the margins and widens it by one pixel on every side, so that a region
// reaches under the outline drawn around it. A tool for preparing books.
struct GrowRegionJob {
    struct Result {
        std::shared_ptr<platform::Texture2D> texture;  // RGBA floats
        platform::Vector2Int extentMin;                // move the region's location by minus this
        platform::Vector2Int extentMax;
    };

    std::vector<platform::Color> input;  // row after row
    platform::Vector2Int textureSize;
    platform::Vector2Int extentMin;
    platform::Vector2Int extentMax;
    platform::Vector2Int outputTextureSize;
    std::vector<platform::Color> output;

    void Init();
    void Execute();
    Result GetResults() const;
    void Dispose();
};

}  // namespace hw::minigames::coloring
