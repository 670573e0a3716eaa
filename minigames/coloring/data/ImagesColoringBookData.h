#pragma once

#include <vector>

#include "minigames/coloring/data/ColoringBookDataBase.h"
#include "minigames/coloring/data/RegionData.h"

namespace hw::minigames::coloring {

// A book whose regions are stored with it. Its palette is worked out from the regions on every call:
// each region's colour in list order, unless a colour already listed matches it within 0.01.
class ImagesColoringBookData final : public ColoringBookDataBase {
  public:
    std::vector<RegionData> regions;

    std::vector<platform::Color> Colors() const override;
    std::vector<const IRegionData*> Regions() const override;
    void InitializeAssets() override {}
    void ReleaseAssets() override {}
};

}  // namespace hw::minigames::coloring
