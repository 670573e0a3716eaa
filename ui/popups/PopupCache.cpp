/*
 * Keeps closed popups by id through weak references, so an entry can outlast its engine objects
 * and is checked for life on lookup.
 */
#include "ui/popups/PopupCache.h"

namespace hw::ui {

void PopupCache::Store(PopupId id, platform::GameObject* instance, ui::BasePopup* view,
                       std::shared_ptr<IPopupController> controller) {
    if (instance) instance->SetActive(false);
    entries_[id] = CachedEntry{instance, view, std::move(controller)};
}

bool PopupCache::TryGet(PopupId id, ui::BasePopup*& view, std::shared_ptr<IPopupController>& controller) {
    auto it = entries_.find(id);
    // Both references must be live: a view can be gone while its object remains, and the caller
    // needs the two together.
    if (it != entries_.end() && it->second.Instance.IsAlive() && it->second.View.IsAlive()) {
        view = it->second.View.Get();
        controller = it->second.Controller;
        it->second.Instance->SetActive(true);
        return true;
    }
    view = nullptr;
    controller = nullptr;
    if (it != entries_.end()) entries_.erase(it);
    return false;
}

const PopupCache::CachedEntry* PopupCache::FindLive(PopupId id) const {
    auto it = entries_.find(id);
    if (it == entries_.end() || !it->second.Instance.IsAlive()) return nullptr;
    return &it->second;
}

// FindLive checks the instance alone, so this can still give nullptr for an entry it found.
ui::BasePopup* PopupCache::LiveView(PopupId id) const {
    const CachedEntry* entry = FindLive(id);
    return entry ? entry->View.Get() : nullptr;
}

void PopupCache::ClearAll(const DespawnAction& despawnAction) {
    // The entries move to a local map first, so a Dispose or despawn that calls back into the
    // cache finds it empty and cannot disturb this loop.
    auto entries = std::move(entries_);
    entries_.clear();
    for (auto& [id, entry] : entries) {
        if (entry.Controller) entry.Controller->Dispose();
        if (entry.Instance.IsAlive() && despawnAction) despawnAction(entry.Instance.Get(), entry.Controller);
    }
}

}  // namespace hw::ui
