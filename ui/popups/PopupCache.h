#pragma once

#include <functional>
#include <memory>
#include <unordered_map>

#include "platform/engine/GameObject.h"
#include "platform/engine/WeakRef.h"
#include "ui/popups/BasePopup.h"
#include "ui/popups/IPopupController.h"
#include "ui/popups/PopupId.h"

namespace hw::ui {

// Closed popup instances kept, deactivated, for the next show of their id.
class PopupCache {
  public:
    struct CachedEntry {
        platform::WeakRef<platform::GameObject> Instance;
        platform::WeakRef<ui::BasePopup> View;
        std::shared_ptr<IPopupController> Controller;
    };
    using DespawnAction =
        std::function<void(platform::GameObject*, const std::shared_ptr<IPopupController>&)>;

    // Deactivates the instance and sets (or replaces) the id's entry.
    void Store(PopupId id, platform::GameObject* instance, ui::BasePopup* view,
               std::shared_ptr<IPopupController> controller);
    // A live entry: its view and controller, with the instance activated; the entry stays. A dead entry
    // is dropped.
    bool TryGet(PopupId id, ui::BasePopup*& view, std::shared_ptr<IPopupController>& controller);
    template <class TView>
    bool TryGetView(PopupId id, TView*& view) const {
        view = dynamic_cast<TView*>(LiveView(id));
        return view != nullptr;
    }
    // The entry whose instance still exists, or nullptr; activates nothing.
    const CachedEntry* FindLive(PopupId id) const;
    // Disposes every controller, hands every live instance to the action, and forgets them all.
    void ClearAll(const DespawnAction& despawnAction);

  private:
    ui::BasePopup* LiveView(PopupId id) const;

    std::unordered_map<PopupId, CachedEntry> entries_;
};

}  // namespace hw::ui
