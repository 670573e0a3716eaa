/*
 * Stateless helpers for matching colours within a tolerance, for looking up size rules by pixel
 * count, and for turning a colour picture into one-channel masks. The two lookups walk the tables
 * of InternalAppSettings and stop at the first limit above the count, so those tables must stay in
 * ascending order. For masks, GetDownscaleTexture creates the smaller target and
 * BlitR8ToRenderTexture clears and fills it.
 */
#include "minigames/coloring/tools/ColoringBookTools.h"

#include <algorithm>
#include <cmath>

#include "minigames/coloring/tools/BookShaders.h"
#include "minigames/coloring/tools/InternalAppSettings.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/TextureRaster.h"

namespace hw::minigames::coloring {

using platform::Color;
using platform::Texture2D;
using platform::TextureFormat;

bool ColoringBookTools::Compare(Color a, Color b, float error) {
    return std::fabs(a.r - b.r) <= error && std::fabs(a.g - b.g) <= error && std::fabs(a.b - b.b) <= error;
}

Color ColoringBookTools::FindSimilar(Color target, const std::vector<Color>& colors, float error) {
    // The first match wins, not the closest, so the order of the list matters when several colours
    // lie within error.
    for (const Color& c : colors)
        if (Compare(target, c, error)) return c;
    return target;
}

int ColoringBookTools::GetDownscaleValue(int pixelsCount) {
    for (const auto& [limit, factor] : InternalAppSettings::DownscaleSettings)
        if (limit > pixelsCount) return factor;
    return 32;
}

int ColoringBookTools::GetPixelErrorSize(int pixelsCount) {
    // Used from 65536 pixels on, where no limit applies: 100000 pixels need 99000. A region of
    // 1000 falls under the 1024 limit and needs 920.
    float share = 0.99f;
    for (const auto& [limit, fraction] : InternalAppSettings::RegionsErrorSize) {
        if (limit > pixelsCount) {
            share = fraction;
            break;
        }
    }
    // The default rounding mode takes halves to the even neighbour.
    return static_cast<int>(std::nearbyint(static_cast<float>(pixelsCount) * share));
}

std::unique_ptr<Texture2D> ColoringBookTools::GetTextureCopy(const Texture2D& input, bool singleChannel) {
    auto copy = std::make_unique<Texture2D>(input.name(), input.width(), input.height(),
                                            singleChannel ? TextureFormat::R8 : TextureFormat::RGBAFloat);
    if (singleChannel)
        platform::TextureRaster::Blit(input, *copy, BookShaders::AlphaOnly());
    else
        platform::TextureRaster::Blit(input, *copy);
    return copy;
}

bool ColoringBookTools::TextureHavePixelAt(const Texture2D& input, platform::Vector2Int location) {
    // The coverage as the one-channel copy would hold it, read at the one pixel asked for.
    float alpha = std::clamp(input.GetPixel(location.x, location.y).a, 0.0f, 1.0f);
    // Rounding to 8-bit steps moves the threshold: step 26 (0.102) passes and step 25 (0.098) does
    // not, so an alpha of 0.099 becomes 25 and fails.
    return std::lround(alpha * 255.0f) / 255.0f > 0.1f;
}

void ColoringBookTools::BlitR8ToRenderTexture(const Texture2D& input, Texture2D& target, Color colorMask) {
    target.Fill(Color::Clear());
    platform::TextureRaster::Blit(input, target, BookShaders::ColorMask(colorMask));
}

std::unique_ptr<Texture2D> ColoringBookTools::GetDownscaleTexture(const Texture2D& input, Color colorMask,
                                                                  int downscale) {
    // Zero or a negative factor counts as 1, which also keeps the divisions below from dividing by
    // zero.
    downscale = std::max(1, downscale);
    // A 1000 x 3 picture at factor 8 gives 125 x 1, as 3 / 8 would otherwise leave no rows.
    auto target =
        std::make_unique<Texture2D>(input.name() + "_Downscale", std::max(1, input.width() / downscale),
                                    std::max(1, input.height() / downscale), TextureFormat::R8);
    BlitR8ToRenderTexture(input, *target, colorMask);
    return target;
}

}  // namespace hw::minigames::coloring
