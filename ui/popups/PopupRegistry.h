#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "ui/popups/PopupConfig.h"

namespace hw::ui {

// The configs of every numbered popup. The first config of an id wins; duplicates are warned about.
class PopupRegistry {
  public:
    PopupRegistry() = default;
    explicit PopupRegistry(std::vector<std::shared_ptr<const PopupConfig>> configs)
        : configs(std::move(configs)) {}

    // Authored; entries may be empty.
    std::vector<std::shared_ptr<const PopupConfig>> configs;

    // Rebuilds the lookup from the list.
    void Init();
    // Builds the lookup first when it has not been built.
    bool TryGetConfig(PopupId id, std::shared_ptr<const PopupConfig>& config);
    const std::vector<std::shared_ptr<const PopupConfig>>& AllConfigs() const { return configs; }

  private:
    std::unordered_map<PopupId, std::shared_ptr<const PopupConfig>> lookup_;
    bool built_ = false;
};

}  // namespace hw::ui
