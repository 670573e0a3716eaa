#pragma once

#include <vector>

#include "platform/engine/Math.h"

namespace hw::platform {
class DrawList;
class GameObject;
class Looks;
class WorldProjector;
}  // namespace hw::platform

namespace hw::app {

// What the house looks like through the main camera, from the game's own objects: room floors in the
// bought or the closed colour, the boxes of stages still to buy, furniture, people with their first
// names (the controlled one marked), the ghost, the focus arrow, the street's cars, passers-by and lamps,
// the ground buttons of the room purchase and the walk marker. The colours are the look table's
// "world/..." keys. Only this class reads the game's types.
class HouseLooks {
  public:
    explicit HouseLooks(const platform::Looks& looks) : looks_(&looks) {}

    // Appends the house, far to near within each layer: floors, then boxes and furniture, then people,
    // then the ground buttons.
    void Add(platform::DrawList& out, const platform::WorldProjector& projector);

  private:
    struct Item {
        const platform::GameObject* object = nullptr;
        const void* thing = nullptr;  // the component the item is drawn from
        int kind = 0;
        float depth = 0;
    };
    void Collect(const platform::WorldProjector& projector);
    void Draw(const Item& item, platform::DrawList& out, const platform::WorldProjector& projector);

    const platform::Looks* looks_;
    std::vector<Item> items_;
    // What the people's name tags keep clear of this frame, the focus arrow and the tags placed so far: a
    // tag that would cover one stands above it.
    std::vector<platform::Rect> nameTags_;
};

}  // namespace hw::app
