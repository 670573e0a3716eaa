#pragma once

#include <SDL.h>

#include <string>
#include <vector>

#include "app/window/TextTextures.h"
#include "app/window/WindowMapping.h"

namespace hw::platform {
class DrawList;
class Looks;
}  // namespace hw::platform

namespace hw::app {

// Paints a draw list with an SDL renderer (a window's or a software one on a surface): rects, quads as
// triangle fans, lines as thin quads, clips, and labels from the text textures. The list is in screen
// pixels; the mapping places it in the renderer's pixels.
class SdlRaster {
  public:
    SdlRaster(SDL_Renderer* renderer, const platform::Looks& looks);

    bool ok() const { return texts_.ok(); }
    const std::string& error() const { return texts_.error(); }

    // Clears to the list's background and draws every item.
    void Draw(const platform::DrawList& list, const WindowMapping& mapping);

  private:
    void Fan(const platform::Vector2* points, int count, SDL_Color color, const WindowMapping& mapping);

    SDL_Renderer* renderer_;
    TextTextures texts_;
    std::vector<SDL_Vertex> vertices_;
};

}  // namespace hw::app
