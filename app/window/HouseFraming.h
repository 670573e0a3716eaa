#pragma once

#include "platform/engine/Camera.h"
#include "platform/engine/Math.h"
#include "platform/engine/WeakRef.h"

namespace hw::platform {
class DrawList;
}

namespace hw::app {

// The window's first look at a house: once a house scene's camera and the HUD are up, the player's camera
// is placed so that the house's floors, with room above them for the people standing on them, stand whole
// in the middle of the free space between the HUD's top and bottom rows. The phone's
// screen fits the house by its own layout; the window's framing comes from the house's bounds and the HUD it
// draws.
class HouseFraming {
  public:
    // The free space between the HUD rows of a frame (origin bottom left); false until the HUD draws
    // both rows.
    static bool FreeSpace(const platform::DrawList& list, platform::Rect& out);
    // The box around the current house's floors (and the height a person stands up to), if a house
    // with floors is built.
    static bool HouseBounds(platform::Bounds& out);

    // Whether the current scene still waits for its framing: a house, its camera and the HUD are up and
    // this camera has not been framed yet.
    bool Due() const;
    // Places the camera for the free space and hands the place to the player's camera; waits for a later
    // frame while the HUD's rows are not drawn yet.
    void Frame(const platform::DrawList& list);

  private:
    platform::WeakRef<platform::Camera> framed_;
};

}  // namespace hw::app
