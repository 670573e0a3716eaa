/*
 * Renders labels into white textures and keeps them for reuse, keyed by text, requested font size
 * and box. A miss in Get goes to Make, which wraps the text, shrinks the font until it fits and
 * joins the lines on one sheet. Fonts are opened once per size and kept until destruction.
 * EndFrame advances the frame counter that ages the entries, so it has to be called once per
 * frame.
 */
#include "app/window/TextTextures.h"

#include <algorithm>
#include <cmath>

namespace hw::app {
namespace {

constexpr int kMinFontSize = 8;
// Textures unused for this many frames are dropped; the check runs every kSweepFrames.
constexpr std::int64_t kKeepFrames = 240;
constexpr std::int64_t kSweepFrames = 60;

}  // namespace

// Each number is mixed in after a multiplication, so swapping width and height normally changes
// the hash. Unsigned overflow just wraps.
std::size_t TextTextures::KeyHash::operator()(const KeyView& k) const {
    std::size_t h = std::hash<std::string_view>{}(k.text);
    for (int v : {k.size, k.width, k.height}) h = h * 1099511628211ull ^ static_cast<std::size_t>(v);
    return h;
}

TextTextures::TextTextures(SDL_Renderer* renderer, const std::vector<std::string>& fontFiles)
    : renderer_(renderer) {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        error_ = std::string("the font library did not start: ") + TTF_GetError();
        return;
    }
    for (const std::string& file : fontFiles) {
        // Opened only to find the first usable file; Font opens the sizes really needed later.
        if (TTF_Font* probe = TTF_OpenFont(file.c_str(), 16)) {
            TTF_CloseFont(probe);
            fontFile_ = file;
            return;
        }
    }
    error_ = "none of the font files could be opened:";
    for (const std::string& file : fontFiles) error_ += " " + file;
    error_ += " (scripts/install-deps installs fonts-dejavu-core)";
}

TextTextures::~TextTextures() {
    for (auto& [key, entry] : entries_) SDL_DestroyTexture(entry.texture.texture);
    for (auto& [size, font] : fonts_) TTF_CloseFont(font);
}

// A failed open is stored as null too, so the same size is not tried again.
TTF_Font* TextTextures::Font(int size) {
    auto it = fonts_.find(size);
    if (it != fonts_.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(fontFile_.c_str(), size);
    fonts_[size] = font;
    return font;
}

// The cache owns the returned texture, so callers must not destroy it or keep it past a sweep. A
// failed rendering is cached as well and is not retried while the label stays in use.
TextTextures::Texture TextTextures::Get(std::string_view text, float fontSize, int boxWidth, int boxHeight) {
    if (!ok() || text.empty()) return {};
    int size = std::max(kMinFontSize, static_cast<int>(std::lround(fontSize)));
    // The key holds the size asked for, not the one Make shrinks to, so a hit needs no fitting.
    KeyView key{text, size, boxWidth, boxHeight};
    auto it = entries_.find(key);
    if (it == entries_.end())
        it = entries_
                 .emplace(Key{std::string(text), size, boxWidth, boxHeight},
                          Entry{Make(text, size, boxWidth, boxHeight), 0})
                 .first;
    it->second.lastUsed = frame_;
    return it->second.texture;
}

void TextTextures::EndFrame() {
    ++frame_;
    if (frame_ % kSweepFrames != 0) return;
    for (auto it = entries_.begin(); it != entries_.end();) {
        // With a check every 60 frames, an entry goes 241 to 300 frames after its last use: one
        // used at frame 0 survives the check at 240 and goes at 300.
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            SDL_DestroyTexture(it->second.texture.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

// Fills lines greedily, word by word, and returns false if a single word is wider than the limit,
// since words are never split. Line breaks in the text are kept, even empty ones: "a\n\nb" gives
// three lines.
bool TextTextures::Wrap(TTF_Font* font, std::string_view text, int maxWidth,
                        std::vector<std::string>& lines) const {
    lines.clear();
    bool fits = true;
    auto width = [&](const std::string& s) {
        int w = 0, h = 0;
        TTF_SizeUTF8(font, s.c_str(), &w, &h);
        return w;
    };
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        std::string_view paragraph =
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        std::string line;
        std::size_t pos = 0;
        while (pos < paragraph.size()) {
            std::size_t space = paragraph.find(' ', pos);
            std::string_view word =
                paragraph.substr(pos, space == std::string_view::npos ? std::string_view::npos : space - pos);
            pos = space == std::string_view::npos ? paragraph.size() : space + 1;
            // Skips the empty words between repeated spaces, so runs of spaces shrink to one.
            if (word.empty()) continue;
            std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
            // The first word of a line is taken whatever its width; otherwise an overlong word
            // would leave an empty line before it.
            if (line.empty() || width(candidate) <= maxWidth) {
                line = std::move(candidate);
            } else {
                lines.push_back(std::move(line));
                line = std::string(word);
            }
            if (width(line) > maxWidth) fits = false;
        }
        lines.push_back(std::move(line));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return fits;
}

TextTextures::Texture TextTextures::Make(std::string_view text, int size, int boxWidth, int boxHeight) {
    std::vector<std::string> lines;
    TTF_Font* font = nullptr;
    // Shrink until the wrapped text fits the box (or the smallest size is reached).
    for (;;) {
        font = Font(size);
        if (!font) return {};
        bool fits = Wrap(font, text, std::max(1, boxWidth), lines);
        int height = TTF_FontLineSkip(font) * static_cast<int>(lines.size());
        // A box lower than one line counts as one line high, so height alone never shrinks a
        // single line. At the smallest size the text is accepted even if it overflows.
        if ((fits && height <= std::max(boxHeight, TTF_FontLineSkip(font))) || size <= kMinFontSize) break;
        // Cutting off the fraction makes each step smaller: 20, 17, 14, 11, 9, then 8.
        size = std::max(kMinFontSize, static_cast<int>(static_cast<float>(size) * 0.85f));
    }
    int skip = TTF_FontLineSkip(font);
    std::vector<SDL_Surface*> rendered;
    int width = 1;
    for (const std::string& line : lines) {
        // An empty line gets a null entry instead of a surface, which keeps the index equal to the
        // row number.
        SDL_Surface* s = line.empty()
                             ? nullptr
                             : TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255});
        rendered.push_back(s);
        if (s) width = std::max(width, s->w);
    }
    int height = std::max(1, skip * static_cast<int>(lines.size()));
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    Texture out;
    if (sheet) {
        SDL_FillRect(sheet, nullptr, SDL_MapRGBA(sheet->format, 255, 255, 255, 0));
        for (std::size_t i = 0; i < rendered.size(); ++i) {
            if (!rendered[i]) continue;
            // Copies the letters' alpha as it is; blending onto the transparent sheet would alter
            // it.
            SDL_SetSurfaceBlendMode(rendered[i], SDL_BLENDMODE_NONE);
            // Centres each line within the widest: 60 in a sheet of 100 starts at 20.
            SDL_Rect at{(width - rendered[i]->w) / 2, static_cast<int>(i) * skip, rendered[i]->w,
                        rendered[i]->h};
            SDL_BlitSurface(rendered[i], nullptr, sheet, &at);
        }
        out.texture = SDL_CreateTextureFromSurface(renderer_, sheet);
        if (out.texture) {
            SDL_SetTextureBlendMode(out.texture, SDL_BLENDMODE_BLEND);
            out.width = width;
            out.height = height;
        }
        SDL_FreeSurface(sheet);
    }
    for (SDL_Surface* s : rendered) SDL_FreeSurface(s);
    return out;
}

}  // namespace hw::app
