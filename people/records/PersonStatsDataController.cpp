/*
 * Supplies the fallback stats and mends stored ones. ReadStored calls CheckStored after a
 * successful parse, so the fallback itself is not checked.
 */
#include "people/records/PersonStatsDataController.h"

#include <algorithm>

#include "people/household/PeopleSetupDataContainer.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/TextFormat.h"

namespace hw::people {

PersonStatsData PersonStatsDataController::DefaultRecord() {
    return PeopleSetupDataContainer::Instance().MainPersonSetupData.personStatsData;
}

void PersonStatsDataController::CheckStored(PersonStatsData& record, const std::string& key) {
    // Pointers let the loop write the mended value back into the record: 250 becomes 100 and -5
    // becomes 0. The stored text is untouched, so the warning returns on each read until the
    // record is saved.
    for (int* stat : {&record.health, &record.intellect, &record.happiness}) {
        const int kept = std::clamp(*stat, PersonStatsData::kMinStat, PersonStatsData::kMaxStat);
        if (kept == *stat) continue;
        platform::Log::Warning(
            platform::Format("[PersonDataContainer] {0}: the stat {1} is outside {2}..{3}; it counts as {4}",
                             key, *stat, PersonStatsData::kMinStat, PersonStatsData::kMaxStat, kept));
        *stat = kept;
    }
}

}  // namespace hw::people
