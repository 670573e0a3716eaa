#pragma once

#include <algorithm>
#include <vector>

#include "people/WorkType.h"

namespace hw::progression {

// The work types the trophy road has unlocked. Set up with the other global controllers; until its own
// behaviour (and its save) arrives with its subsystem, it keeps the unlocks in memory.
class TrophyRoadWorksContainer {
  public:
    void Setup() { isSetUp_ = true; }
    void Dispose() { isSetUp_ = false; }
    bool IsSetUp() const { return isSetUp_; }

    void UnlockWorkType(people::WorkType workType) {
        if (workType == people::WorkType::None || IsWorkTypeUnlocked(workType)) return;
        unlocked_.push_back(workType);
    }
    bool IsWorkTypeUnlocked(people::WorkType workType) const {
        return std::find(unlocked_.begin(), unlocked_.end(), workType) != unlocked_.end();
    }

  private:
    bool isSetUp_ = false;
    std::vector<people::WorkType> unlocked_;
};

}  // namespace hw::progression
