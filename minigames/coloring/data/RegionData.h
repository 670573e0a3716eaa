/*
 * Holds one region's shape, colour, placement and pixel counts as plain public fields, read
 * through the IRegionData getters and written through the setters. Each setter changes its own
 * field alone, so whoever fills a region must keep the related values consistent.
 */
#pragma once

#include <memory>

#include "minigames/coloring/data/IRegionData.h"

namespace hw::minigames::coloring {

// A region as a book stores it. The setters are for the side that prepares books.
struct RegionData final : IRegionData {
    // Shared ownership: a copied region refers to the same texture object.
    std::shared_ptr<platform::Texture2D> texture;
    platform::Color mainColor;
    platform::Vector2Int location;
    // Stored apart from the texture; SetTexture does not change it.
    platform::Vector2Int textureSize;
    platform::Vector2Int colorIndexLocation;
    int originalPixelCount = 0;
    int downscale = 0;
    // Goes with downscale; changing the factor does not recount it.
    int downscalePixelCount = 0;

    const std::shared_ptr<platform::Texture2D>& Texture() const override { return texture; }
    platform::Color MainColor() const override { return mainColor; }
    platform::Vector2Int Location() const override { return location; }
    platform::Vector2Int TextureSize() const override { return textureSize; }
    platform::Vector2Int ColorIndexLocation() const override { return colorIndexLocation; }
    int PixelCount() const override { return originalPixelCount; }
    int DownscalePixelCount() const override { return downscalePixelCount; }
    int Downscale() const override { return downscale; }

    // Taken by value and moved, so a caller can hand over its reference without an extra count.
    void SetTexture(std::shared_ptr<platform::Texture2D> value) { texture = std::move(value); }
    void SetMainColor(platform::Color value) { mainColor = value; }
    void SetLocation(platform::Vector2Int value) { location = value; }
    void SetTextureSize(platform::Vector2Int value) { textureSize = value; }
    void SetColorIndexLocation(platform::Vector2Int value) { colorIndexLocation = value; }
    void SetPixelCount(int value) { originalPixelCount = value; }
    void SetDownscaleValue(int value) { downscale = value; }
    void SetDownscalePixelCount(int value) { downscalePixelCount = value; }
};

}  // namespace hw::minigames::coloring
