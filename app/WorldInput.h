#pragma once

#include <optional>
#include <string>

#include "platform/engine/Math.h"
#include "platform/runtime/FrameLoop.h"

namespace hw::platform {
class GameObject;
}

namespace hw::app {

// Touches on the world, as a finger would make them, for the front end's `tap` and `drag`.
// A place is either "X,Y" (screen pixels, origin bottom-left) or the name or path of a world object,
// which is projected through the main camera.
class WorldInput {
  public:
    explicit WorldInput(platform::FrameLoop& loop) : loop_(&loop) {}

    // Where a tap on the object lands: a painting's region at its colour number, anything else at the
    // centre of its collider (else its position) through the main camera. nullopt with the reason when no
    // camera shows it or it lies off the screen.
    static std::optional<platform::Vector2> ScreenPointOf(const platform::GameObject& object,
                                                          std::string& error);

    std::optional<platform::Vector2> Resolve(const std::string& place, std::string& error) const;
    bool Tap(const std::string& place, std::string& error);
    // Presses at `from`, moves in even steps over half a second, lifts at `to`.
    bool Drag(const std::string& from, const std::string& to, std::string& error);

  private:
    platform::FrameLoop* loop_;
};

}  // namespace hw::app
