/*
 * Resolves a weakly held plot to a spot to work at. The plot is locked afresh on each call, so one
 * that is gone yields null and counts as no longer valid.
 */
#include "farm/orders/shell/people/PlotCharacterWorkPoint.h"

#include "farm/fields/plots/PlotEntity.h"
#include "farm/fields/plots/PlotView.h"
#include "platform/runtime/Random.h"

namespace hw::farm {

platform::Transform* PlotCharacterWorkPoint::GetWorkPoint() {
    auto entity = entity_.lock();
    PlotView* view = entity ? entity->View() : nullptr;
    // A live plot may have no view, so callers must accept null.
    if (!view) return nullptr;
    const auto& points = view->availableWorkPoints;
    if (points.empty()) return &view->transform();
    return points[static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(points.size())))];
}

bool PlotCharacterWorkPoint::IsStillValid() const {
    auto entity = entity_.lock();
    return entity && entity->State() == PlotStateType::Growing;
}

}  // namespace hw::farm
