/*
 * Turns a draw list into SDL calls, item by item in list order, so later items cover earlier ones.
 * Positions pass through the window mapping just before SDL gets them; shapes are computed in the
 * list's own pixels. Labels come from the text cache and pictures from a cache kept here, and both
 * are swept at the end of Draw, once the frame's uses are known. The renderer is borrowed and has
 * to outlive this object, because the cached textures belong to it.
 */
#include "app/window/SdlRaster.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Texture2D.h"
#include "platform/render/DrawList.h"
#include "platform/render/Looks.h"

namespace hw::app {

using platform::DrawKind;
using platform::DrawOp;
using platform::Vector2;

namespace {

// Out-of-range values are clamped before the conversion, which would otherwise wrap; 0.5 becomes
// 128 and 1.7 becomes 255.
Uint8 Channel(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

SDL_Color ToSdl(platform::Color c) {
    return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
}

// The list's y grows upwards and the window's downwards, so the corner SDL wants is the one at
// yMax, not yMin.
SDL_FRect WindowRect(const platform::Rect& r, const WindowMapping& m) {
    Vector2 topLeft = m.ToWindow({r.xMin(), r.yMax()});
    return {topLeft.x, topLeft.y, r.width * m.scale, r.height * m.scale};
}

}  // namespace

SdlRaster::SdlRaster(SDL_Renderer* renderer, const platform::Looks& looks)
    : renderer_(renderer), texts_(renderer, looks.fonts()) {}

SdlRaster::~SdlRaster() {
    for (auto& [id, picture] : pictures_)
        if (picture.texture) SDL_DestroyTexture(picture.texture);
}

// Finds or makes the texture for a picture and marks it used, which keeps it through this frame's
// sweep. The cache keeps ownership of the result. Null means there is nothing to draw: an empty
// picture or a failed creation, which is tried again at the next use.
SDL_Texture* SdlRaster::PictureTexture(const platform::Texture2D& source) {
    const int w = source.width(), h = source.height();
    if (w <= 0 || h <= 0) return nullptr;
    Picture& picture = pictures_[source.id()];
    picture.used = true;
    // An unchanged version skips the pixel loop below, which is costly because it reads and
    // converts each pixel singly.
    if (picture.texture && picture.version == source.version()) return picture.texture;
    if (!picture.texture) {
        picture.texture =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
        if (!picture.texture) return nullptr;
        SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(picture.texture, SDL_ScaleModeLinear);
    }
    // RGBA rows, top first as SDL has them (the texture keeps the bottom row first).
    upload_.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    for (int y = 0; y < h; ++y) {
        // Flips the rows: in a picture 4 high, source row 0 lands in upload row 3.
        std::uint8_t* row = &upload_[static_cast<std::size_t>(h - 1 - y) * static_cast<std::size_t>(w) * 4];
        for (int x = 0; x < w; ++x) {
            SDL_Color c = ToSdl(source.GetPixel(x, y));
            row[x * 4] = c.r, row[x * 4 + 1] = c.g, row[x * 4 + 2] = c.b, row[x * 4 + 3] = c.a;
        }
    }
    SDL_UpdateTexture(picture.texture, nullptr, upload_.data(), w * 4);
    picture.version = source.version();
    return picture.texture;
}

// Runs once per Draw. Survivors have their mark cleared, so a picture must be drawn again in the
// next frame to stay; one missed frame frees its texture.
void SdlRaster::DropUnusedPictures() {
    for (auto it = pictures_.begin(); it != pictures_.end();) {
        if (!it->second.used) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = pictures_.erase(it);
            continue;
        }
        it->second.used = false;
        ++it;
    }
}

// Splits the outline into triangles that share point 0: four points give (0,1,2) and (0,2,3), six
// vertices. Fewer than three points draw nothing. The outline should be convex, or triangles may
// spill outside it.
void SdlRaster::Fan(const Vector2* points, int count, SDL_Color color, const WindowMapping& mapping) {
    vertices_.clear();
    for (int i = 1; i + 1 < count; ++i) {
        for (int k : {0, i, i + 1}) {
            Vector2 p = mapping.ToWindow(points[k]);
            vertices_.push_back({{p.x, p.y}, color, {0, 0}});
        }
    }
    if (!vertices_.empty())
        SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), nullptr,
                           0);
}

// Letters are rendered at their final window size instead of being stretched afterwards. The box
// is rounded to whole pixels because it is part of the cache key.
TextTextures::Texture SdlRaster::TextTexture(const platform::DrawList& list, const DrawOp& op,
                                             const SDL_FRect& box, const WindowMapping& mapping) {
    return texts_.Get(list.TextOf(op), op.size * mapping.scale, static_cast<int>(std::lround(box.w)),
                      static_cast<int>(std::lround(box.h)));
}

Vector2 SdlRaster::TextInk(const platform::DrawList& list, const DrawOp& op, const WindowMapping& mapping) {
    const TextTextures::Texture texture = TextTexture(list, op, WindowRect(op.rect, mapping), mapping);
    return {static_cast<float>(texture.width) / mapping.scale,
            static_cast<float>(texture.height) / mapping.scale};
}

void SdlRaster::Draw(const platform::DrawList& list, const WindowMapping& mapping) {
    // A clip left on the renderer by earlier drawing would cut off the items before the list's
    // first clip.
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_Color bg = ToSdl(list.background().WithAlpha(1.0f));
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
    SDL_RenderClear(renderer_);
    // Clearing replaced pixels outright; the items need blending back on for their alpha to count.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    for (const DrawOp& op : list.ops()) {
        SDL_Color color = ToSdl(op.color);
        switch (op.kind) {
            case DrawKind::Rect: {
                SDL_FRect r = WindowRect(op.rect, mapping);
                SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
                SDL_RenderFillRectF(renderer_, &r);
                break;
            }
            case DrawKind::Quad:
                Fan(op.points.data(), op.pointCount, color, mapping);
                break;
            case DrawKind::Line: {
                // A line is a thin quad, at least a window pixel wide.
                Vector2 a = op.points[0], b = op.points[1], d = b - a;
                float length = std::sqrt(d.x * d.x + d.y * d.y);
                // A line without length has no direction, and the division below would be by zero.
                if (length <= 0) break;
                // Half the width in list pixels. At scale 0.5 the minimum is 1, so the line is 2
                // list pixels or 1 window pixel wide.
                float half = std::max(op.size * 0.5f, 0.5f / mapping.scale);
                Vector2 n{-d.y / length * half, d.x / length * half};
                Vector2 quad[4] = {a + n, b + n, b - n, a - n};
                Fan(quad, 4, color, mapping);
                break;
            }
            case DrawKind::Text: {
                SDL_FRect box = WindowRect(op.rect, mapping);
                auto texture = TextTexture(list, op, box, mapping);
                if (!texture.texture) break;
                // The letters are white, so the modulation gives them their colour. It is set at
                // each draw because labels with the same text and size share a texture that
                // remembers the last colour.
                SDL_SetTextureColorMod(texture.texture, color.r, color.g, color.b);
                SDL_SetTextureAlphaMod(texture.texture, color.a);
                // Whole pixels: a filtering renderer would blur a label placed between them.
                SDL_FRect at{std::round(box.x + (box.w - static_cast<float>(texture.width)) / 2),
                             std::round(box.y + (box.h - static_cast<float>(texture.height)) / 2),
                             static_cast<float>(texture.width), static_cast<float>(texture.height)};
                SDL_RenderCopyF(renderer_, texture.texture, nullptr, &at);
                break;
            }
            case DrawKind::Picture: {
                SDL_Texture* texture = op.picture ? PictureTexture(*op.picture) : nullptr;
                if (!texture) break;
                SDL_FRect r = WindowRect(op.rect, mapping);
                SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
                SDL_SetTextureAlphaMod(texture, color.a);
                SDL_RenderCopyF(renderer_, texture, nullptr, &r);
                break;
            }
            case DrawKind::Clip: {
                // Clips do not nest: a new one replaces the last, and switching off opens the
                // whole target.
                if (!op.clipOn) {
                    SDL_RenderSetClipRect(renderer_, nullptr);
                    break;
                }
                SDL_FRect r = WindowRect(op.rect, mapping);
                // Rounds outwards so that partly covered edge pixels stay visible: a span from
                // 10.4 to 30.7 becomes 10 to 31, a width of 21.
                SDL_Rect clip{static_cast<int>(std::floor(r.x)), static_cast<int>(std::floor(r.y)),
                              static_cast<int>(std::ceil(r.x + r.w)) - static_cast<int>(std::floor(r.x)),
                              static_cast<int>(std::ceil(r.y + r.h)) - static_cast<int>(std::floor(r.y))};
                SDL_RenderSetClipRect(renderer_, &clip);
                break;
            }
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    // Both sweeps wait until the last item is drawn; before that, a texture still needed by this
    // frame could be freed.
    texts_.EndFrame();
    DropUnusedPictures();
}

}  // namespace hw::app
