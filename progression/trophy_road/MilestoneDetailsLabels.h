#pragma once

#include <string_view>

#include "core/progression/TrophyRoadMilestoneDetailsData.h"

namespace hw::platform {
class Text;
}

namespace hw::progression {

// The six counts of what the next house brings, as the milestone card and its details panel show them.
struct MilestoneDetailsLabels {
    platform::Text* roomsUnlockedText = nullptr;
    platform::Text* jobsUnlockedText = nullptr;
    platform::Text* petsUnlockedText = nullptr;
    platform::Text* kidsUnlockedText = nullptr;
    platform::Text* tasksUnlockedText = nullptr;
    platform::Text* featuresUnlockedText = nullptr;

    // Each count after the prefix ("+" on the card, nothing in the panel).
    void Show(const core::TrophyRoadMilestoneDetailsData& details, std::string_view prefix) const;
};

}  // namespace hw::progression
