/*
 * Keeps the farm's plots in registration order and looks them up by view or by id.
 */
#include "farm/fields/plots/PlotsRegistry.h"

#include <algorithm>

#include "farm/fields/plots/PlotView.h"

namespace hw::farm {

void PlotsRegistry::Register(std::shared_ptr<PlotEntity> entity) {
    // Null and repeated entities are dropped before the event, so listeners hear of a listed plot
    // once.
    if (!entity || std::find(entities_.begin(), entities_.end(), entity) != entities_.end()) return;
    entities_.push_back(entity);
    // Invoked after the insert, so a listener can already find the plot here.
    onPlotRegistered_.Invoke(*entity);
}

std::shared_ptr<PlotEntity> PlotsRegistry::Find(const PlotView* view) const {
    if (view == nullptr) return nullptr;
    for (const auto& entity : entities_)
        if (entity->View() == view) return entity;
    return nullptr;
}

// An id is matched together with its field type, so equal ids in different field types stay apart.
std::shared_ptr<PlotEntity> PlotsRegistry::Find(int id, core::PlotFieldType fieldType) const {
    for (const auto& entity : entities_)
        if (entity->Data().id == id && entity->Data().fieldType == fieldType) return entity;
    return nullptr;
}

}  // namespace hw::farm
