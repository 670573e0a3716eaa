#pragma once

#include <string>
#include <vector>

#include "minigames/painting/ColorByNumbers.h"
#include "platform/engine/ScriptableSingleton.h"

namespace hw::minigames {

namespace coloring {
struct Category;
}

// content/settings/PaintingLevels.json: the color-by-numbers levels in order, each a countdown and the
// name of a book of the coloring book. A level with a time below 1 s or a book that is not there is
// refused with a warning.
struct PaintingLevels : platform::ScriptableSingleton<PaintingLevels> {
    static constexpr const char* kAssetPath = "PaintingLevels";

    struct Level {
        int _levelTime = 90;
        std::string _levelPainting;
    };
    std::vector<Level> levels;

    std::vector<ColorByNumbersLevelData> Levels(const coloring::Category& books) const;
};
HW_JSON_RECORD(PaintingLevels::Level, _levelTime, _levelPainting)
HW_JSON_RECORD(PaintingLevels, levels)

}  // namespace hw::minigames
