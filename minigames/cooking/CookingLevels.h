#pragma once

#include <string>
#include <vector>

#include "minigames/cooking/ItemType.h"
#include "platform/engine/ScriptableSingleton.h"

namespace hw::minigames {

// One stage of a cooking level: the order the player must tap, and the ingredients set out (at most
// eight: four a row).
struct LevelStage {
    bool _shuffleSequence = false;  // the order is drawn anew when the stage is set
    std::vector<ItemType> _stageSequence;
    std::vector<ItemType> _stageItems;
};

struct CookingLevelData {
    int _levelTime = 60;  // seconds of countdown
    std::vector<LevelStage> _levelStages;
};

// content/settings/CookingLevels.json: the cooking game's levels in order, ingredients by name
// ("Tomato"). A level with a time below 1 s, no stage, an empty sequence, more than eight ingredients, an
// unknown name or a sequence naming an ingredient not set out is refused with a warning.
struct CookingLevels : platform::ScriptableSingleton<CookingLevels> {
    static constexpr const char* kAssetPath = "CookingLevels";
    static constexpr int kMaxItems = 8;

    struct Stage {
        bool _shuffleSequence = false;
        std::vector<std::string> _stageSequence;
        std::vector<std::string> _stageItems;
    };
    struct Level {
        int _levelTime = 60;
        std::vector<Stage> _levelStages;
    };
    std::vector<Level> levels;

    // The levels that pass the checks, in order.
    std::vector<CookingLevelData> Levels() const;
};
HW_JSON_RECORD(CookingLevels::Stage, _shuffleSequence, _stageSequence, _stageItems)
HW_JSON_RECORD(CookingLevels::Level, _levelTime, _levelStages)
HW_JSON_RECORD(CookingLevels, levels)

}  // namespace hw::minigames
