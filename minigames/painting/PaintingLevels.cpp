/*
 * Pairs each authored level with its book, found by name in the given category. Accepted levels
 * keep their authored order but close up over refused ones, so an index into the result can differ
 * from the authored index.
 */
#include "minigames/painting/PaintingLevels.h"

#include "minigames/coloring/data/ColoringBookDataBase.h"
#include "minigames/coloring/data/Repositories.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/TextFormat.h"

namespace hw::minigames {

std::vector<ColorByNumbersLevelData> PaintingLevels::Levels(const coloring::Category& books) const {
    std::vector<ColorByNumbersLevelData> out;
    for (std::size_t l = 0; l < levels.size(); ++l) {
        const Level& level = levels[l];
        std::shared_ptr<coloring::ColoringBookDataBase> book;
        // The scan runs to the end, so of two books with the same name the later one is taken.
        for (const auto& candidate : books.ColoringBooks())
            if (candidate->Name() == level._levelPainting) book = candidate;
        // The time is tested first: a level with both problems is reported for its time alone.
        std::string why = level._levelTime < 1 ? "a level time below 1 second"
                          : !book              ? "no book named '" + level._levelPainting + "'"
                                               : std::string();
        if (!why.empty()) {
            platform::Log::Warning(platform::Format("[PaintingLevels] Level {0} has {1}; it is left out.",
                                                    static_cast<int>(l), why));
            continue;
        }
        out.push_back({level._levelTime, book});
    }
    return out;
}

}  // namespace hw::minigames
