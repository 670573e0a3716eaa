#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace hw::app {

// Labels turned into textures with a real font: wrapped to their box's width, lines centred, shrunk
// until they fit its height. White, so one texture serves every colour (the raster tints it). A texture
// is made once per text, size and box and dropped after it goes unused for a while.
class TextTextures {
  public:
    struct Texture {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
    };

    TextTextures(SDL_Renderer* renderer, const std::vector<std::string>& fontFiles);
    ~TextTextures();
    TextTextures(const TextTextures&) = delete;
    TextTextures& operator=(const TextTextures&) = delete;

    // False when none of the font files could be opened (error names them).
    bool ok() const { return !fontFile_.empty(); }
    const std::string& error() const { return error_; }

    // The texture of the text in a box of boxWidth x boxHeight window pixels at fontSize pixels, or an
    // empty one for blank text.
    Texture Get(std::string_view text, float fontSize, int boxWidth, int boxHeight);
    // Once a frame: forgets textures not used for a while.
    void EndFrame();

  private:
    struct Key {
        std::string text;
        int size, width, height;
    };
    struct KeyView {
        std::string_view text;
        int size, width, height;
    };
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(const KeyView& k) const;
        std::size_t operator()(const Key& k) const {
            return (*this)(KeyView{k.text, k.size, k.width, k.height});
        }
    };
    struct KeyEqual {
        using is_transparent = void;
        static KeyView View(const Key& k) { return {k.text, k.size, k.width, k.height}; }
        static KeyView View(const KeyView& k) { return k; }
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            KeyView x = View(a), y = View(b);
            return x.size == y.size && x.width == y.width && x.height == y.height && x.text == y.text;
        }
    };
    struct Entry {
        Texture texture;
        std::int64_t lastUsed = 0;
    };

    TTF_Font* Font(int size);
    Texture Make(std::string_view text, int size, int boxWidth, int boxHeight);
    // Greedy word wrap at maxWidth; false when a single word is wider.
    bool Wrap(TTF_Font* font, std::string_view text, int maxWidth, std::vector<std::string>& lines) const;

    SDL_Renderer* renderer_;
    std::string fontFile_;
    std::string error_;
    std::map<int, TTF_Font*> fonts_;
    std::unordered_map<Key, Entry, KeyHash, KeyEqual> entries_;
    std::int64_t frame_ = 0;
};

}  // namespace hw::app
