#pragma once

#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/Math.h"
#include "platform/engine/WeakRef.h"

namespace hw::platform {
class DrawList;
}

namespace hw::app {

// The window's first look at a house: once a house scene's camera and the HUD are up, the player's camera
// is placed so that the house's floors, with room above them for the people standing on them, stand whole
// in the middle of the free space between the HUD's rows and side columns. The phone's
// screen fits the house by its own layout; the window's framing comes from the house's bounds and the HUD it
// draws.
class HouseFraming {
  public:
    // What the HUD leaves free on a frame (origin bottom left): the band between its top and bottom rows,
    // across the screen, and the boxes it draws in that band (its side columns).
    struct FreeSpace {
        platform::Rect band;
        std::vector<platform::Rect> columns;
        // The band narrowed by the columns' boxes beside the heights y0 to y1.
        platform::Rect Beside(float y0, float y1) const;
    };
    // False until the HUD draws both rows.
    static bool MeasureFreeSpace(const platform::DrawList& list, FreeSpace& out);
    // The box around the current house's floors (and the height a person stands up to), if a house
    // with floors is built.
    static bool HouseBounds(platform::Bounds& out);

    // Whether the current scene still waits for its framing: a house, its camera and the HUD are up and
    // this camera has not been framed yet.
    bool Due() const;
    // Places the camera for the free space and hands the place to the player's camera; waits for a later
    // frame while the HUD is not drawn whole yet.
    void Frame(const platform::DrawList& list);

  private:
    // The free space of the HUD as the player sees it: no popup over it, its views shown, and done coming
    // in (the same free space a few frames running).
    bool MeasureSettledHud(const platform::DrawList& list, FreeSpace& space);

    platform::WeakRef<platform::Camera> framed_;
    FreeSpace last_;
    int settledFrames_ = 0;
};

}  // namespace hw::app
