/*
 * Reads a JSON content file as text, then parses it, and logs a line naming the path when a step
 * fails. ReadFile chains both steps; the LoadFile template calls them one by one, so it can try to
 * bind the raw text before paying for a parse.
 */
#include "platform/engine/SettingsLoader.h"

#include <fstream>
#include <sstream>

#include "platform/runtime/Log.h"

namespace hw::platform {

std::optional<std::string> SettingsLoader::ReadText(const std::filesystem::path& path) {
    // Binary mode hands the parser the bytes as stored, with no newline translation.
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Log::Error("[Content] Missing file: " + path.string());
        return std::nullopt;
    }
    std::ostringstream text;
    // An empty file still gives an empty string, not nullopt, so it is left to the parser to
    // refuse.
    text << file.rdbuf();
    return std::move(text).str();
}

std::optional<Json> SettingsLoader::ParseText(const std::string& text, const std::filesystem::path& path) {
    std::string error;
    std::optional<Json> json = ParseJson(text, path.string(), &error);
    // A text nested too deep has had its own line.
    if (!json && !error.empty()) Log::Error("[Content] Malformed JSON in " + path.string() + ": " + error);
    return json;
}

std::optional<Json> SettingsLoader::ReadFile(const std::filesystem::path& path) {
    std::optional<std::string> text = ReadText(path);
    if (!text) return std::nullopt;
    return ParseText(*text, path);
}

void SettingsLoader::LogWrongShape(const std::filesystem::path& path, const char* got) {
    Log::Error("[Content] Malformed JSON in " + path.string() + ": unexpected " + got + " at the top level");
}

void SettingsLoader::LogFieldWarnings(const std::filesystem::path& path,
                                      const std::vector<std::string>& warnings) {
    std::string line = "[Content] " + path.string() + ": kept defaults for values of the wrong type: ";
    for (std::size_t i = 0; i < warnings.size(); ++i) {
        // Warnings "a" and "b" end the line as "a; b".
        if (i) line += "; ";
        line += warnings[i];
    }
    Log::Warning(line);
}

}  // namespace hw::platform
