/*
 * Indexes the configs by id on the first lookup; later changes to the list show only after another
 * Init.
 */
#include "ui/popups/PopupRegistry.h"

#include "platform/runtime/Log.h"
#include "platform/runtime/TextFormat.h"

namespace hw::ui {

void PopupRegistry::Init() {
    lookup_.clear();
    lookup_.reserve(configs.size());
    for (const auto& config : configs) {
        if (!config) continue;
        // emplace keeps the first config for an id: of two with id 100, the second is ignored with
        // a warning naming Shop.
        if (!lookup_.emplace(config->Id, config).second)
            platform::Log::Warning(
                platform::Format("[PopupRegistry] Duplicate PopupId: {0}", PopupIdName(config->Id)));
    }
    built_ = true;
}

bool PopupRegistry::TryGetConfig(PopupId id, std::shared_ptr<const PopupConfig>& config) {
    if (!built_) Init();
    auto it = lookup_.find(id);
    config = it != lookup_.end() ? it->second : nullptr;
    return config != nullptr;
}

}  // namespace hw::ui
