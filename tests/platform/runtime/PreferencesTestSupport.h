#pragma once

// What the store's tests share: a temporary folder and a backend that counts (and can refuse) writes.
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/runtime/IPreferencesBackend.h"

namespace hw::platform::store_test {

class TempFolder {
  public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "hw_prefs_XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& Path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// Counts the backend writes a store makes, and can refuse them.
class SpyBackend final : public IPreferencesBackend {
  public:
    explicit SpyBackend(std::shared_ptr<IPreferencesBackend> inner) : inner_(std::move(inner)) {}
    std::vector<PreferenceEntry> ReadAll() override { return inner_->ReadAll(); }
    bool Write(bool deleteAllFirst, std::span<const PreferenceChange> changes) override {
        ++writes;
        lastChangeCount = changes.size();
        if (failWrites) return false;
        return inner_->Write(deleteAllFirst, changes);
    }
    int writes = 0;
    std::size_t lastChangeCount = 0;
    bool failWrites = false;

  private:
    std::shared_ptr<IPreferencesBackend> inner_;
};

}  // namespace hw::platform::store_test
