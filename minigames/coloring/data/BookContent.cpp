/*
 * Turns JSON book descriptions into paintable books. LoadDefaultBooks reads the list and calls
 * LoadBook for each entry; LoadBook checks the fields, has Paint rasterise the shapes into a
 * Picture, then flood-cuts that picture into regions, grows each by a margin and finds a spot for
 * its number. Outline pixels are what part one region from the next, so they must be settled
 * before cutting starts, and areas too small to offer join them on the way. A book that fails a
 * check is logged and left out, and the others still load.
 */
#include "minigames/coloring/data/BookContent.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "minigames/coloring/tools/ExtractRegionJob.h"
#include "minigames/coloring/tools/GrowRegionJob.h"
#include "minigames/shell/ContentColor.h"
#include "platform/engine/ContentPaths.h"
#include "platform/engine/Texture2D.h"
#include "platform/runtime/Json.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/TextFormat.h"

namespace hw::minigames::coloring {

using Json = nlohmann::ordered_json;
using platform::Color;
using platform::Vector2Int;

namespace {

// Both limits are inclusive. The upper one also bounds the work: each per-pixel array holds at
// most 1024 * 1024 entries.
constexpr int kMinSide = 16, kMaxSide = 1024;
// Areas smaller than this are drawn as outline rather than offered as regions.
constexpr int kMinRegionPixels = 40;
constexpr int kMaxOutlineWidth = 16;

// Three arrays sharing one row-major index, filled by Paint. Width and height must be set first,
// and At does no range check, so callers keep x and y inside the picture.
struct Picture {
    int width = 0, height = 0;
    std::vector<int> label;  // per pixel: the shape painted last there, -1 for the background
    std::vector<Color> colors;
    std::vector<bool> outline;
    std::size_t At(int x, int y) const {
        return static_cast<std::size_t>(x) + static_cast<std::size_t>(y) * width;
    }
};

// Neither a slash nor a dot passes, so a listed name placed in "coloring/<name>.json" cannot point
// to another folder. The tests are plain ASCII ranges and do not depend on the locale.
bool IsPlainName(const std::string& name) {
    return !name.empty() && name.size() <= 64 && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '-';
    });
}

// False covers a missing key, a value that is not a string and text that does not parse, so a
// caller that must tell these apart checks for the key itself, as Paint does for "outline".
bool ReadColor(const Json& json, const char* key, Color& out) {
    auto it = json.find(key);
    return it != json.end() && it->is_string() && ParseContentColor(it->get<std::string>(), out);
}

// The count must match exactly. Use out only when the result is true: a missing key leaves it as
// it was, and a bad element leaves it partly filled.
bool ReadNumbers(const Json& json, const char* key, std::size_t count, std::vector<float>& out) {
    auto it = json.find(key);
    if (it == json.end() || !it->is_array() || it->size() != count) return false;
    out.clear();
    for (const Json& v : *it) {
        if (!v.is_number() || !std::isfinite(v.get<double>())) return false;
        out.push_back(v.get<float>());
    }
    return true;
}

// Whether the pixel centre (px, py) lies in the shape.
using Inside = std::function<bool(float, float)>;

// Gives back a test that holds its own copy of the numbers, so it does not depend on the JSON
// staying alive. A rect or ellipse whose numbers cannot be read falls through to the general
// message at the end.
std::optional<Inside> ShapeOf(const Json& shape, std::string& error) {
    std::string type = shape.value("type", std::string());
    std::vector<float> v;
    if (type == "rect" && ReadNumbers(shape, "rect", 4, v)) {
        // Left and low edges are inside, the far ones outside, so two rects that share an edge
        // never claim the same pixel. With x 10 and width 5 the centres 10.5 to 14.5 count, which
        // is five pixels.
        return [v](float x, float y) { return x >= v[0] && x < v[0] + v[2] && y >= v[1] && y < v[1] + v[3]; };
    }
    if (type == "ellipse" && ReadNumbers(shape, "center", 2, v)) {
        std::vector<float> r;
        // Both radii must be above 0 because the test divides by them.
        if (!ReadNumbers(shape, "radius", 2, r) || r[0] <= 0 || r[1] <= 0) {
            error = "an ellipse needs a radius [rx, ry] above 0";
            return std::nullopt;
        }
        return [v, r](float x, float y) {
            float dx = (x - v[0]) / r[0], dy = (y - v[1]) / r[1];
            return dx * dx + dy * dy <= 1;
        };
    }
    if (type == "polygon") {
        auto it = shape.find("points");
        std::vector<std::pair<float, float>> points;
        if (it != shape.end() && it->is_array()) {
            for (const Json& p : *it) {
                if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number())
                    return std::nullopt;
                points.emplace_back(p[0].get<float>(), p[1].get<float>());
            }
        }
        if (points.size() < 3) {
            error = "a polygon needs at least 3 points [x, y]";
            return std::nullopt;
        }
        return [points](float x, float y) {  // even-odd rule
            bool in = false;
            // j trails i by one and starts at the last point, so the edge closing the polygon is
            // tested without repeating the first point in the file.
            for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
                auto [xi, yi] = points[i];
                auto [xj, yj] = points[j];
                // The first half is true only when the edge's ends lie on different sides of y, so
                // yj - yi is never 0 in the division and level edges are skipped. For the edge
                // (0,0) to (10,10) at y 2.5 the crossing is at x 2.5: a point at 1.5 flips the
                // flag, one at 3.5 does not.
                if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) in = !in;
            }
            return in;
        };
    }
    error = "a shape is a \"rect\" [x, y, w, h], an \"ellipse\" center/radius or a \"polygon\" of points";
    return std::nullopt;
}

// Paints the shapes and marks the outlines (pixels within half the width of a shape border).
bool Paint(const Json& book, Picture& picture, Color& outlineColor, std::string& error) {
    Color background = Color::White();
    // The result is ignored on purpose of the default: a book without a "background" keeps white.
    ReadColor(book, "background", background);
    if (book.contains("outline") && !ReadColor(book, "outline", outlineColor)) {
        error = "\"outline\" is not a colour";
        return false;
    }
    const Json* widthValue = book.contains("outlineWidth") ? &book["outlineWidth"] : nullptr;
    // The type is tested before the value is read, and the range is tested as long long, so a huge
    // number is refused before it is narrowed to int below.
    if (widthValue && (!widthValue->is_number_integer() || widthValue->get<long long>() < 1 ||
                       widthValue->get<long long>() > kMaxOutlineWidth)) {
        error = platform::Format("has an \"outlineWidth\" other than 1 to {0} pixels", kMaxOutlineWidth);
        return false;
    }
    const int width = widthValue ? widthValue->get<int>() : 3;
    const std::size_t n = static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height);
    picture.label.assign(n, -1);
    picture.colors.assign(n, background);
    auto shapes = book.find("shapes");
    if (shapes == book.end() || !shapes->is_array() || shapes->empty()) {
        error = "no \"shapes\"";
        return false;
    }
    int index = 0;
    for (const Json& shape : *shapes) {
        Color color;
        // An entry that is not an object never reaches ShapeOf; it ends in the message below,
        // where shapes are counted from 0.
        std::optional<Inside> inside = shape.is_object() ? ShapeOf(shape, error) : std::nullopt;
        if (!inside || !ReadColor(shape, "color", color)) {
            if (error.empty()) error = "shape " + std::to_string(index) + " has no \"color\" \"#RRGGBB\"";
            return false;
        }
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x)
                if ((*inside)(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f)) {
                    // Later shapes overwrite earlier ones, so the list runs from back to front.
                    // The label is kept apart from the colour so that two touching shapes of the
                    // same colour still get a line between them.
                    picture.label[picture.At(x, y)] = index;
                    picture.colors[picture.At(x, y)] = color;
                }
        ++index;
    }
    // A border pixel has a neighbour of another shape; the outline is the borders widened.
    std::vector<bool> border(n, false);
    // Comparing only with the next pixel in x and in y finds each border once, on its lower side,
    // instead of marking both sides. The background's -1 counts as a different shape; the
    // picture's own edge is no border.
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            int own = picture.label[picture.At(x, y)];
            if ((x + 1 < picture.width && picture.label[picture.At(x + 1, y)] != own) ||
                (y + 1 < picture.height && picture.label[picture.At(x, y + 1)] != own))
                border[picture.At(x, y)] = true;
        }
    // Integer half: a width of 1 gives reach 0 and a line of one pixel, the default 3 gives reach
    // 1 and a 3x3 block around each border pixel.
    int reach = std::max(0, width / 2);
    picture.outline.assign(n, false);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            if (!border[picture.At(x, y)]) continue;
            for (int dy = -reach; dy <= reach; ++dy)
                for (int dx = -reach; dx <= reach; ++dx) {
                    int a = x + dx, b = y + dy;
                    // Blocks around border pixels near the edge stick out of the picture, and At
                    // would turn such a position into a wrong index.
                    if (a >= 0 && b >= 0 && a < picture.width && b < picture.height)
                        picture.outline[picture.At(a, b)] = true;
                }
        }
    return true;
}

// The pixel of the shape farthest from its edge (a two-pass chamfer distance), in box coordinates.
Vector2Int WidestPoint(const platform::Texture2D& shape) {
    // Distances count steps in x and y. The first pass carries them from the low sides, the second
    // from the high sides, and anything beyond the box counts as outside. In a full 3x3 box the
    // first pass leaves 2 in the middle and 3 in the last corner; the second cuts that corner to 1
    // and keeps the middle at 2, so (1, 1) wins.
    const int w = shape.width(), h = shape.height();
    std::vector<int> d(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    auto at = [&](int x, int y) -> int& {
        return d[static_cast<std::size_t>(x) + static_cast<std::size_t>(y) * w];
    };
    auto in = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < w && y < h && shape.GetPixel(x, y).a > 0.5f;
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (!in(x, y)) {
                at(x, y) = 0;
                continue;
            }
            int up = y > 0 ? at(x, y - 1) : 0, left = x > 0 ? at(x - 1, y) : 0;
            at(x, y) = std::min(up, left) + 1;
        }
    Vector2Int best{0, 0};
    int bestValue = -1;
    // Runs in reverse so that the neighbours at x + 1 and y + 1 already hold their final values,
    // which makes this pixel's value final too and lets the best be picked in the same pass.
    for (int y = h - 1; y >= 0; --y)
        for (int x = w - 1; x >= 0; --x) {
            if (!in(x, y)) continue;
            int down = y + 1 < h ? at(x, y + 1) + 1 : 1, right = x + 1 < w ? at(x + 1, y) + 1 : 1;
            at(x, y) = std::min({at(x, y), down, right});
            // Strictly greater, so among equals the first one visited wins, the one with the
            // highest y and then the highest x. A box with no pixel inside gives {0, 0}.
            if (at(x, y) > bestValue) {
                bestValue = at(x, y);
                best = {x, y};
            }
        }
    return best;
}

// On success the result is always an object, which the callers need for value() and contains().
// The error texts are worded to follow the file's path in a log line.
std::optional<Json> ReadJson(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot be read";
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::optional<Json> json = platform::ParseJson(text.str(), file.string(), &error);
    if (!json || !json->is_object()) {
        if (error.empty()) error = "is not a JSON object";
        return std::nullopt;
    }
    return json;
}

}  // namespace

// Returns null when the book is refused, after logging the reason once.
std::shared_ptr<ImagesColoringBookData> BookContent::LoadBook(const std::filesystem::path& file) {
    std::string error;
    std::optional<Json> json = ReadJson(file, error);
    auto refuse = [&](const std::string& why) {
        platform::Log::Error("[BookContent] " + file.string() + " " + why + "; the book is left out.");
        return nullptr;
    };
    if (!json) return refuse(error);
    auto book = std::make_shared<ImagesColoringBookData>();
    book->name = json->value("name", std::string());
    if (!IsPlainName(book->name))
        return refuse("has a \"name\" that is not a plain file name (letters, digits, _ and -)");
    int style = json->value("style", 0);
    // Checked before the cast, so no other number becomes a ColoringStyle. A book without the
    // field gets 0.
    if (style != 0 && style != 1) return refuse("has a \"style\" other than 0 (fill) or 1 (remove)");
    book->coloringStyle = static_cast<ColoringStyle>(style);
    std::vector<float> size;
    if (!ReadNumbers(*json, "size", 2, size) || size[0] < kMinSide || size[1] < kMinSide ||
        size[0] > kMaxSide || size[1] > kMaxSide)
        return refuse(
            platform::Format("needs a \"size\" [width, height] of {0} to {1} pixels", kMinSide, kMaxSide));
    Picture picture;
    // A fraction is cut off after the range check: 16.9 becomes 16, while 15.9 has already been
    // refused.
    picture.width = static_cast<int>(size[0]);
    picture.height = static_cast<int>(size[1]);
    Color outline{0.17f, 0.17f, 0.17f, 1};
    if (!Paint(*json, picture, outline, error)) return refuse(error);

    // The picture the regions are cut from, outlines in a colour the seed does not have (so they part
    // the areas); the background is not painted.
    std::vector<Color> cut = picture.colors;
    // No real separator has this red, so the first seed always triggers a repaint of the
    // separators.
    float separatorRed = -1;
    book->texture = std::make_shared<platform::Texture2D>(book->name, picture.width, picture.height);
    std::vector<bool> taken(cut.size(), false);
    // The scan order fixes the order of the regions, and with it the number in each region's
    // texture name.
    for (int y = picture.height - 1; y >= 0; --y) {
        for (int x = 0; x < picture.width; ++x) {
            const std::size_t i = picture.At(x, y);
            if (taken[i] || picture.outline[i] || picture.label[i] < 0) continue;
            // The separator's red goes to the end away from the seed's: a compare value of 200
            // gives red 0, one of 90 gives red 1. That keeps the two colours different whatever
            // the seed is.
            float red = ExtractRegionJob::CompareValue(cut[i].r) > 127 ? 0.0f : 1.0f;
            // Repainting visits the whole picture, so it is done only when the red has to change.
            if (red != separatorRed) {
                separatorRed = red;
                for (std::size_t k = 0; k < cut.size(); ++k)
                    if (picture.outline[k] || picture.label[k] < 0) cut[k] = {red, 0, 0, 1};
            }
            ExtractRegionJob extract;
            extract.Init();
            // The pixels are lent to the job and taken back below rather than copied for each
            // region. Until then cut is empty and must not be read.
            extract.input = std::move(cut);
            extract.targetLocation = {x, y};
            extract.inputTextureSize = {picture.width, picture.height};
            extract.errorSize = 0;
            extract.Execute();
            ExtractRegionJob::Result area = extract.GetJobResult();
            cut = std::move(extract.input);
            // Marked before the size test, so the scan does not start again inside a small area
            // either.
            for (const auto& [rx, ry] : extract.regionLocations) taken[picture.At(rx, ry)] = true;
            // An area of 39 pixels turns into outline and one of 40 becomes a region. Resetting
            // the separator makes the next seed repaint cut, where these pixels still have their
            // old colour.
            if (area.pixelCount < kMinRegionPixels) {
                for (const auto& [rx, ry] : extract.regionLocations)
                    picture.outline[picture.At(rx, ry)] = true;
                separatorRed = -1;  // the outline grew
                continue;
            }
            GrowRegionJob grow;
            const int w = area.texture->width(), h = area.texture->height();
            grow.input.reserve(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
            // Row by row, the same order that Picture uses.
            for (int ty = 0; ty < h; ++ty)
                for (int tx = 0; tx < w; ++tx) grow.input.push_back(area.texture->GetPixel(tx, ty));
            grow.textureSize = {w, h};
            grow.extentMin = {1, 1};
            grow.extentMax = {1, 1};
            grow.Init();
            grow.Execute();
            GrowRegionJob::Result grown = grow.GetResults();
            RegionData region;
            region.texture = grown.texture;
            // Named before the region is added, so the count is its own index and the first is
            // _r0.
            region.texture->SetName(
                platform::Format("{0}_r{1}", book->name, static_cast<int>(book->regions.size())));
            region.mainColor = area.mainColor;
            // Growing adds a margin on the low sides, so the origin moves back by it to keep the
            // pixels in place. With the area at (10, 20) and a margin of (1, 1), the region starts
            // at (9, 19).
            region.location = {area.textureLocation.x - grown.extentMin.x,
                               area.textureLocation.y - grown.extentMin.y};
            region.textureSize = {grown.texture->width(), grown.texture->height()};
            // Measured on the area before growing, so it is added to the area's own origin: (5, 3)
            // in an area at (10, 20) puts the number at (15, 23).
            Vector2Int widest = WidestPoint(*area.texture);
            region.colorIndexLocation = {area.textureLocation.x + widest.x,
                                         area.textureLocation.y + widest.y};
            // The count from before growing, so the added margin is not part of it.
            region.originalPixelCount = area.pixelCount;
            book->regions.push_back(std::move(region));
        }
    }
    // Reached when each pixel is background, outline or part of an area below the minimum size.
    if (book->regions.empty()) return refuse("has no area to paint");
    // The book's picture: the outlines on white.
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            book->texture->SetPixel(x, y, picture.outline[picture.At(x, y)] ? outline : Color::White());
    // The picture is written only after the cutting, because small areas have joined the outline
    // during it; Apply follows once, after the last pixel.
    book->texture->Apply();
    return book;
}

std::shared_ptr<Category> BookContent::LoadDefaultBooks() {
    // Cut once for the process: the books' pictures and shapes are only read from then on.
    static std::filesystem::path cachedRoot;
    // Kept together with the content root it was read from, so a change of root loads the books
    // afresh. Callers share one Category.
    static std::shared_ptr<Category> cached;
    if (cached && cachedRoot == platform::ContentPaths::Root()) return cached;
    auto category = std::make_shared<Category>();
    const std::filesystem::path list = platform::ContentPaths::Resolve("coloring/books.json");
    std::string error;
    std::optional<Json> json = ReadJson(list, error);
    if (!json || !json->contains("books") || !(*json)["books"].is_array()) {
        platform::Log::Error("[BookContent] " + list.string() + " " +
                             (error.empty() ? "has no \"books\" list" : error) + "; no book is offered.");
        // An empty category, never null. It is not cached, so the next call reads the list again.
        return category;
    }
    for (const Json& entry : (*json)["books"]) {
        if (!entry.is_string() || !IsPlainName(entry.get<std::string>())) {
            platform::Log::Warning("[BookContent] " + list.string() +
                                   " lists a book that is not a plain file name; skipped.");
            continue;
        }
        // A refused book comes back null and is passed over; the rest keep the order of the list.
        if (auto book =
                LoadBook(platform::ContentPaths::Resolve("coloring/" + entry.get<std::string>() + ".json")))
            category->coloringBooks.push_back(book);
    }
    // Cached once the list itself was readable, even if some of its books were refused, so those
    // are not tried again under the same root.
    cachedRoot = platform::ContentPaths::Root();
    cached = category;
    return category;
}

}  // namespace hw::minigames::coloring
