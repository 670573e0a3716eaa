#pragma once

#include <string>
#include <vector>

#include "core/model/WorkType.h"
#include "people/types/WorkStatusType.h"
#include "platform/engine/ScriptableSingleton.h"
#include "platform/runtime/Json.h"
#include "platform/ui/LocalizedString.h"

namespace hw::work {

// One rung of the career ladder: this many claimed tasks lead from the current status to the next.
struct WorkStatusData {
    people::WorkStatusType currentWorkStatusType = people::WorkStatusType::InitNone;
    people::WorkStatusType nextWorkStatusType = people::WorkStatusType::None;
    int scoreToNextStatusCount = 0;
    std::string icon;
};
HW_JSON_RECORD(WorkStatusData, currentWorkStatusType, nextWorkStatusType, scoreToNextStatusCount, icon)

struct WorkTypeIcon {
    core::WorkType workType = core::WorkType::None;
    std::string icon;
};
HW_JSON_RECORD(WorkTypeIcon, workType, icon)

struct WorkStatusTypeLocalized {
    people::WorkStatusType workStatusType = people::WorkStatusType::InitNone;
    platform::LocalizedString localizedString;
};
HW_JSON_RECORD(WorkStatusTypeLocalized, workStatusType, localizedString)

// The career ladder, the jobs' icons and the status names (content/settings/WorkStatusSettings.json). A
// rung whose next status is None is the top.
struct WorkStatusSettings : platform::ScriptableSingleton<WorkStatusSettings> {
    static constexpr const char* kAssetPath = "WorkStatusSettings";

    std::vector<WorkStatusData> workStatusData;
    std::vector<WorkTypeIcon> workTypeIcons;
    std::vector<WorkStatusTypeLocalized> workStatusToLocalizedString;

    const WorkStatusData* GetWorkStatusData(people::WorkStatusType status) const {
        for (const WorkStatusData& data : workStatusData)
            if (data.currentWorkStatusType == status) return &data;
        return nullptr;
    }
    std::string GetWorkTypeIcon(core::WorkType workType) const {
        for (const WorkTypeIcon& entry : workTypeIcons)
            if (entry.workType == workType) return entry.icon;
        return {};
    }
    // "" for a status without a name entry.
    std::string GetLocalizedWorkStatus(people::WorkStatusType status) const {
        for (const WorkStatusTypeLocalized& entry : workStatusToLocalizedString)
            if (entry.workStatusType == status) return entry.localizedString.GetLocalizedString();
        return {};
    }
};
HW_JSON_RECORD(WorkStatusSettings, workStatusData, workTypeIcons, workStatusToLocalizedString)

}  // namespace hw::work
