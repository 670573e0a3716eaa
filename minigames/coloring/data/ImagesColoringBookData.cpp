/*
 * Derives a book's palette and its list of region pointers from the stored regions on each call.
 */
#include "minigames/coloring/data/ImagesColoringBookData.h"

#include "minigames/coloring/tools/ColoringBookTools.h"

namespace hw::minigames::coloring {

std::vector<platform::Color> ImagesColoringBookData::Colors() const {
    std::vector<platform::Color> palette;
    for (const RegionData& region : regions) {
        bool known = false;
        for (const platform::Color& c : palette)
            known = known || ColoringBookTools::Compare(c, region.mainColor, 0.01f);
        // Regions coloured red, blue, red give the palette red, blue.
        if (!known) palette.push_back(region.mainColor);
    }
    return palette;
}

std::vector<const IRegionData*> ImagesColoringBookData::Regions() const {
    std::vector<const IRegionData*> out;
    out.reserve(regions.size());
    // The pointers lead into the regions vector, so adding or removing regions can leave them
    // dangling.
    for (const RegionData& region : regions) out.push_back(&region);
    return out;
}

}  // namespace hw::minigames::coloring
