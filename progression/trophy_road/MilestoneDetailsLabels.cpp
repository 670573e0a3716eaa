/*
 * Writes six unlock counts into their text labels, each as the caller's prefix followed by the
 * number.
 */
#include "progression/trophy_road/MilestoneDetailsLabels.h"

#include <string>

#include "platform/ui/Text.h"

namespace hw::progression {

void MilestoneDetailsLabels::Show(const core::TrophyRoadMilestoneDetailsData& details,
                                  std::string_view prefix) const {
    auto set = [prefix](platform::Text* label, std::int32_t count) {
        // With the prefix "+" a count of 3 reads "+3" and zero still reads "+0"; a label left
        // unassigned is skipped.
        if (label) label->SetText(std::string(prefix) + std::to_string(count));
    };
    set(roomsUnlockedText, details.RoomsUnlocked);
    set(jobsUnlockedText, details.JobsUnlocked);
    set(petsUnlockedText, details.PetsUnlocked);
    set(kidsUnlockedText, details.KidsUnlocked);
    set(tasksUnlockedText, details.TasksUnlocked);
    set(featuresUnlockedText, details.FeaturesUnlocked);
}

}  // namespace hw::progression
