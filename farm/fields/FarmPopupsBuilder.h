#pragma once

#include <nlohmann/json_fwd.hpp>

namespace hw::platform {
class GameObject;
}
namespace hw::ui {
class PopupManager;
}

namespace hw::farm {

// The farm's popups, for a 1080x1920 portrait screen. Each dims the farm behind it and keeps the HUD.

// The seed popup, a scene popup of the persistent tree: "Popups/SetupGrowObjectPopup" with its cards
// "Body/Seeds/Seed0".. (Name, Price, Time, Locked) and "Body/Close".
void BuildSeedPopup(ui::PopupManager& manager);

// The numbered ones' templates under `root`:
// 804 "PlotUpgradePopup": Body with Level, Speed, Buy/Price, Close.
void BuildPlotUpgradePopup(platform::GameObject& root, const nlohmann::json* data);
// 805 "StoragePopup": Body with Capacity, Items/Item0.. (Select), Empty, Close, and its Sale panel (Name,
// Minus, Quantity, Plus, Sell/Total, Close).
void BuildStoragePopup(platform::GameObject& root, const nlohmann::json* data);
// 806 "RemoveGrowingPlotConfirmPopup": Body with Message, Confirm, Cancel.
void BuildRemoveGrowingPlotConfirmPopup(platform::GameObject& root, const nlohmann::json* data);
// 808 and 809 "PlotExpansionPopup" (the flower and the vegetable field): Body with Title, Message,
// Buy/Price, Close.
void BuildPlotExpansionPopup(platform::GameObject& root, const nlohmann::json* data);

}  // namespace hw::farm
