#include "ui/popups/PopupRegistry.h"

#include "platform/runtime/Log.h"
#include "platform/runtime/TextFormat.h"

namespace hw::ui {

void PopupRegistry::Init() {
    _lookup.clear();
    _lookup.reserve(configs.size());
    for (const auto& config : configs) {
        if (!config) continue;
        if (!_lookup.emplace(config->Id, config).second)
            platform::Log::Warning(
                platform::Format("[PopupRegistry] Duplicate PopupId: {0}", PopupIdName(config->Id)));
    }
    built_ = true;
}

bool PopupRegistry::TryGetConfig(PopupId id, std::shared_ptr<const PopupConfig>& config) {
    if (!built_) Init();
    auto it = _lookup.find(id);
    config = it != _lookup.end() ? it->second : nullptr;
    return config != nullptr;
}

}  // namespace hw::ui
