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

// What the mini-game scene shows of its world through its camera, from the game's own objects: the
// placeholder models (boxes in the look of their material's "minigame/..." key: the kitchen, the pot,
// the ingredients and their highlight) with the ingredients' names, and the exercise avatar with the
// pose it strikes. Far to near. Only this class and HouseLooks read the game's types.
class MiniGameLooks {
  public:
    explicit MiniGameLooks(const platform::Looks& looks) : looks_(&looks) {}

    void Add(platform::DrawList& out, const platform::WorldProjector& projector);

  private:
    struct Item {
        const platform::GameObject* object = nullptr;
        const void* thing = nullptr;
        bool avatar = false;
        float depth = 0;
    };

    const platform::Looks* looks_;
    std::vector<Item> items_;
};

}  // namespace hw::app
