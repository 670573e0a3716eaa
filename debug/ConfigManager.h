#pragma once

#include <memory>
#include <string>
#include <vector>

#include "debug/IStorageService.h"

namespace hw::debug {

// One snapshot file as listed: its name (without the extension) and its text, whose structure has been
// checked; the values are checked when it is imported.
struct SnapshotFile {
    std::string name;
    std::string text;
};

// The process's snapshot files, over a storage service bound to the data folder's "configs".
class ConfigManager {
  public:
    explicit ConfigManager(std::shared_ptr<IStorageService> storageService);

    // Follows the data folder: a new folder (tests change it) gets a manager of its own.
    static ConfigManager& Instance();

    // The outcome is only logged.
    // False when the file could not be written (the log says why).
    bool SaveConfig(const std::string& fileNameWithoutExtension, const std::string& content);
    // Every snapshot file of the form {"entries":[...]}; the others are logged and skipped.
    std::vector<SnapshotFile> TryLoadAllConfigs();
    // Whether the text has the snapshot's structure; false with the reader's message.
    static bool HasSnapshotShape(const std::string& text, std::string& error);

  private:
    std::shared_ptr<IStorageService> storageService_;
};

}  // namespace hw::debug
