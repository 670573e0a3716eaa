/*
 * Turns the authored pictures and levels into the form the game plays. Levels checks each level
 * against the two picture pools and leaves out those that can't be filled, while GameData hands
 * over the pictures unchecked.
 */
#include "minigames/naming/PickTheNameSO.h"

#include "platform/runtime/Log.h"
#include "platform/runtime/TextFormat.h"

namespace hw::minigames {

// Each picture is copied into its own shared object, so the result stays valid without the
// settings object.
std::vector<std::shared_ptr<const PickTheNameSO>> NamingLevels::GameData() const {
    std::vector<std::shared_ptr<const PickTheNameSO>> out;
    for (const PickTheNameSO& picture : pictures) out.push_back(std::make_shared<PickTheNameSO>(picture));
    return out;
}

std::vector<PickTheNameLevelData> NamingLevels::Levels() const {
    int pool = 0, regular = 0;
    // Splits the pictures by the same first-tier rule as PickTheName::Awake; if the two differed,
    // a level could pass here and run short there.
    for (const PickTheNameSO& p : pictures) (p._namesTier1.size() > 1 ? pool : regular) += 1;
    std::vector<PickTheNameLevelData> out;
    for (std::size_t l = 0; l < levels.size(); ++l) {
        const Level& level = levels[l];
        // Later checks overwrite earlier ones, so a level with several problems is reported with
        // the last one found.
        std::string why;
        if (level._levelTime < 1) why = "a level time below 1 second";
        if (level._movesToComplete < 1) why = "nothing to complete";
        if (level._twoTitlePictures < 0 || level._twoTitlePictures > pool ||
            level._twoTitlePictures > level._movesToComplete)
            why = "more multi-name pictures than the pool or the goal holds";
        // Multi-name pictures come from their own pool: 5 to complete, 2 of them multi-name, plus
        // 1 extra name and 1 extra picture need 3 + 1 + 1 = 5 regular ones.
        int regularNeeded =
            level._movesToComplete - level._twoTitlePictures + level._extraNames + level._extraPictures;
        if (level._extraNames < 0 || level._extraPictures < 0 || regularNeeded > regular)
            why = "more pictures than the game has";
        if (level._lockedPictures < 0 || level._lockedNames < 0 ||
            level._lockedPictures > level._movesToComplete || level._lockedNames > level._movesToComplete)
            why = "more locks than buttons";
        // The sizes are tested first, because the tier checks and the copies below index both
        // entries.
        if (level._movesToUnlock.size() != 2 || level._nameTiers.size() != 2)
            why = "a range that is not two numbers";
        else if (level._nameTiers[0] < 0 || level._nameTiers[1] > 2 ||
                 level._nameTiers[0] > level._nameTiers[1])
            why = "name tiers outside 0..2";
        if (!why.empty()) {
            platform::Log::Warning(platform::Format("[NamingLevels] Level {0} has {1}; it is left out.",
                                                    static_cast<int>(l), why));
            // Levels after a refused one move up a place in the result, while the warning gives
            // the authored position.
            continue;
        }
        PickTheNameLevelData data;
        data._ = level._;
        data._levelTime = level._levelTime;
        data._movesToComplete = level._movesToComplete;
        data._lockedPictures = level._lockedPictures;
        data._lockedNames = level._lockedNames;
        data._movesToUnlock = {level._movesToUnlock[0], level._movesToUnlock[1]};
        data._extraPictures = level._extraPictures;
        data._extraNames = level._extraNames;
        data._twoTitlePictures = level._twoTitlePictures;
        data._nameTiers = {level._nameTiers[0], level._nameTiers[1]};
        out.push_back(data);
    }
    return out;
}

}  // namespace hw::minigames
