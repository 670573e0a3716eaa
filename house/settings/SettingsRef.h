#pragma once

#include <memory>
#include <string>

#include "platform/engine/SettingsLoader.h"

namespace hw::house {

// A reference from one settings asset to another by resource name (content/settings/NAME.json), loaded on
// first use and kept. The target type only has to be complete where Get() is called, so a settings asset
// can name assets of subsystems it does not include. An empty name refers to nothing.
template <class T>
class SettingsRef {
  public:
    SettingsRef() = default;
    explicit SettingsRef(std::string name) : asset(std::move(name)) {}
    // An asset in hand (tests, and assets replaced at run time).
    explicit SettingsRef(std::shared_ptr<T> loaded) : loaded_(std::move(loaded)) {}

    std::string asset;

    // The asset, or nullptr for an empty name or a file that failed to load (logged on every try).
    T* Get() const {
        if (!loaded_ && !asset.empty()) loaded_ = platform::SettingsLoader::Load<T>(asset);
        return loaded_.get();
    }
    void Set(std::shared_ptr<T> loaded) { loaded_ = std::move(loaded); }

  private:
    mutable std::shared_ptr<T> loaded_;
};

// Bound as {"asset": "NAME"}.
template <class T, class Visitor>
void HwJsonVisit(SettingsRef<T>& ref, Visitor&& visit) {
    visit("asset", ref.asset);
}
template <class T, class Visitor>
void HwJsonVisit(const SettingsRef<T>& ref, Visitor&& visit) {
    visit("asset", ref.asset);
}

}  // namespace hw::house
