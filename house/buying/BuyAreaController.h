#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "core/effects/EffectType.h"
#include "house/areas/AreaProgressData.h"
#include "platform/engine/Component.h"
#include "platform/engine/EngineEvent.h"
#include "platform/engine/Math.h"
#include "platform/engine/WeakRef.h"
#include "platform/ui/LocalizedString.h"

namespace hw::core {
struct GoalsDataHouseEntry;
}
namespace hw::house {
class BuyAreaPopup;
}  // namespace hw::house

namespace hw::house {

class AreasController;
class BuyAreaGroundButtonView;
class LockedAreaGroundButtonView;

// Sells the next stage of the house: places the ground buy button at its buy point and the locked marker at
// the area after it, and runs a purchase from the tap to the end of the unlock. Keeps
// "RoomsBuildingUnlocked".
class BuyAreaController : public platform::Component {
  public:
    static constexpr const char* kRoomsBuildingUnlockedKey = "RoomsBuildingUnlocked";
    static constexpr const char* kBuyAreaPlacement = "buy_area";

    // Authored: the effect kind played at the button when a stage is bought.
    core::EffectType showEffect = core::EffectType::None;

    void Initialize();
    void UnlockRoomsBuilding();
    void HandleClick();
    void SetupFocusFromGoals(float focusDuration);

    house::BuyAreaGroundButtonView* BuyAreaGroundButtonView() const { return buyButton_.Get(); }
    house::LockedAreaGroundButtonView* LockedView() const { return lockedView_.Get(); }
    bool IsPurchaseInProgress() const { return purchaseInProgress_; }
    std::int32_t CurrentCost() const { return currentCost_; }
    const std::optional<AreaProgressData>& CurrentArea() const { return currentArea_; }

    static bool IsRoomsBuildingUnlocked();

    // The current story-goal chain of the house, which the story goals publish here (none: no chain).
    static inline std::function<const std::vector<core::GoalsDataHouseEntry>*()> CurrentGoalsChain;
    // The chain's goal of buying this area at this level: among its area goals for the area, the one at
    // position `areaCurrentProgress` (from 0); none when there are not that many.
    static const core::GoalsDataHouseEntry* FindCurrentAreaGoal(core::AreaType areaType,
                                                                int areaCurrentProgress);

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    house::AreasController* Areas() const;
    void RefreshPrefs();
    void SetAreaDataToBuy(bool afterPurchase);
    void HideButtons();
    void RemoveLockedView();
    void OnHideClick();
    void OnBuy();
    void Pay();
    void FinishPurchase();
    void StopListening();

    bool purchaseInProgress_ = false;
    std::int32_t currentCost_ = 0;
    std::optional<AreaProgressData> currentArea_;
    // The pooled views and the popup outlive the house in the persistent set, but not the end of the game.
    platform::WeakRef<house::BuyAreaGroundButtonView> buyButton_;
    platform::WeakRef<house::LockedAreaGroundButtonView> lockedView_;
    bool lockedViewRegistered_ = false;
    platform::WeakRef<house::BuyAreaPopup> popup_;
    platform::EngineEvent<>::Id buyListener_ = 0;
    platform::EngineEvent<>::Id hideListener_ = 0;
    platform::Vector3 cameraPosition_{};
    std::int32_t purchasePrice_ = 0;
    // Where the buy button stood when tapped: the bought stage's buy point.
    platform::Vector3 purchasePoint_{};
    core::AreaType purchaseArea_ = core::AreaType::None;
};

}  // namespace hw::house
