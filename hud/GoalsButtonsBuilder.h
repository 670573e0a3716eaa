#pragma once

namespace hw::ui {
class GameScreen;
}

namespace hw::hud {

// The HUD's story-goal button, on the game screen's left, under the counters, and the goals button on its
// right.
void BuildGoalsButtons(ui::GameScreen& gameScreen);

}  // namespace hw::hud
