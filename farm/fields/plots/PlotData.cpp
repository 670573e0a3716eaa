/*
 * Gives the text forms of a plot's saved data and of its state.
 */
#include "farm/fields/plots/PlotData.h"

#include "farm/fields/plots/PlotStateType.h"
#include "platform/runtime/TextFormat.h"

namespace hw::farm {

std::string PlotData::ToString() const {
    // Doubled braces print as single ones, while the numbered ones are filled by position, so the
    // arguments must keep the order of the labels.
    return platform::Format(
        "PlotData {{id: {0}, fieldType: {1}, isUnlocked: {2}, remainingHarvests: {3}, crop: {4}, level: "
        "{5}}}",
        id, std::string(core::EnumName(fieldType)), isUnlocked ? "true" : "false", remainingHarvests,
        std::string(core::EnumName(growObjectType)), level);
}

std::string_view EnumName(PlotStateType value) {
    switch (value) {
        case PlotStateType::Empty:
            return "Empty";
        case PlotStateType::Growing:
            return "Growing";
        case PlotStateType::Ready:
            return "Ready";
        case PlotStateType::Locked:
            return "Locked";
    }
    // A value that matches no state gives an empty name, so the function returns a value on each
    // path.
    return {};
}

}  // namespace hw::farm
