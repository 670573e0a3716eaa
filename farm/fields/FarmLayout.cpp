/*
 * Drops plots that the farm cannot use from the loaded layout and logs a warning with the reason
 * for each.
 */
#include "farm/fields/FarmLayout.h"

#include <set>
#include <utility>

#include "platform/runtime/Log.h"
#include "platform/runtime/TextFormat.h"

namespace hw::farm {

void FarmLayout::Initialize() {
    std::set<std::pair<core::PlotFieldType, std::int32_t>> seen;
    std::erase_if(plots, [&seen](const PlotLayout& plot) {
        const char* why = nullptr;
        // An unnamed enum value counts as no field type. This test comes first so that such plots
        // never enter the seen set.
        if (plot.fieldType == core::PlotFieldType::None || core::EnumName(plot.fieldType).empty())
            why = "has no field type";
        else if (!seen.insert({plot.fieldType, plot.id}).second)
            why = "repeats an id of its field type";
        else if (plot.price.amount < 0)
            why = "has a negative price";
        if (why == nullptr) return false;
        platform::Log::Warning(platform::Format("[FarmLayout] plot {0} of field type {1} refused: it {2}",
                                                plot.id, static_cast<std::int32_t>(plot.fieldType), why));
        return true;
    });
}

}  // namespace hw::farm
