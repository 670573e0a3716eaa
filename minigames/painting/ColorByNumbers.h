#pragma once

#include <memory>
#include <vector>

#include "minigames/coloring/gameplay/ColoringBookView.h"
#include "platform/engine/Component.h"

namespace hw::minigames {

namespace coloring {
class ColoringBookDataBase;
class GameplayMenuController;
}  // namespace coloring

class MinigameManager;

struct ColorByNumbersLevelData {
    int _levelTime = 90;  // seconds of countdown
    std::shared_ptr<coloring::ColoringBookDataBase> _levelPainting;
};

// The color-by-numbers game: picks the level's painting, hands it blank to the coloring book a tenth of
// a second after the game starts, and starts the countdown with it. The book's overlay decides the win
// at 100 % ("P_G01_level" goes up by one); the countdown decides the lose.
class ColorByNumbers final : public platform::Component {
  public:
    static constexpr const char* kLevelKey = "P_G01_level";

    // Authored.
    std::vector<ColorByNumbersLevelData> _levels;
    coloring::ColoringBookView::RegionColoringStyle _paintingMethod =
        coloring::ColoringBookView::RegionColoringStyle::CircleFillAnimation;
    coloring::GameplayMenuController* _gameplayController = nullptr;

    void LoadColoringBook();
    int Level() const { return P_G01_level_; }

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    ColorByNumbersLevelData _thisLevel;
    int P_G01_level_ = 0;
    MinigameManager* _minigameManager = nullptr;
};

}  // namespace hw::minigames
