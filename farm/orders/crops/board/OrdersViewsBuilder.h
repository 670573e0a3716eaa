#pragma once

#include <nlohmann/json_fwd.hpp>

namespace hw::platform {
class GameObject;
class Transform;
}  // namespace hw::platform

namespace hw::farm {

struct FarmPoint;
class LocationView;
class OrdersPickupCollectView;
class OrdersPoolResetTimerView;
class PickupView;
class UIHudOrderView;

// The orders' views over the farm, for a 1080x1920 portrait screen; each starts hidden.

// "OrderCard{index}": its crops "Crops/Crop0".., "Open" (the whole card) and the tutorial's mask and anchor.
UIHudOrderView& BuildHudOrderView(platform::Transform& viewRoot, int index);
// "OrdersPoolResetTimer" with its "Time".
OrdersPoolResetTimerView& BuildOrdersPoolResetTimerView(platform::Transform& viewRoot);
// "TruckCollect" with its "Collect" button.
OrdersPickupCollectView& BuildOrdersPickupCollectView(platform::Transform& viewRoot);
// The pickup truck "Truck" at its place, with its crate and money-bag points and its animator.
PickupView& BuildPickupTruck(LocationView& location, const FarmPoint& at);
// 807 "FarmOrdersPopup": Body with Orders/Order0.. and Special0.. (each with Title, Progress, Reward and, for
// the special ones, Unlock), Send, Cooldown/Time and Close.
void BuildFarmOrdersPopup(platform::GameObject& root, const nlohmann::json* data);

}  // namespace hw::farm
