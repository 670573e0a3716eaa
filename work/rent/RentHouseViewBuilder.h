#pragma once

namespace hw::ui {
class GameScreen;
}

namespace hw::work {

// The rent visit's HUD over the bottom of the game screen, hidden until a visit shows it.
void BuildRentHouseView(ui::GameScreen& gameScreen);

}  // namespace hw::work
