#pragma once

namespace hw::ui {
class GameScreen;
}

namespace hw::farm {

// The farm's views in the game screen, for a 1080x1920 portrait screen, each in the screen's view list:
//   FarmButton           the house's way to the farm (HouseToFarmHudButtonView), bottom right, with its
//                        Badge (count), New icon and two backgrounds
//   FarmView             the farm-only part (set as the screen's farm view): HomeButton (bottom left) and
//                        BarnCounter (StorageHudView, top centre)
//   MoreFlowersButton, MoreVegetablesButton
//                        the field-expansion buttons, bottom right (where the farm button is in the house)
// All start hidden and ignored; the farm button's controller and the farm's HUD shape show them.
void BuildFarmHud(ui::GameScreen& screen);

}  // namespace hw::farm
