#pragma once

#include <vector>

namespace hw::platform {
class DrawList;
class GameObject;
class Looks;
class WorldProjector;
}  // namespace hw::platform

namespace hw::app {

// What the farm looks like through the main camera, from the farm's own objects: the field, the plots'
// beds in the look of their state (locked, empty, growing with a sprout that grows with its timer, ripe
// with its crop) and the barn. The household member is drawn with the house's people. The colours are the
// look table's "world/farm_..." keys; a crop's colour is its icon's. Only this class and HouseLooks read the
// game's types.
class FarmLooks {
  public:
    explicit FarmLooks(const platform::Looks& looks) : looks_(&looks) {}

    // Appends the farm under everything else of the world: the field first, then beds and barn, far to
    // near.
    void Add(platform::DrawList& out, const platform::WorldProjector& projector);

  private:
    struct Item {
        const platform::GameObject* object = nullptr;
        const void* thing = nullptr;
        int kind = 0;
        float depth = 0;
    };
    void Draw(const Item& item, platform::DrawList& out, const platform::WorldProjector& projector) const;

    const platform::Looks* looks_;
    std::vector<Item> items_;
};

}  // namespace hw::app
