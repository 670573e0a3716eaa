/*
 * Exports the preference store to snapshot files and imports a chosen one. LoadConfigs fills
 * configDatas_ and RefreshDropdown lists its names in the same order, so the dropdown's index is
 * also the index into configDatas_; the two must be called together, in that order. An export runs
 * through the name popup and ends by reloading the list, while an import replaces the store and
 * then asks for a restart.
 */
#include "debug/PrefsConfigManager.h"

#include "debug/IGameRestart.h"
#include "debug/ListenerGroup.h"
#include "debug/TextInputPopup.h"
#include "events/GraphsActionSystemController.h"
#include "people/household/PeopleGrowUpController.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"
#include "platform/runtime/PreferencesSnapshot.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Toggle.h"

namespace hw::debug {

using platform::Log;
using platform::PreferencesSnapshot;

// Either pointer may be null; Import tests each before using it.
void PrefsConfigManager::Construct(std::shared_ptr<people::PeopleGrowUpController> peopleGrowUpController,
                                   std::shared_ptr<IGameRestart> gameRestart) {
    peopleGrowUpController_ = std::move(peopleGrowUpController);
    gameRestart_ = std::move(gameRestart);
}

void PrefsConfigManager::Awake() {
    LoadConfigs();
    RefreshDropdown();
    Listen<platform::Button>(disposables_, setConfigButton, &platform::Button::onClick, [this] { Import(); });
    Listen<platform::Button>(disposables_, addNewConfig, &platform::Button::onClick,
                             [this] { SaveNewConfig(); });
}

void PrefsConfigManager::OnDestroy() {
    disposables_.Dispose();
}

void PrefsConfigManager::LoadConfigs() {
    // Emptied first, so a reload after an export does not list everything twice.
    configDatas_.clear();
    for (const auto& asset : configAssets) {
        std::string error;
        // A built-in of the wrong shape is logged and left out of the list, so it cannot be picked
        // in the dropdown.
        if (ConfigManager::HasSnapshotShape(asset.text, error))
            configDatas_.push_back(asset);
        else
            Log::Error("[ConfigManager] Built-in config '" + asset.name + "' is not a snapshot: " + error);
    }
    for (auto& file : ConfigManager::Instance().TryLoadAllConfigs()) configDatas_.push_back(std::move(file));
}

void PrefsConfigManager::RefreshDropdown() {
    if (!dropDown) return;
    dropDown->ClearOptions();
    std::vector<std::string> names;
    for (const auto& config : configDatas_) names.push_back(config.name);
    dropDown->AddOptions(names);
    dropDown->RefreshShownValue();
}

std::string PrefsConfigManager::CreateJsonConfig() {
    return PreferencesSnapshot::Write(platform::Preferences::Current().Entries());
}

void PrefsConfigManager::SaveAndShareConfig(const std::string& json) {
    Log::Info("Sharing config...");
    if (!textInputPopup) return;
    // The count covers built-ins and saved files alike: two built-ins and one file propose
    // "Config_3".
    const std::string defaultName = "Config_" + std::to_string(configDatas_.size());
    // The callback holds its own copy of json, so the file gets the store as it was when the
    // export began, whatever changes while the popup is open.
    textInputPopup->Show("Enter config file name", defaultName, defaultName,
                         [this, json](const TextInputPopup::TextInputResult& result) {
                             // A cancelled popup, or a result without a text, saves nothing and
                             // leaves the list as it is.
                             if (!result.Confirmed || !result.Text) return;
                             // A snapshot that could not be written says so (the storage logs the
                             // error, which the panel's toast shows); nothing is shared then.
                             if (!ConfigManager::Instance().SaveConfig(*result.Text, json)) return;
                             // No share sheet here: the file stays in the data folder for the tester.
                             if (shareConfigToggle && shareConfigToggle->isOn())
                                 Log::Info(
                                     "[AndroidSharer] No share sheet on this platform; the snapshot is "
                                     "in the data folder's configs");
                             // Both are renewed so that the new file appears and the indexes still
                             // agree.
                             LoadConfigs();
                             RefreshDropdown();
                         });
}

bool PrefsConfigManager::ApplySelectedConfig(const SnapshotFile& config) {
    // Parsing fills this local list completely before Replace is called, which is why a bad entry
    // is refused with the store still unchanged.
    std::vector<platform::PreferenceEntry> entries;
    std::string error;
    if (!PreferencesSnapshot::Parse(config.text, "'" + config.name + "'", entries, error)) {
        Log::Error("[ConfigManager] Import refused, the store is unchanged: " + error);
        return false;
    }
    if (!PreferencesSnapshot::Replace(entries, platform::Preferences::Current())) {
        Log::Error("[ConfigManager] Import of '" + config.name + "' could not be saved");
        return false;
    }
    return true;
}

void PrefsConfigManager::Import() {
    // The store is not replaced while a graph is active. No controller instance counts as no
    // active graph.
    auto* graphs = events::GraphsActionSystemController::Instance();
    if (graphs && graphs->IsGraphActive().Value()) {
        Log::Error("Complete graph first");
        return;
    }
    // Without a dropdown the first config is taken. The range check also covers an empty list, and
    // it must come before the cast, which would turn a negative index into a huge one.
    const int index = dropDown ? dropDown->value() : 0;
    if (index < 0 || index >= static_cast<int>(configDatas_.size())) return;
    if (!ApplySelectedConfig(configDatas_[static_cast<std::size_t>(index)])) return;
    // Disposed only after the import has succeeded: on a refused import the current run goes on
    // and still needs it.
    if (peopleGrowUpController_) peopleGrowUpController_->Dispose();
    // Every service reloads from the replaced store: the game boots again, the old run's services go.
    if (gameRestart_) gameRestart_->RequestRestart();
}

}  // namespace hw::debug
