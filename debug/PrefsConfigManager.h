#pragma once

#include <memory>
#include <string>
#include <vector>

#include "debug/ConfigManager.h"
#include "platform/engine/Component.h"
#include "platform/runtime/Disposable.h"
#include "platform/runtime/Inject.h"

namespace hw::platform {
class Button;
class Dropdown;
class Toggle;
}  // namespace hw::platform
namespace hw::people {
class PeopleGrowUpController;
}

namespace hw::debug {

class IGameRestart;
class TextInputPopup;

// The snapshot section of the developer panel: exports the whole store to a named file under the data
// folder's "configs" and replaces the store with a chosen snapshot, after which the game boots again.
// An import checks every entry before it touches the store, so a bad snapshot changes nothing.
class PrefsConfigManager final : public platform::Component {
  public:
    using Inject = platform::Deps<people::PeopleGrowUpController, IGameRestart>;
    void Construct(std::shared_ptr<people::PeopleGrowUpController> peopleGrowUpController,
                   std::shared_ptr<IGameRestart> gameRestart);

    // Authored.
    platform::Dropdown* dropDown = nullptr;
    platform::Button* setConfigButton = nullptr;
    platform::Button* addNewConfig = nullptr;
    TextInputPopup* textInputPopup = nullptr;
    platform::Toggle* shareConfigToggle = nullptr;  // optional
    // Built-in snapshots listed before the saved files.
    std::vector<SnapshotFile> configAssets;

    void LoadConfigs();
    void RefreshDropdown();
    // The snapshot text of the whole store: every key it holds, with its stored type.
    static std::string CreateJsonConfig();
    void SaveAndShareConfig(const std::string& json);
    void SaveNewConfig() { SaveAndShareConfig(CreateJsonConfig()); }
    // False, with the store untouched, when an entry does not parse or the store cannot be saved.
    bool ApplySelectedConfig(const SnapshotFile& config);
    const std::vector<SnapshotFile>& ConfigDatas() const { return configDatas_; }

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void Import();

    std::shared_ptr<people::PeopleGrowUpController> peopleGrowUpController_;
    std::shared_ptr<IGameRestart> gameRestart_;
    std::vector<SnapshotFile> configDatas_;
    platform::CompositeDisposable disposables_;
};

}  // namespace hw::debug
