#pragma once

#include <string>

namespace hw::platform {
class GameObject;
class Transform;
}  // namespace hw::platform

namespace hw::minigames::coloring {

class ColoringBookView;
class GameplayMenuController;
class GameplayOverlay;
class MainMenuController;
class ProgressBarWidget;

// The coloring book's canvases, built in code: the gameplay canvas (the painting with its colours,
// progress and brush slider) and the book menu (first page, list of books, style prompt).
namespace ColoringBookBuilder {

// The process-wide holders, made once: the data handler with the default books and the sounds, the
// sound service, the pixel counter.
void EnsureServices();

// What the gameplay canvas shares with the scene around it.
struct SceneLinks {
    platform::GameObject* winScreen = nullptr;
    platform::GameObject* timer = nullptr;
    platform::GameObject* winVFX = nullptr;
    ProgressBarWidget* progressBar = nullptr;
};

struct Gameplay {
    GameplayMenuController* controller = nullptr;
    GameplayOverlay* overlay = nullptr;
    ColoringBookView* view = nullptr;
};

// A gameplay canvas named `name` under parent; a canvas that does not start active is switched on by
// the book menu.
Gameplay BuildGameplay(platform::Transform& parent, const std::string& name, bool startsActive,
                       int sortingOrder, const SceneLinks& links);
// The book menu under parent, opening its books on `gameplay`.
MainMenuController& BuildBookMenu(platform::Transform& parent, GameplayMenuController& gameplay,
                                  int sortingOrder);

}  // namespace ColoringBookBuilder
}  // namespace hw::minigames::coloring
