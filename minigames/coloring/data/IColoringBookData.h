#pragma once

#include <memory>
#include <string>
#include <vector>

#include "minigames/coloring/data/ColoringStyle.h"
#include "platform/engine/Math.h"

namespace hw::platform {
class Texture2D;
}

namespace hw::minigames::coloring {

class IRegionData;

// One book: its picture (its size is the book's size in pixels), its name (the book menu's label and
// its save folder's name), its palette, its regions in order and how paint shows.
class IColoringBookData {
  public:
    virtual ~IColoringBookData() = default;
    virtual const std::shared_ptr<platform::Texture2D>& Texture() const = 0;
    virtual const std::string& Name() const = 0;
    virtual std::vector<platform::Color> Colors() const = 0;
    virtual std::vector<const IRegionData*> Regions() const = 0;
    virtual ColoringStyle GetColoringStyle() const = 0;
    // The place in Colors of the first colour matching within 0.01, or -1.
    virtual int ColorIndex(platform::Color color) const = 0;
    virtual void InitializeAssets() = 0;
    virtual void ReleaseAssets() = 0;
};

}  // namespace hw::minigames::coloring
