#pragma once

#include <memory>
#include <string>
#include <vector>

#include "minigames/coloring/data/IColoringBookData.h"

namespace hw::minigames::coloring {

// The base of a book asset: its picture, style, name and the stores a subclass may fill or replace.
class ColoringBookDataBase : public IColoringBookData {
  public:
    std::shared_ptr<platform::Texture2D> texture;
    ColoringStyle coloringStyle = ColoringStyle::FillRegion;
    std::string name;

    const std::shared_ptr<platform::Texture2D>& Texture() const override { return texture; }
    const std::string& Name() const override { return name; }
    ColoringStyle GetColoringStyle() const override { return coloringStyle; }
    std::vector<platform::Color> Colors() const override { return colors_; }
    std::vector<const IRegionData*> Regions() const override { return regions_; }
    int ColorIndex(platform::Color color) const override;

  protected:
    std::vector<platform::Color> colors_;
    std::vector<const IRegionData*> regions_;
};

}  // namespace hw::minigames::coloring
