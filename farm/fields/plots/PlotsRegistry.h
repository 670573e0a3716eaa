#pragma once

#include <memory>
#include <vector>

#include "farm/fields/plots/PlotEntity.h"
#include "platform/engine/EngineEvent.h"

namespace hw::farm {

// Every plot of the farm visit, in the order they were made.
class PlotsRegistry {
  public:
    // A new list of every plot entity (every field type).
    std::vector<std::shared_ptr<PlotEntity>> GetAllEntities() const { return entities_; }
    const std::vector<std::shared_ptr<PlotEntity>>& Entities() const { return entities_; }
    void Register(std::shared_ptr<PlotEntity> entity);
    void Clear() { entities_.clear(); }

    std::shared_ptr<PlotEntity> Find(const PlotView* view) const;
    std::shared_ptr<PlotEntity> Find(int id, core::PlotFieldType fieldType) const;

    // A service of the plot's own scope (its grow-timer presenter, say); false without one of that type.
    template <class T>
    bool TryResolveFromPlotScope(const PlotEntity& entity, std::shared_ptr<T>& out) const {
        for (const auto& service : entity.ScopeServices())
            if (auto typed = std::dynamic_pointer_cast<T>(service)) {
                out = std::move(typed);
                return true;
            }
        return false;
    }

    platform::EngineEvent<PlotEntity&>& OnPlotRegistered() { return onPlotRegistered_; }

  private:
    std::vector<std::shared_ptr<PlotEntity>> entities_;
    platform::EngineEvent<PlotEntity&> onPlotRegistered_;
};

}  // namespace hw::farm
