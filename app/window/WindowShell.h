#pragma once

#include <SDL.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "app/window/DebugOverlay.h"
#include "app/window/FramePainter.h"
#include "app/window/HouseFraming.h"
#include "app/window/MouseFinger.h"
#include "app/window/PngFile.h"
#include "app/window/SdlRaster.h"
#include "app/window/WindowMapping.h"
#include "platform/render/Looks.h"
#include "platform/render/Overlaps.h"

namespace hw::app {

// The game's window: opens it at phone aspect, turns its events into the game's input (the mouse as a
// finger, the wheel as a pinch, Esc as the back button, F1 for the overlay, closing as quitting) and
// paints the frame. With no display it refuses to open and says how to run the game instead.
class WindowShell {
  public:
    enum class MouseAction { Down, Move, Up };

    explicit WindowShell(platform::Looks looks) : looks_(std::move(looks)) {}
    ~WindowShell();
    WindowShell(const WindowShell&) = delete;
    WindowShell& operator=(const WindowShell&) = delete;

    // scale: window pixels per screen pixel. False with the message to print.
    bool Open(float scale, std::string& error);

    // The frame hook: takes the window's events and paints and shows the frame, at most about 80 times
    // a second of real time (script mode runs far more frames than that).
    void OnFrame();
    // Paints the current state and shows it at once.
    void ShowNow();
    // Paints the current state into the back buffer (not shown) and returns its draw list.
    const platform::DrawList& Paint();
    // The texts that sit on other texts or on icons of other nodes in a freshly painted frame.
    std::vector<platform::Overlap> Overlaps();
    // The painted picture (Paint first).
    bool ReadPicture(PngImage& out, std::string& error);
    // A mouse event put into SDL's own queue at a screen point, so it comes back as the window's input.
    void PushMouse(MouseAction action, platform::Vector2 screen);

    const WindowMapping& mapping() const { return inputMapping_; }
    const char* videoDriver() const { return SDL_GetCurrentVideoDriver(); }

  private:
    void TakeEvents();

    platform::Looks looks_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool sdlStarted_ = false;
    WindowMapping inputMapping_;   // window coordinates of events
    WindowMapping outputMapping_;  // pixels of the renderer
    std::unique_ptr<SdlRaster> raster_;
    std::unique_ptr<FramePainter> painter_;
    std::unique_ptr<MouseFinger> finger_;
    DebugOverlay overlay_;
    HouseFraming framing_;
    std::chrono::steady_clock::time_point lastShown_{};
};

}  // namespace hw::app
