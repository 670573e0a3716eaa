#pragma once

namespace hw::platform {
class Scene;
}
namespace hw::ui {
class GameScreen;
}

namespace hw::minigames {

// The mini-game scene's objects, built in code, laid out for a 1080x1920 portrait screen:
//
//   MiniGameCamera       the scene's main camera: orthographic, 10 world units high, looking along +z
//   MiniGames            GameSelector over the five roots below, one shown ("MinigmaeIndex")
//     Hud                canvas (10): the game tabs and Exit, the Timer, the Progress bar (with the
//                        cooking stages' separators); MinigameManager
//     Popups             canvas (20): InputBlocker, Wrong, Warning, WinScreen, LoseScreen
//     CookingGame        SimonSays: the kitchen (Pot, ItemPoints, the table's collider), CookingUI,
//     CookingHint ExerciseGame       QuickTimeEvent: the Avatar, ExerciseUI (Track with the cards, HitMarker,
//     Misses,
//                        Buttons), ExerciseHint
//     NamingGame         PickTheName: NamingUI (Pictures, Names, Counters, hints), NamingHint
//     PaintingGame       ColorByNumbers over a gameplay canvas of the coloring book, PaintingHint
//     ColoringBook       the book menu and its own gameplay canvas
//
// Everything is built under an inactive root and switched on last, so each component wakes with its
// references set. Levels come from content/settings (CookingLevels, ExerciseLevels, NamingLevels,
// PaintingLevels), books from content/coloring.
void BuildMiniGameScene(platform::Scene& scene);

// The house HUD's way in: "GameScreen/MiniGamesButton" on the left edge, a view of the game screen (hidden
// with the HUD), whose tap loads the mini-game scene.
void BuildOpenSceneButton(ui::GameScreen& gameScreen);

}  // namespace hw::minigames
