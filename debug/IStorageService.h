#pragma once

#include <string>
#include <vector>

namespace hw::debug {

// Whole text files by name in one folder.
class IStorageService {
  public:
    virtual ~IStorageService() = default;
    // True when written (replacing a file of that name).
    virtual bool Save(const std::string& fileNameWithoutExtension, const std::string& content) = 0;
    // True with the whole text when read.
    virtual bool Read(const std::string& fileNameWithoutExtension, std::string& content) = 0;
    // The full paths of the folder's files with that extension, top level only.
    virtual std::vector<std::string> GetAllFilePaths(const std::string& extension) = 0;
};

}  // namespace hw::debug
