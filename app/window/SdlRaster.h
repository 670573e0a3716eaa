#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/window/TextTextures.h"
#include "app/window/WindowMapping.h"

namespace hw::platform {
class DrawList;
struct DrawOp;
class Looks;
class Texture2D;
}  // namespace hw::platform

namespace hw::app {

// Paints a draw list with an SDL renderer (a window's or a software one on a surface): rects, quads as
// triangle fans, lines as thin quads, clips, labels from the text textures, and pictures from textures
// uploaded when their pixels change (dropped once a frame no longer draws them). The list is in screen
// pixels; the mapping places it in the renderer's pixels.
class SdlRaster {
  public:
    SdlRaster(SDL_Renderer* renderer, const platform::Looks& looks);
    ~SdlRaster();
    SdlRaster(const SdlRaster&) = delete;
    SdlRaster& operator=(const SdlRaster&) = delete;

    bool ok() const { return texts_.ok(); }
    const std::string& error() const { return texts_.error(); }

    // Clears to the list's background and draws every item.
    void Draw(const platform::DrawList& list, const WindowMapping& mapping);
    // The size a text item's letters take as Draw paints them, in the list's screen pixels.
    platform::Vector2 TextInk(const platform::DrawList& list, const platform::DrawOp& op,
                              const WindowMapping& mapping);

  private:
    TextTextures::Texture TextTexture(const platform::DrawList& list, const platform::DrawOp& op,
                                      const SDL_FRect& box, const WindowMapping& mapping);
    struct Picture {
        SDL_Texture* texture = nullptr;
        std::uint64_t version = 0;
        bool used = false;
    };
    void Fan(const platform::Vector2* points, int count, SDL_Color color, const WindowMapping& mapping);
    SDL_Texture* PictureTexture(const platform::Texture2D& picture);
    void DropUnusedPictures();

    SDL_Renderer* renderer_;
    TextTextures texts_;
    std::vector<SDL_Vertex> vertices_;
    std::unordered_map<std::uint64_t, Picture> pictures_;  // by texture id
    std::vector<std::uint8_t> upload_;
};

}  // namespace hw::app
