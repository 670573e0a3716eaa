#pragma once

namespace hw::ui {
class GameScreen;
}

namespace hw::hud {

// The folding column of offer buttons on the HUD's left: the no-ads, hot offer, double-rent, job-center
// and retro-pack buttons, ordered by the built-in HUD priorities; which ones the player has seen is kept
// under "HudOfferColumn_Seen".
void BuildOfferColumn(ui::GameScreen& gameScreen);

}  // namespace hw::hud
