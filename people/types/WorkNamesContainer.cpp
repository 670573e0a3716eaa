#include "people/types/WorkNamesContainer.h"

#include <string>

#include "platform/runtime/Log.h"

namespace hw::people {

std::optional<platform::LocalizedString> WorkNamesContainer::GetLocalizedWorkName(
    core::WorkType workType) const {
    for (const WorkTypeToName& entry : typesToNames) {
        if (entry.workType == workType) return entry.workLocalizedName;
    }
    platform::Log::Error("[ERROR: Cannot find work type for " + std::string(EnumName(workType)) + "]");
    return std::nullopt;
}

}  // namespace hw::people
