#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "people/clothes/ClothEnums.h"
#include "platform/runtime/Subscription.h"
#include "ui/views/BaseView.h"

namespace hw::platform {
class Button;
class Image;
class Text;
class Transform;
}  // namespace hw::platform

namespace hw::people {
struct SlotData;
}

namespace hw::hud {

// One item tile of the clothes pages: its icon (a tap tries it on), and its main button that buys it
// (showing the price of its kind) or wears it.
class ClothSlotView : public ui::BaseView {
  public:
    // Authored.
    platform::Image* image = nullptr;
    platform::Text* nameLabel = nullptr;
    platform::Text* costLabel = nullptr;  // the price, or what the button does
    platform::Text* videoRewardText = nullptr;
    platform::GameObject* rootEquipped = nullptr;
    platform::GameObject* blockedIcon = nullptr;
    platform::GameObject* selectedMarker = nullptr;
    platform::Button* Button = nullptr;
    platform::Button* PreviewButton = nullptr;
    platform::Transform* ToolTipRoot = nullptr;  // where the tile's tooltips point

    // A tile reused from the pool starts over: an owned or blocked item records no buy kind, so it can
    // never be bought through what the tile showed before.
    void Initialize(const people::SlotData& slotData, bool isBlocked, bool isBought,
                    bool isBlockedByTrophyRoad);
    void SetSelectedView(bool isSelected);
    void SetEquippedView(bool isEquipped);
    void SetAvailableRvView(bool isRvAvailable, bool isRvSkipAvailable);
    void SetRvProgress(std::int32_t current, std::int32_t total);
    // Ends the tile's listeners and subscriptions and hides it, for the pool.
    void TakeToPool();

    // The kind the main button buys by; None for an owned or blocked item.
    people::SlotBuyType SlotBuyType() const { return currentSlotBuyType_; }
    bool IsForSale() const { return forSale_; }
    const std::string& ClothName() const { return clothName_; }

  protected:
    void OnDestroy() override { checkState_.Dispose(); }

  private:
    void ShowCost(const std::string& text);

    people::SlotBuyType currentSlotBuyType_ = people::SlotBuyType::None;
    bool forSale_ = false;
    std::string clothName_;
    std::int32_t totalVideos_ = 1;
    std::int32_t currentVideos_ = 0;
    platform::Subscription checkState_;
};

}  // namespace hw::hud
