#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/ScriptableSingleton.h"

namespace hw::minigames {

// One picture of the naming game and the names it takes at three difficulty tiers (entries of
// "MinigamesTable"); a picture whose first tier holds more than one name needs them all.
struct PickTheNameSO {
    std::string _image;
    std::vector<std::string> _namesTier1, _namesTier2, _namesTier3;
};

struct PickTheNameLevelData {
    std::string _;  // a label for level designers
    int _levelTime = 60;
    int _movesToComplete = 3;  // pictures to complete
    int _lockedPictures = 0, _lockedNames = 0;
    platform::Vector2 _movesToUnlock{1, 1};   // completed pictures after which a lock opens (range)
    int _extraPictures = 0, _extraNames = 0;  // decoys
    int _twoTitlePictures = 0;                // of the pictures to complete, from the multi-name pool
    platform::Vector2 _nameTiers{0, 0};       // lowest and highest tier to draw names from
};

// content/settings/NamingLevels.json: the pictures and the levels in order. A level with a time below
// 1 s, nothing to complete, more locks than buttons, more multi-name pictures than the pool holds, tiers
// outside 0..2 or more pictures than there are is refused with a warning.
struct NamingLevels : platform::ScriptableSingleton<NamingLevels> {
    static constexpr const char* kAssetPath = "NamingLevels";

    struct Level {
        std::string _;
        int _levelTime = 60;
        int _movesToComplete = 3;
        int _lockedPictures = 0;
        int _lockedNames = 0;
        std::vector<float> _movesToUnlock{1, 1};
        int _extraPictures = 0;
        int _extraNames = 0;
        int _twoTitlePictures = 0;
        std::vector<float> _nameTiers{0, 0};
    };
    std::vector<PickTheNameSO> pictures;
    std::vector<Level> levels;

    std::vector<std::shared_ptr<const PickTheNameSO>> GameData() const;
    std::vector<PickTheNameLevelData> Levels() const;
};
HW_JSON_RECORD(PickTheNameSO, _image, _namesTier1, _namesTier2, _namesTier3)
HW_JSON_RECORD(NamingLevels::Level, _, _levelTime, _movesToComplete, _lockedPictures, _lockedNames,
               _movesToUnlock, _extraPictures, _extraNames, _twoTitlePictures, _nameTiers)
HW_JSON_RECORD(NamingLevels, pictures, levels)

}  // namespace hw::minigames
