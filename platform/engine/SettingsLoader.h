#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/ContentPaths.h"
#include "platform/engine/Math.h"
#include "platform/runtime/Json.h"

namespace hw::platform {

// The engine's value types as they appear in content files: {"x":0,"y":1}, {"r":1,"g":0,"b":0,"a":1}.
HW_JSON_RECORD(Vector2, x, y)
HW_JSON_RECORD(Vector3, x, y, z)
HW_JSON_RECORD(Vector4, x, y, z, w)
HW_JSON_RECORD(Vector2Int, x, y)
HW_JSON_RECORD(Quaternion, x, y, z, w)
HW_JSON_RECORD(Color, r, g, b, a)
HW_JSON_RECORD(Rect, x, y, width, height)

namespace settings_detail {
template <class T>
concept HasInitialize = requires(T& asset) {
    asset.Initialize();
};
}  // namespace settings_detail

// Reads settings assets and other JSON content into records with code defaults. Every file is read and
// parsed once per load; callers cache the result (ScriptableSingleton, the asset service).
class SettingsLoader {
  public:
    // The parsed file, or nullopt after logging an error naming the path (missing or malformed).
    static std::optional<Json> ReadFile(const std::filesystem::path& path);

    // Binds a JSON file into out (absent fields keep out's values, unknown ones are ignored, wrong-typed
    // ones keep their value with one logged warning). False, logged and out untouched when the file is
    // missing, malformed, null or of another shape than T.
    template <class T>
    static bool LoadFile(const std::filesystem::path& path, T& out) {
        std::optional<std::string> text = ReadText(path);
        if (!text) return false;
        // Well-formed content of the right types binds straight from the text; the rest is parsed first,
        // for the messages below.
        if (BindTextDirectly(*text, out)) return true;
        std::optional<Json> json = ParseText(*text, path);
        if (!json) return false;
        std::vector<std::string> warnings;
        JsonReadContext ctx(&warnings);
        if (json->is_null() || !json_detail::ReadValue(*json, out, ctx)) {
            LogWrongShape(path, json->type_name());
            return false;
        }
        if (!warnings.empty()) LogFieldWarnings(path, warnings);
        return true;
    }

    // content/settings/NAME.json into out.
    template <class T>
    static bool LoadInto(std::string_view resourceName, T& out) {
        return LoadFile(ContentPaths::SettingsFile(resourceName), out);
    }

    // A new asset with code defaults, bound from content/settings/NAME.json and initialised; nullptr
    // (logged) when the file is missing or malformed.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view resourceName) {
        auto asset = std::make_shared<T>();
        if (!LoadInto(resourceName, *asset)) return nullptr;
        RunInitialize(*asset);
        return asset;
    }

    // Calls asset.Initialize() when the type declares one.
    template <class T>
    static void RunInitialize(T& asset) {
        if constexpr (settings_detail::HasInitialize<T>) asset.Initialize();
    }

  private:
    // The file's text, or nullopt after logging that it is missing.
    static std::optional<std::string> ReadText(const std::filesystem::path& path);
    // The text parsed, or nullopt after logging what is malformed in it.
    static std::optional<Json> ParseText(const std::string& text, const std::filesystem::path& path);
    static void LogWrongShape(const std::filesystem::path& path, const char* got);
    static void LogFieldWarnings(const std::filesystem::path& path, const std::vector<std::string>& warnings);
};

}  // namespace hw::platform
