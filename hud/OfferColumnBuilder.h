#pragma once

namespace hw::ui {
class GameScreen;
}

namespace hw::hud {

// The folding column of offer buttons on the HUD: the starter-pack, house-offer, premium-road, retro-pack,
// no-ads, hot-offer, double-rent and job-center buttons, ordered by the built-in HUD priorities; which
// ones the player has seen is kept under "HudOfferColumn_Seen".
void BuildOfferColumn(ui::GameScreen& gameScreen);

}  // namespace hw::hud
