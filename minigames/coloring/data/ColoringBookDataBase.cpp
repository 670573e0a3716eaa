/*
 * Looks a colour up in the palette by linear search; the first match within tolerance wins.
 */
#include "minigames/coloring/data/ColoringBookDataBase.h"

#include "minigames/coloring/tools/ColoringBookTools.h"

namespace hw::minigames::coloring {

int ColoringBookDataBase::ColorIndex(platform::Color color) const {
    // Virtual call: a subclass that overrides Colors() is searched by its own palette, not
    // colors_.
    std::vector<platform::Color> palette = Colors();
    for (std::size_t i = 0; i < palette.size(); ++i)
        if (ColoringBookTools::Compare(palette[i], color, 0.01f)) return static_cast<int>(i);
    return -1;
}

}  // namespace hw::minigames::coloring
