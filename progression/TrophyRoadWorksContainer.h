#pragma once

#include <algorithm>
#include <vector>

#include "core/model/WorkType.h"

namespace hw::progression {

// The work types the trophy road has unlocked. Set up with the other global controllers; until its own
// save arrives with its subsystem, the unlocks are kept in memory (claimed rewards unlock their types again
// when the trophy road loads).
class TrophyRoadWorksContainer {
  public:
    TrophyRoadWorksContainer() { s_instance = this; }
    ~TrophyRoadWorksContainer() {
        if (s_instance == this) s_instance = nullptr;
    }
    TrophyRoadWorksContainer(const TrophyRoadWorksContainer&) = delete;
    TrophyRoadWorksContainer& operator=(const TrophyRoadWorksContainer&) = delete;

    // Absent in tests that build no global container.
    static TrophyRoadWorksContainer* Instance() { return s_instance; }

    // Gates the work types the trophy road's catalogue unlocks.
    void Setup();
    void Dispose() { isSetUp_ = false; }
    bool IsSetUp() const { return isSetUp_; }

    void UnlockWorkType(core::WorkType workType) {
        if (workType == core::WorkType::None || IsWorkTypeUnlocked(workType)) return;
        unlocked_.push_back(workType);
    }
    bool IsWorkTypeUnlocked(core::WorkType workType) const {
        return std::find(unlocked_.begin(), unlocked_.end(), workType) != unlocked_.end();
    }

    // A type the trophy road gates is offered only once unlocked; the others always are.
    bool IsWorkUnlocked(core::WorkType workType) const {
        const bool isGated = std::find(gated_.begin(), gated_.end(), workType) != gated_.end();
        return !isGated || IsWorkTypeUnlocked(workType);
    }

  private:
    static inline TrophyRoadWorksContainer* s_instance = nullptr;
    bool isSetUp_ = false;
    std::vector<core::WorkType> gated_;
    std::vector<core::WorkType> unlocked_;
};

}  // namespace hw::progression
