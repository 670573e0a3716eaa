/*
 * Loads the table of job names and looks entries up by work type. Load filters out entries with an
 * unknown type, and both getters scan the resulting list, the second turning the found reference
 * into display text.
 */
#include "people/types/WorkNamesContainer.h"

#include <string>

#include "core/localization/LocalizedStringExtensions.h"
#include "platform/engine/SettingsLoader.h"
#include "platform/runtime/Log.h"

namespace hw::people {

namespace {

// The member name doubles as the JSON key of the list in the settings file.
struct WorkNamesFile {
    std::vector<WorkTypeToName> typesToNames;
};
HW_JSON_RECORD(WorkNamesFile, typesToNames)

}  // namespace

bool WorkNamesContainer::Load(std::string_view resourceName) {
    // Read into a local first, so a failed load leaves the current list alone.
    WorkNamesFile file;
    if (!platform::SettingsLoader::LoadInto(resourceName, file)) return false;
    typesToNames.clear();
    for (WorkTypeToName& entry : file.typesToNames) {
        // The type may be a number that matches no enumerator; it has no name, so the warning
        // prints the number.
        if (EnumName(entry.workType).empty()) {
            platform::Log::Warning("[WorkNamesContainer] " + std::string(resourceName) + ": no work type " +
                                   std::to_string(static_cast<int>(entry.workType)) + ", entry skipped");
            continue;
        }
        typesToNames.push_back(std::move(entry));
    }
    return true;
}

std::optional<platform::LocalizedString> WorkNamesContainer::GetLocalizedWorkName(
    core::WorkType workType) const {
    // When a type is listed twice, the earlier entry wins.
    for (const WorkTypeToName& entry : typesToNames) {
        if (entry.workType == workType) return entry.workLocalizedName;
    }
    platform::Log::Error("[ERROR: Cannot find work type for " + std::string(EnumName(workType)) + "]");
    return std::nullopt;
}

std::string WorkNamesContainer::GetFixedLocalizedWorkName(core::WorkType workType) const {
    std::optional<platform::LocalizedString> name = GetLocalizedWorkName(workType);
    return name ? core::LocalizedStringExtensions::GetFixedLocalizedString(*name) : std::string();
}

}  // namespace hw::people
