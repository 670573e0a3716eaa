#pragma once

#include <string>

#include "debug/IStorageService.h"

namespace hw::debug {

// The snapshot files: "<name>.json" in the "configs" folder of the data folder, made when missing.
class PersistentDataStorageService final : public IStorageService {
  public:
    static constexpr const char* kSubfolder = "configs";
    static constexpr const char* kExtension = ".json";
    // Larger files are not read: no snapshot of the store comes near it.
    static constexpr std::uintmax_t kMaxFileBytes = 16u << 20;

    explicit PersistentDataStorageService(const std::string& dataFolder);

    bool Save(const std::string& fileNameWithoutExtension, const std::string& content) override;
    bool Read(const std::string& fileNameWithoutExtension, std::string& content) override;
    std::vector<std::string> GetAllFilePaths(const std::string& extension) override;

    std::string GetFilePath(const std::string& fileNameWithoutExtension) const;
    const std::string& StoragePath() const { return storagePath_; }
    // A blank name becomes "unnamed"; NUL characters are dropped, and every character a file name may not
    // hold on any platform (path separators included) and every control character becomes `replacement`.
    static std::string MakeValidFileName(const std::string& name, char replacement);

  private:
    std::string storagePath_;
};

}  // namespace hw::debug
