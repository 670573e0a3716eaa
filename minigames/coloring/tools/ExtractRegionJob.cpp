/*
 * Flood fill over a colour array, followed by cropping the result into a texture. Init empties the
 * state of an earlier run, Execute spreads breadth first from targetLocation, and GetJobResult
 * turns the accepted pixels into a white shape. The queue holds candidates still unchecked, while
 * the set holds accepted pixels only. GetJobResult reads both the set and the input, so it has to
 * run before Dispose.
 */
#include "minigames/coloring/tools/ExtractRegionJob.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/engine/Texture2D.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/TextFormat.h"

namespace hw::minigames::coloring {

using platform::Color;

// Values outside 0..1 are clamped first, so they match the nearest end. 0.5 becomes 127.5 and
// rounds to 128; with an errorSize of 0, two floats still match if they land on the same step.
int ExtractRegionJob::CompareValue(float channel) {
    return static_cast<int>(std::nearbyint(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

bool ExtractRegionJob::CompareColors(Color a, Color b, int errorSize) {
    return std::abs(CompareValue(b.r) - CompareValue(a.r)) <= errorSize &&
           std::abs(CompareValue(b.g) - CompareValue(a.g)) <= errorSize &&
           std::abs(CompareValue(b.b) - CompareValue(a.b)) <= errorSize;
}

// The input, its size, the seed location and errorSize are left as the caller set them.
void ExtractRegionJob::Init() {
    locationsQueue.clear();
    regionLocations.clear();
    textureMin = {};
    textureMax = {};
}

void ExtractRegionJob::Execute() {
    const int w = inputTextureSize.x, h = inputTextureSize.y;
    auto at = [&](int x, int y) {
        // The index is computed in size_t, so a large picture does not overflow int.
        return input[static_cast<std::size_t>(x) + static_cast<std::size_t>(y) * w];
    };
    // With a seed outside the picture nothing is collected. After Init the box is then still (0,
    // 0) to (0, 0), and GetJobResult returns a 1 x 1 texture with a count of 0.
    if (targetLocation.x < 0 || targetLocation.y < 0 || targetLocation.x >= w || targetLocation.y >= h)
        return;
    // Every pixel is compared with the seed, not with the neighbour it was reached from, so a soft
    // gradient cannot carry the region further than errorSize from the seed's colour.
    const Color seed = at(targetLocation.x, targetLocation.y);
    textureMin = textureMax = targetLocation;
    locationsQueue.emplace_back(targetLocation.x, targetLocation.y);
    while (!locationsQueue.empty()) {
        auto [x, y] = locationsQueue.front();
        locationsQueue.pop_front();
        // Up to four neighbours can queue the same pixel. Skipping accepted ones is what makes the
        // loop end.
        if (regionLocations.count({x, y})) continue;
        // Neighbours are queued unchecked, so this must come before at(): x equal to w would read
        // the first pixel of the next row.
        if (x < 0 || y < 0 || x >= w || y >= h) continue;
        // Not remembered when it does not match: another neighbour may look at it again.
        if (!CompareColors(seed, at(x, y), errorSize)) continue;
        regionLocations.insert({x, y});
        locationsQueue.emplace_back(x + 1, y);
        locationsQueue.emplace_back(x - 1, y);
        locationsQueue.emplace_back(x, y + 1);
        locationsQueue.emplace_back(x, y - 1);
        // The box starts as the seed alone, so its minimum never exceeds its maximum and a pixel
        // can extend only one end per axis.
        if (x < textureMin.x)
            textureMin.x = x;
        else if (x > textureMax.x)
            textureMax.x = x;
        if (y < textureMin.y)
            textureMin.y = y;
        else if (y > textureMax.y)
            textureMax.y = y;
    }
}

ExtractRegionJob::Result ExtractRegionJob::GetJobResult() const {
    Result result;
    // Both corners belong to the box, hence the 1: columns 3 to 7 make a width of 5.
    const int width = textureMax.x - textureMin.x + 1, height = textureMax.y - textureMin.y + 1;
    const int count = static_cast<int>(regionLocations.size());
    platform::Log::Info(
        platform::Format("Region pixels count: {0}. Texture size: ({1}, {2})", count, width, height));
    result.texture =
        std::make_shared<platform::Texture2D>("Region", width, height, platform::TextureFormat::RGBAFloat);
    for (const auto& [x, y] : regionLocations)
        result.texture->SetPixel(x - textureMin.x, y - textureMin.y, Color::White());
    result.texture->Apply();
    result.textureLocation = textureMin;
    const int w = inputTextureSize.x, h = inputTextureSize.y;
    // Checked again because Execute returns quietly for a seed outside; mainColor then keeps its
    // default.
    if (targetLocation.x >= 0 && targetLocation.y >= 0 && targetLocation.x < w && targetLocation.y < h)
        result.mainColor = input[static_cast<std::size_t>(targetLocation.x) +
                                 static_cast<std::size_t>(targetLocation.y) * w];
    result.pixelCount = count;
    return result;
}

void ExtractRegionJob::Dispose() {
    // clear() alone would keep the capacity; shrink_to_fit asks for the picture's memory to be
    // given back.
    input.clear();
    input.shrink_to_fit();
    locationsQueue.clear();
    regionLocations.clear();
}

}  // namespace hw::minigames::coloring
