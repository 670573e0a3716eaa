#pragma once

#include <algorithm>
#include <vector>

#include "core/model/WorkType.h"
#include "platform/engine/EngineEvent.h"

namespace hw::progression {

class TrophyRoadController;

// The work types the trophy road gates and those its rewards have unlocked, kept under "LockedWorkTypes"
// (despite the name, the unlocked ones: a JSON array of numbers in unlock order). The gated list is every
// work type a catalogue point grants, rebuilt whenever the catalogue changes.
class TrophyRoadWorksContainer {
  public:
    static constexpr const char* LockedWorkTypesKey = "LockedWorkTypes";

    TrophyRoadWorksContainer() { s_instance = this; }
    ~TrophyRoadWorksContainer();
    TrophyRoadWorksContainer(const TrophyRoadWorksContainer&) = delete;
    TrophyRoadWorksContainer& operator=(const TrophyRoadWorksContainer&) = delete;

    // Absent in tests that build no global container.
    static TrophyRoadWorksContainer* Instance() { return s_instance; }

    // Rebuilds the gated list from the trophy road's catalogue, loads the unlocked list and follows the
    // catalogue's changes (attached once, however often it runs).
    void Setup();
    void Dispose();
    bool IsSetUp() const { return isSetUp_; }

    // Appends a new type and writes the list; an unlocked one changes nothing.
    void UnlockWorkType(core::WorkType workType);
    bool IsWorkTypeUnlocked(core::WorkType workType) const {
        return std::find(unlocked_.begin(), unlocked_.end(), workType) != unlocked_.end();
    }

    // A type the trophy road gates is offered only once unlocked; the others always are.
    bool IsWorkUnlocked(core::WorkType workType) const {
        const bool isGated = std::find(gated_.begin(), gated_.end(), workType) != gated_.end();
        return !isGated || IsWorkTypeUnlocked(workType);
    }

  private:
    void RebuildGated();
    void LoadUnlocked();
    void Detach();

    static inline TrophyRoadWorksContainer* s_instance = nullptr;
    bool isSetUp_ = false;
    std::vector<core::WorkType> gated_;
    std::vector<core::WorkType> unlocked_;
    TrophyRoadController* attachedTo_ = nullptr;
    platform::EngineEvent<>::Id catalogChangedId_ = 0;
};

}  // namespace hw::progression
