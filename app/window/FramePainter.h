#pragma once

#include "app/window/FarmLooks.h"
#include "app/window/HouseLooks.h"
#include "app/window/MiniGameLooks.h"
#include "platform/render/DrawList.h"
#include "platform/render/UiDrawPass.h"
#include "platform/render/WorldProjector.h"

namespace hw::platform {
class Looks;
}

namespace hw::app {

class DebugOverlay;

// One frame's draw list: the camera's background, the farm, the house (or the mini-games' world) through the
// main camera, then the canvases, then the debug overlay when it is on. The same list is painted and asked by
// the window's commands.
class FramePainter {
  public:
    explicit FramePainter(const platform::Looks& looks)
        : looks_(looks), farm_(looks), house_(looks), minigames_(looks), ui_(looks) {}

    const platform::DrawList& Build(const DebugOverlay* overlay = nullptr);
    const platform::DrawList& list() const { return list_; }

  private:
    // Before the game's loading screen exists (the window's first frame): its backdrop and the name.
    void AddSplash();

    const platform::Looks& looks_;
    FarmLooks farm_;
    HouseLooks house_;
    MiniGameLooks minigames_;
    platform::UiDrawPass ui_;
    platform::WorldProjector projector_;
    platform::DrawList list_;
};

}  // namespace hw::app
