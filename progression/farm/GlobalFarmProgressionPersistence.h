#pragma once

#include <optional>

#include "progression/farm/GlobalFarmProgressionSaveData.h"

namespace hw::progression {

// Reads and writes "GlobalFarmProgression"; every write is saved at once.
class GlobalFarmProgressionPersistence {
  public:
    static constexpr const char* PrefsKey = "GlobalFarmProgression";

    // None when the key is absent; an unreadable record is logged and reads as none too.
    std::optional<GlobalFarmProgressionSaveData> Load() const;
    void Save(const GlobalFarmProgressionSaveData& data) const;
};

}  // namespace hw::progression
