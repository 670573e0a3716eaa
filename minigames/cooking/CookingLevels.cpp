/*
 * Turns levels written with ingredient names into levels of ItemType values. Each is converted
 * stage by stage while why holds a reason to refuse it, and a level that ends up with a reason is
 * logged and dropped whole.
 */
#include "minigames/cooking/CookingLevels.h"

#include <algorithm>

#include "platform/runtime/Log.h"
#include "platform/runtime/TextFormat.h"

namespace hw::minigames {

// A dropped level moves the later ones down: if level 1 of 0, 1, 2 is refused, the result holds 0
// and 2 at indexes 0 and 1.
std::vector<CookingLevelData> CookingLevels::Levels() const {
    std::vector<CookingLevelData> out;
    for (std::size_t l = 0; l < levels.size(); ++l) {
        const Level& level = levels[l];
        // Later checks overwrite earlier ones, so the warning names a single reason, the last one
        // set.
        std::string why;
        CookingLevelData data;
        data._levelTime = level._levelTime;
        if (level._levelTime < 1) why = "a level time below 1 second";
        if (level._levelStages.empty()) why = "no stage";
        for (const Stage& stage : level._levelStages) {
            if (!why.empty()) break;
            LevelStage made;
            made._shuffleSequence = stage._shuffleSequence;
            // The items are read before the sequence because the sequence check searches
            // made._stageItems.
            for (const std::string& name : stage._stageItems) {
                if (auto type = ItemTypeNamed(name))
                    made._stageItems.push_back(*type);
                else
                    why = "an unknown ingredient '" + name + "'";
            }
            for (const std::string& name : stage._stageSequence) {
                auto type = ItemTypeNamed(name);
                if (!type)
                    why = "an unknown ingredient '" + name + "'";
                else if (std::find(made._stageItems.begin(), made._stageItems.end(), *type) ==
                         made._stageItems.end())
                    why = "'" + name + "' in a sequence but not set out";
                else
                    made._stageSequence.push_back(*type);
            }
            // Unknown names can empty the sequence too; the more exact reason is then kept.
            if (made._stageSequence.empty() && why.empty()) why = "an empty sequence";
            if (static_cast<int>(made._stageItems.size()) > kMaxItems) why = "more than eight ingredients";
            data._levelStages.push_back(std::move(made));
        }
        if (!why.empty()) {
            platform::Log::Warning(platform::Format("[CookingLevels] Level {0} has {1}; it is left out.",
                                                    static_cast<int>(l), why));
            continue;
        }
        out.push_back(std::move(data));
    }
    return out;
}

}  // namespace hw::minigames
