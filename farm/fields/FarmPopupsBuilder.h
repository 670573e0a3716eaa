#pragma once

#include <memory>
#include <vector>

namespace hw::platform {
class AssetService;
}
namespace hw::ui {
class PopupManager;
struct PopupConfig;
}  // namespace hw::ui

namespace hw::farm {

// The farm's popups, for a 1080x1920 portrait screen:
//   - the seed popup, a scene popup of the persistent tree: "Popups/SetupGrowObjectPopup" with its cards
//     "Body/Seeds/Seed0".. (Name, Price, Time, Locked) and "Body/Close";
//   - the numbered ones, made from templates: 804 "PlotUpgradePopup" (Level, Speed, Buy/Price, Close),
//     805 "StoragePopup" (Capacity, Items/Item0.. with Select, Empty, Close, Sale: Name, Minus, Quantity,
//     Plus, Sell/Total, Close), 806 "RemoveGrowingPlotConfirmPopup" (Message, Confirm, Cancel), 808 and 809
//     "PlotExpansionPopup" (Title, Message, Buy/Price, Close).
void BuildFarmScenePopups(ui::PopupManager& manager);
void RegisterFarmPopupTemplates(platform::AssetService& assets);
std::vector<std::shared_ptr<const ui::PopupConfig>> FarmPopupConfigs();

}  // namespace hw::farm
