#include "ui/popups/PopupCache.h"

namespace hw::ui {

void PopupCache::Store(PopupId id, platform::GameObject* instance, ui::BasePopup* view,
                       std::shared_ptr<IPopupController> controller) {
    if (instance) instance->SetActive(false);
    _entries[id] = CachedEntry{instance, view, std::move(controller)};
}

bool PopupCache::TryGet(PopupId id, ui::BasePopup*& view, std::shared_ptr<IPopupController>& controller) {
    auto it = _entries.find(id);
    if (it != _entries.end() && it->second.Instance.IsAlive() && it->second.View.IsAlive()) {
        view = it->second.View.Get();
        controller = it->second.Controller;
        it->second.Instance->SetActive(true);
        return true;
    }
    view = nullptr;
    controller = nullptr;
    if (it != _entries.end()) _entries.erase(it);
    return false;
}

const PopupCache::CachedEntry* PopupCache::FindLive(PopupId id) const {
    auto it = _entries.find(id);
    if (it == _entries.end() || !it->second.Instance.IsAlive()) return nullptr;
    return &it->second;
}

ui::BasePopup* PopupCache::LiveView(PopupId id) const {
    const CachedEntry* entry = FindLive(id);
    return entry ? entry->View.Get() : nullptr;
}

void PopupCache::ClearAll(const DespawnAction& despawnAction) {
    auto entries = std::move(_entries);
    _entries.clear();
    for (auto& [id, entry] : entries) {
        if (entry.Controller) entry.Controller->Dispose();
        if (entry.Instance.IsAlive() && despawnAction) despawnAction(entry.Instance.Get(), entry.Controller);
    }
}

}  // namespace hw::ui
