#pragma once

#include <filesystem>
#include <string_view>

namespace hw::platform {

// Where the game's data (content/) lives: a run-time override if set, else $HEARTHWICK_CONTENT, else the
// folder the build was configured with.
class ContentPaths {
  public:
    static std::filesystem::path Root();
    // An empty path removes the override.
    static void SetRoot(std::filesystem::path root);

    // Root() joined with a relative path ("houses/house_0.json").
    static std::filesystem::path Resolve(std::string_view relative);
    // Root()/settings/NAME.json; a resource name may carry folders ("Game/Settings/RentSettings").
    static std::filesystem::path SettingsFile(std::string_view resourceName);
};

// Points ContentPaths at another root for its lifetime (tests and tools).
class ScopedContentRoot {
  public:
    explicit ScopedContentRoot(std::filesystem::path root);
    ~ScopedContentRoot();
    ScopedContentRoot(const ScopedContentRoot&) = delete;
    ScopedContentRoot& operator=(const ScopedContentRoot&) = delete;

  private:
    std::filesystem::path previous_;
};

}  // namespace hw::platform
