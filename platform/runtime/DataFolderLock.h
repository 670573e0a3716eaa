#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace hw::platform {

// Keeps a second copy of the game off a data folder in use: an advisory lock (flock) on
// "<folder>/.lock", held for the object's lifetime. The kernel drops it when the process ends however it
// ends, so a killed game never leaves its folder locked.
class DataFolderLock {
  public:
    static constexpr const char* kFileName = ".lock";

    // The lock, or null with a message naming the folder (in use by another process, or the lock file
    // cannot be made there).
    static std::unique_ptr<DataFolderLock> Acquire(const std::filesystem::path& folder, std::string& error);

    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

  private:
    explicit DataFolderLock(int fd) : fd_(fd) {}
    int fd_;
};

}  // namespace hw::platform
