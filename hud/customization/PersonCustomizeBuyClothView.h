#pragma once

#include <memory>
#include <vector>

#include "hud/customization/ClothesPageView.h"
#include "people/clothes/ClothPurchase.h"
#include "platform/runtime/Subscription.h"

namespace hw::people {
class AvailableClothContainer;
class ClothNotificationController;
}  // namespace hw::people
namespace hw::services {
class AdsSkipTicketsController;
class RewardVideoController;
}  // namespace hw::services
namespace hw::ui {
class UIToolTipView;
}

namespace hw::hud {

// The shop page: one group's items the player does not own yet. A tap on an icon tries the item on; its
// button obtains it by its kind, and a bought item is worn and saved at once.
class PersonCustomizeBuyClothView : public ClothesPageView {
  public:
    struct Services {
        people::ClothPurchase* purchase = nullptr;
        people::AvailableClothContainer* available = nullptr;
        people::ClothNotificationController* seen = nullptr;
        services::RewardVideoController* rewardVideo = nullptr;
        services::AdsSkipTicketsController* tickets = nullptr;
    };
    void SetServices(Services services) { services_ = services; }
    // Where a tile says why no video can be shown: the popup's own tooltip, over its content (the game
    // screen's lies under the popups); without one the game screen's.
    ui::UIToolTipView* toolTip = nullptr;

    void Activate(const std::vector<people::SlotData>& slotsData);
    void ResetSelectedSlotView();
    void Hide(bool immediately = false, Callback callback = nullptr) override;

  protected:
    void BackButton_OnClick() override;

  private:
    struct Entry {
        people::SlotData slot;
        ClothSlotView* view = nullptr;
        int trophyRoadIndex = -1;
    };
    void TryOn(std::size_t entry);
    void TryBuyCloth(std::size_t entry);
    void OnBought(std::size_t entry);
    void RefreshVideoLooks();

    Services services_;
    std::vector<Entry> entries_;
    ClothSlotView* selectedSlotView_ = nullptr;
    platform::Subscription rvSubscription_;
    platform::Subscription ticketsSubscription_;
};

}  // namespace hw::hud
