/*
 * Saves and lists snapshot files through a storage service, and checks the structure of their text
 * before handing it on. Instance() ties one manager to the current data folder. TryLoadAllConfigs
 * reads file by file, so a bad file costs its own entry and the rest still load.
 */
#include "debug/ConfigManager.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "debug/PersistentDataStorageService.h"
#include "platform/runtime/DataFolder.h"
#include "platform/runtime/Json.h"
#include "platform/runtime/Log.h"

namespace hw::debug {

using platform::Log;

ConfigManager::ConfigManager(std::shared_ptr<IStorageService> storageService)
    : storageService_(std::move(storageService)) {
    Log::Info("[ConfigManager] Instance created and initialized.");
}

ConfigManager& ConfigManager::Instance() {
    static std::string folder;
    static std::unique_ptr<ConfigManager> instance;
    // A changed folder destroys the old manager, so a reference kept from an earlier call dangles;
    // call Instance() each time.
    if (!instance || folder != platform::DataFolder::Path()) {
        folder = platform::DataFolder::Path();
        instance = std::make_unique<ConfigManager>(std::make_shared<PersistentDataStorageService>(folder));
    }
    return *instance;
}

bool ConfigManager::SaveConfig(const std::string& fileNameWithoutExtension, const std::string& content) {
    return storageService_->Save(fileNameWithoutExtension, content);
}

bool ConfigManager::HasSnapshotShape(const std::string& text, std::string& error) {
    // Nesting is bounded by the reader, like every JSON that comes from outside.
    std::string syntax;
    auto parsed = platform::ParseJson<nlohmann::json>(text, "snapshot", &syntax);
    if (!parsed) {
        // A failed parse without a syntax message is taken to mean the nesting limit was hit.
        error = syntax.empty() ? "the text nests too deep" : syntax;
        return false;
    }
    // {"entries":[]} passes, while [] and {"entries":{}} fail. The contains test also protects the
    // lookup, as operator[] would insert a missing key.
    if (!parsed->is_object() || !parsed->contains("entries") || !(*parsed)["entries"].is_array()) {
        error = "no \"entries\" list";
        return false;
    }
    return true;
}

std::vector<SnapshotFile> ConfigManager::TryLoadAllConfigs() {
    std::vector<SnapshotFile> configs;
    const std::vector<std::string> paths =
        storageService_->GetAllFilePaths(PersistentDataStorageService::kExtension);
    for (const auto& path : paths) {
        // The service reads by name without folder or extension, which is what stem() leaves.
        const std::string name = std::filesystem::path(path).stem().string();
        std::string text;
        if (!storageService_->Read(name, text)) continue;
        // all_of is true for an empty range, so a file of zero bytes is caught here too.
        if (std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); })) {
            Log::Warning("[ConfigManager] Config file '" + name + "' is empty. Skipping.");
            continue;
        }
        std::string error;
        if (!HasSnapshotShape(text, error)) {
            Log::Error("[ConfigManager] Failed to deserialize '" + name +
                       "'. The file is likely corrupted or its structure does not match the 'PrefsConfig' "
                       "type. Skipping. Error: " +
                       error);
            continue;
        }
        configs.push_back({name, std::move(text)});
    }
    // Skipped files still count in the total: three paths with one unreadable are logged as 2/3.
    Log::Info("[ConfigManager] Finished loading. Successfully loaded " + std::to_string(configs.size()) +
              "/" + std::to_string(paths.size()) + " configs.");
    return configs;
}

}  // namespace hw::debug
