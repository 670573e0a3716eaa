#include "platform/render/Looks.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/render/Colors.h"
#include "platform/runtime/Log.h"

namespace hw::platform {
namespace {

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
    if (!value.is_string() || !Looks::ParseColor(value.get<std::string>(), parsed)) {
        Warn(where + "." + key + " is not a color \"#RRGGBB\" or \"#RRGGBBAA\": " + value.dump());
        return;
    }
    out = parsed;
}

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

void ReadNames(const nlohmann::json& object, const char* key, std::vector<std::string>& out,
               const std::string& where) {
    if (!object.contains(key)) return;
    const nlohmann::json& value = object[key];
    std::vector<std::string> names;
    bool ok = value.is_array();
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
            sprites_[key] = color;
        }
    }
    if (const nlohmann::json* glyphs = Section(root, "glyphs")) {
        for (const auto& [key, value] : glyphs->items()) {
            if (!value.is_string()) {
                Warn("glyphs." + key + " is not a text: " + value.dump());
                continue;
            }
            glyphs_[key] = value.get<std::string>();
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
    if (key.empty()) return noSprite_;
    return Colors::FromName(key);
}

}  // namespace hw::platform

namespace hw::platform {

std::string_view Looks::Glyph(std::string_view key) const {
    auto it = glyphs_.find(key);
    return it == glyphs_.end() ? std::string_view{} : std::string_view(it->second);
}

}  // namespace hw::platform
