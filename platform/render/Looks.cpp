/*
 * Fills a Looks object from JSON text and answers lookups of colours, signs and icons by key. Load
 * reads the file and hands its contents to Parse, which walks the sections and passes single
 * fields to the small readers above it. Those readers leave their target alone when a field is
 * absent or malformed, so the defaults in the header, or values from an earlier table, stay in
 * force. Keys with a '*' are kept apart from plain ones, and the lookups try the plain keys first.
 * Only unreadable input or a root that is not an object makes loading fail; a bad entry just logs
 * a warning.
 */
#include "platform/render/Looks.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/render/Colors.h"
#include "platform/runtime/Log.h"

namespace hw::platform {
namespace {

// Returns the digit's value from 0 to 15, or -1 for any other character, which ParseColor takes as
// a refusal.
int HexDigit(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    return -1;
}

void Warn(const std::string& what) {
    Log::Warning("[Looks] " + what);
}

// Reads a colour field into out; a wrong value keeps out and is reported.
void ReadColor(const nlohmann::json& object, const char* key, Color& out, const std::string& where) {
    if (!object.contains(key)) return;
    const nlohmann::json& value = object[key];
    Color parsed;
    // The type test has to come first, because get<std::string>() throws on a JSON value that is
    // not a string.
    if (!value.is_string() || !Looks::ParseColor(value.get<std::string>(), parsed)) {
        Warn(where + "." + key + " is not a color \"#RRGGBB\" or \"#RRGGBBAA\": " + value.dump());
        return;
    }
    out = parsed;
}

// Reads a number into out if it lies from min to max, both ends included. A value outside is
// refused rather than clamped: with a range of 0 to 1, 1 is stored while 1.5 logs a warning and
// leaves out as it was.
void ReadNumber(const nlohmann::json& object, const char* key, float& out, float min, float max,
                const std::string& where) {
    if (!object.contains(key)) return;
    const nlohmann::json& value = object[key];
    if (!value.is_number() || value.get<float>() < min || value.get<float>() > max) {
        Warn(where + "." + key + " must be a number from " + std::to_string(min) + " to " +
             std::to_string(max) + ": " + value.dump());
        return;
    }
    out = value.get<float>();
}

// An icon's polygons: each a convex outline of 3 to 8 points inside the 10 by 10 box.
bool ReadIcon(const nlohmann::json& value, std::vector<Looks::IconShape>& out) {
    if (!value.is_array() || value.empty()) return false;
    for (const auto& polygon : value) {
        // Eight is also DrawOp::kMaxPoints, beyond which DrawList::AddQuad drops points.
        if (!polygon.is_array() || polygon.size() < 3 || polygon.size() > 8) return false;
        Looks::IconShape shape;
        for (const auto& point : polygon) {
            if (!point.is_array() || point.size() != 2 || !point[0].is_number() || !point[1].is_number())
                return false;
            const float x = point[0].get<float>(), y = point[1].get<float>();
            if (x < 0 || x > 10 || y < 0 || y > 10) return false;
            shape.push_back({x, y});
        }
        // Polygons are appended as they pass, so a later bad one returns false with out partly
        // filled. Parse therefore reads into a local list and stores it only on success.
        out.push_back(std::move(shape));
    }
    return true;
}

// A key against a table key in which each '*' stands for any run of characters.
bool Matches(std::string_view pattern, std::string_view key) {
    const std::size_t star = pattern.find('*');
    if (star == std::string_view::npos) return pattern == key;
    // A key shorter than the prefix yields a shorter substring and fails here, so the loop below
    // can start at star without running past the key's end.
    if (key.substr(0, star) != pattern.substr(0, star)) return false;
    const std::string_view rest = pattern.substr(star + 1);
    for (std::size_t from = star; from <= key.size(); ++from)
        if (Matches(rest, key.substr(from))) return true;
    return false;
}

// The value of the longest pattern that matches the key (the most particular one).
template <class Value>
const Value* BestMatch(const std::vector<std::pair<std::string, Value>>& patterns, std::string_view key) {
    const Value* best = nullptr;
    std::size_t length = 0;
    for (const auto& [pattern, value] : patterns)
        if (pattern.size() > length && Matches(pattern, key)) best = &value, length = pattern.size();
    return best;
}

// Replaces out as a whole or not at all: one item that is empty or not a string rejects the entire
// list. An empty array is valid and clears out.
void ReadNames(const nlohmann::json& object, const char* key, std::vector<std::string>& out,
               const std::string& where) {
    if (!object.contains(key)) return;
    const nlohmann::json& value = object[key];
    std::vector<std::string> names;
    bool ok = value.is_array();
    // A value that is not an array is swapped for an empty one, so the loop does nothing and the
    // warning below reports it.
    for (const auto& item : ok ? value : nlohmann::json::array()) {
        if (!item.is_string() || item.get<std::string>().empty()) {
            ok = false;
            break;
        }
        names.push_back(item.get<std::string>());
    }
    if (!ok) {
        Warn(where + "." + key + " must be a list of names: " + value.dump());
        return;
    }
    out = std::move(names);
}

// Returns null both for an absent section, silently, and for one of the wrong type, with a
// warning. The pointer refers into root and is valid only as long as root is.
const nlohmann::json* Section(const nlohmann::json& root, const char* key) {
    if (!root.contains(key)) return nullptr;
    if (!root[key].is_object()) {
        Warn(std::string(key) + " must be an object");
        return nullptr;
    }
    return &root[key];
}

}  // namespace

bool Looks::ParseColor(std::string_view text, Color& out) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    float channels[4] = {1, 1, 1, 1};
    // Each step reads the two digits after i, skipping the '#'. "#FF8000" gives 1, 128/255 (about
    // 0.5) and 0, and alpha keeps its initial 1; nine characters add a fourth step for alpha.
    for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
        int hi = HexDigit(text[i + 1]), lo = HexDigit(text[i + 2]);
        if (hi < 0 || lo < 0) return false;
        channels[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

bool Looks::Load(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = "cannot read " + file.string();
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    if (!Parse(text.str(), error)) {
        error = file.string() + ": " + error;
        return false;
    }
    return true;
}

bool Looks::Parse(std::string_view text, std::string& error) {
    // With exceptions turned off, malformed text comes back as a discarded value, which the next
    // test turns into an error before any member is touched.
    nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        error = "not a JSON object";
        return false;
    }
    if (const nlohmann::json* sprites = Section(root, "sprites")) {
        for (const auto& [key, value] : sprites->items()) {
            Color color;
            if (!value.is_string() || !ParseColor(value.get<std::string>(), color)) {
                Warn("sprites." + key + " is not a color \"#RRGGBB\" or \"#RRGGBBAA\": " + value.dump());
                continue;
            }
            // A key with a '*' must be scanned for as a pattern, while a plain key goes into the
            // map for direct lookup, where a repeated key takes the newer colour.
            if (key.find('*') != std::string::npos)
                spritePatterns_.emplace_back(key, color);
            else
                sprites_[key] = color;
        }
    }
    if (const nlohmann::json* glyphs = Section(root, "glyphs")) {
        for (const auto& [key, value] : glyphs->items()) {
            if (!value.is_string()) {
                Warn("glyphs." + key + " is not a text: " + value.dump());
                continue;
            }
            if (key.find('*') != std::string::npos)
                glyphPatterns_.emplace_back(key, value.get<std::string>());
            else
                glyphs_[key] = value.get<std::string>();
        }
    }
    if (const nlohmann::json* icons = Section(root, "icons")) {
        for (const auto& [name, value] : icons->items()) {
            std::vector<IconShape> shapes;
            if (!ReadIcon(value, shapes)) {
                Warn("icons." + name +
                     " is not a list of polygons of 3 to 8 points [x, y] from 0 to 10: " + value.dump());
                continue;
            }
            // Replaces an icon of the same name completely; shapes from the two are not mixed.
            icons_[name] = std::move(shapes);
        }
    }
    ReadColor(root, "noSprite", noSprite_, "looks");
    if (const nlohmann::json* panel = Section(root, "popupPanel")) {
        ReadNames(*panel, "children", popupPanel_.children, "popupPanel");
        ReadColor(*panel, "color", popupPanel_.color, "popupPanel");
        ReadColor(*panel, "border", popupPanel_.border, "popupPanel");
        ReadNumber(*panel, "padding", popupPanel_.padding, 0, 500, "popupPanel");
    }
    if (const nlohmann::json* label = Section(root, "text")) {
        ReadNumber(*label, "minContrast", text_.minContrast, 1, 21, "text");
        ReadColor(*label, "dark", text_.dark, "text");
        ReadColor(*label, "light", text_.light, "text");
    }
    if (const nlohmann::json* controls = Section(root, "controls")) {
        ReadColor(*controls, "outline", controls_.outline, "controls");
        ReadNumber(*controls, "disabledAlpha", controls_.disabledAlpha, 0, 1, "controls");
        ReadColor(*controls, "sliderFill", controls_.sliderFill, "controls");
    }
    ReadNames(root, "fonts", fonts_, "looks");
    return true;
}

Color Looks::SpriteColor(std::string_view key) const {
    if (auto it = sprites_.find(key); it != sprites_.end()) return it->second;
    // Tested before the patterns, so a pattern such as "*" cannot claim the empty key.
    if (key.empty()) return noSprite_;
    if (const Color* matched = BestMatch(spritePatterns_, key)) return *matched;
    return Colors::FromName(key);
}

}  // namespace hw::platform

namespace hw::platform {

// The returned view refers to text held by this object, so it should not be kept across a later
// Load or Parse, which may replace or move that text.
std::string_view Looks::Glyph(std::string_view key) const {
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    const std::string* matched = key.empty() ? nullptr : BestMatch(glyphPatterns_, key);
    return matched ? std::string_view(*matched) : std::string_view{};
}

const std::vector<Looks::IconShape>* Looks::Icon(std::string_view name) const {
    auto it = icons_.find(name);
    return it == icons_.end() ? nullptr : &it->second;
}

}  // namespace hw::platform
