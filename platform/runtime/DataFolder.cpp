/*
 * Keeps one process-wide path string, filled from the environment on first use, which the members
 * read, replace or extend.
 */
#include "platform/runtime/DataFolder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace hw::platform {
namespace {
std::string& Slot() {
    static std::string path = DataFolder::DefaultPath();
    return path;
}
}  // namespace

std::string DataFolder::DefaultPath() {
    // A variable that is set but empty counts as unset; otherwise the path would become
    // "/hearthwick".
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/hearthwick";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/hearthwick";
    return "hearthwick-data";
}

const std::string& DataFolder::Path() {
    return Slot();
}

void DataFolder::Set(std::string path) {
    // Overwrites the string that references from Path() point at.
    Slot() = std::move(path);
}

bool DataFolder::EnsureExists() {
    std::error_code ec;
    std::filesystem::create_directories(Slot(), ec);
    // The error code decides, since create_directories also returns false for a folder already
    // there.
    return !ec && std::filesystem::is_directory(Slot(), ec);
}

std::string DataFolder::File(const std::string& relative) {
    // An absolute argument replaces the folder instead of being joined to it.
    return (std::filesystem::path(Slot()) / relative).string();
}

}  // namespace hw::platform
