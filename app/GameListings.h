#pragma once

#include <optional>
#include <string>

#include "app/CanvasSurface.h"
#include "app/GameSurface.h"
#include "platform/engine/Math.h"

namespace hw::platform {
class GameObject;
}

namespace hw::app {

// The front end's `people`, `house` and `world`, read from the running game.
std::string DescribeGame(GameListing which);

// Where a tap on a region of a painting lands, by the region view's name: the point its colour number
// shows at, inside the region's shape. nullopt for any other object.
std::optional<platform::Vector2> PaintingTapPoint(const platform::GameObject& object);

// What the game says of a button that a press leaves as it is: a HUD button whose feature is locked, a
// button leading to a shop that has nothing for sale yet, an answer that cannot be paid for.
UiNote NoteOnButton(const platform::GameObject& button);

}  // namespace hw::app
