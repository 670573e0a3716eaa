/*
 * Builds content paths afresh on each call, so a changed override or environment variable shows in
 * the next lookup while paths already returned stay as they were.
 */
#include "platform/engine/ContentPaths.h"

#include <cstdlib>
#include <string>

#ifndef HW_CONTENT_DIR
#define HW_CONTENT_DIR "content"
#endif

namespace hw::platform {
namespace {

std::filesystem::path& Override() {
    static std::filesystem::path root;
    return root;
}

}  // namespace

std::filesystem::path ContentPaths::Root() {
    if (!Override().empty()) return Override();
    // A variable that is set but empty counts as unset.
    if (const char* env = std::getenv("HEARTHWICK_CONTENT"); env && *env) return std::filesystem::path(env);
    return std::filesystem::path(HW_CONTENT_DIR);
}

void ContentPaths::SetRoot(std::filesystem::path root) {
    Override() = std::move(root);
}

std::filesystem::path ContentPaths::Resolve(std::string_view relative) {
    return Root() / std::filesystem::path(relative);
}

std::filesystem::path ContentPaths::SettingsFile(std::string_view resourceName) {
    std::string file(resourceName);
    // Appended as text, so a dot in the name survives: "a.b" becomes "a.b.json".
    file += ".json";
    return Root() / "settings" / std::filesystem::path(file);
}

// Copies the old override before replacing it; nested scopes must end in reverse order.
ScopedContentRoot::ScopedContentRoot(std::filesystem::path root) : previous_(Override()) {
    ContentPaths::SetRoot(std::move(root));
}

ScopedContentRoot::~ScopedContentRoot() {
    ContentPaths::SetRoot(std::move(previous_));
}

}  // namespace hw::platform
