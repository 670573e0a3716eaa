#pragma once

#include <vector>

#include "platform/engine/ScriptableSingleton.h"
#include "platform/runtime/Json.h"
#include "work/tasks/WorkTaskTypes.h"

namespace hw::work {

// The daily number of work videos and which running tasks a video may skip
// (content/settings/WorkRvSettings.json).
struct WorkRvSettings : platform::ScriptableSingleton<WorkRvSettings> {
    static constexpr const char* kAssetPath = "WorkRvSettings";

    int rvCap = 0;
    // The work popup offers a skip only for tasks whose level lasts longer than this many seconds.
    int MinDurationToSkipTask = 1;
    std::vector<TaskLevelType> RvSupportedLevelTypes;

    // The cap in force: the asset's until remote configuration changes it (in memory only).
    int RvCap = 0;

    void Initialize() { RvCap = rvCap; }
    void SetRvCap(int newRvCap) { RvCap = newRvCap; }
};
HW_JSON_RECORD(WorkRvSettings, rvCap, MinDurationToSkipTask, RvSupportedLevelTypes)

}  // namespace hw::work
