#pragma once

#include <string>

#include "minigames/coloring/menu/MenuOverlay.h"

namespace hw::platform {
class GameObject;
}

namespace hw::minigames::coloring {

class BrushSizeWidget;
class ColoringBookView;
class ColorsPanel;
class ProgressBarWidget;

// The screen around the painting: progress and the win at 100 %, the brush slider for free drawing, the
// colours panel, the wrong-tap and no-colour popups, and the save of an unfinished painting when the
// player backs out, leaves or the application pauses or quits.
class GameplayOverlay final : public MenuOverlay {
  public:
    // Authored.
    ColoringBookView* coloringBookView = nullptr;
    ProgressBarWidget* progressBar = nullptr;
    BrushSizeWidget* brushSizeWidget = nullptr;
    ColorsPanel* colorsPanel = nullptr;
    platform::GameObject* _winScreen = nullptr;
    platform::GameObject* _winVFX = nullptr;
    platform::GameObject* _timer = nullptr;
    platform::GameObject* _wrongPopup = nullptr;
    platform::GameObject* _warningPopup = nullptr;
    // The level a win raises (the color-by-numbers game's); empty for a painting outside the game.
    std::string _levelKey = "P_G01_level";

    void DisplayWrong();
    void DisplayWarning();
    // Saves an unfinished painting (saving on, below 100 %): its fills stopped, the folder replaced.
    void SaveGame();
    void OnBack() override;
    void OnBrushSizeChanged(float size);
    void OnColoringBookDataSet();
    void OnColoringBookCompletePercentUpdate(float percentValue);
    bool Complete() const { return complete_; }

  protected:
    void Awake() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

  private:
    bool BookLoaded() const;
    // A save while the painting goes on: the drawing input comes back afterwards.
    void SaveAndGoOn();

    bool complete_ = false;
};

}  // namespace hw::minigames::coloring
