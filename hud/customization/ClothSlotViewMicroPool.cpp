/*
 * Lends out item tiles and takes them back. Parked tiles are hidden, stripped of listeners and
 * kept under the pool's own transform, so they don't depend on the page that used them.
 */
#include "hud/customization/ClothSlotViewMicroPool.h"

#include <algorithm>

#include "hud/customization/ClothSlotView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace hw::hud {

ClothSlotView* ClothSlotViewMicroPool::GetOrCreateSlotView(platform::Transform& parentRoot) {
    // Null when no tile is idle and no builder is set, so callers must check.
    if (pool_.empty()) return createSlotView ? &createSlotView(parentRoot) : nullptr;
    ClothSlotView* view = pool_.back();
    pool_.pop_back();
    view->transform().SetParent(&parentRoot, false);
    view->gameObject().SetActive(true);
    view->transform().SetAsLastSibling();
    return view;
}

void ClothSlotViewMicroPool::Park(ClothSlotView& view) {
    view.TakeToPool();
    // A tile returned twice is stored once; otherwise two callers could be handed the same one.
    if (std::find(pool_.begin(), pool_.end(), &view) == pool_.end()) pool_.push_back(&view);
    view.transform().SetParent(&transform(), false);
}

void ClothSlotViewMicroPool::ReturnToPool(std::vector<ClothSlotView*>& views, ClothSlotView* view) {
    if (!view) return;
    Park(*view);
    std::erase(views, view);
}

void ClothSlotViewMicroPool::ReturnAllToPool(std::vector<ClothSlotView*>& views) {
    for (ClothSlotView* view : views) {
        if (view) Park(*view);
    }
    views.clear();
}

}  // namespace hw::hud
