/*
 * Shows one clothes item on a reusable tile, with a single label serving as price, lock reason or
 * action. Initialize clears what the last item left, then settles the tile as owned, blocked or
 * for sale. The later setters rely on that outcome: the video ones act only on the Rv buy kind,
 * and the equipped one leaves a price alone. So Initialize has to come first.
 */
#include "hud/customization/ClothSlotView.h"

#include "core/economy/MoneyController.h"
#include "people/clothes/SlotData.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LocalizedString.h"
#include "platform/ui/Text.h"

namespace hw::hud {

namespace {

void SetActive(platform::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void ClothSlotView::ShowCost(const std::string& text) {
    if (!costLabel) return;
    costLabel->SetText(text);
    costLabel->gameObject().SetActive(!text.empty());
}

void ClothSlotView::Initialize(const people::SlotData& slotData, bool isBlocked, bool isBought,
                               bool isBlockedByTrophyRoad) {
    // Ended first, or a balance change could still write the previous item's price on the tile.
    checkState_.Dispose();
    clothName_ = slotData.clothName;
    // Named after its item, so a script reaches the tile of a cloth by a stable path.
    gameObject().SetName("Slot_" + slotData.clothName);
    if (image) image->SetSprite(slotData.sprite);
    // The item's name as the player reads it (the string tables hold one for every item).
    if (nameLabel)
        nameLabel->SetText(platform::LocalizedString("ClothesTable", "cloth_name_" + slotData.clothName)
                               .GetLocalizedString());
    SetActive(rootEquipped, false);
    SetActive(blockedIcon, false);
    SetActive(selectedMarker, false);
    if (videoRewardText) videoRewardText->gameObject().SetActive(false);
    ShowCost("");
    currentSlotBuyType_ = people::SlotBuyType::None;
    forSale_ = false;
    if (Button) Button->SetInteractable(true);
    // Ownership is tested before the block, so an item that is both shows "Wear" and keeps its
    // button usable.
    if (isBought) {
        ShowCost("Wear");
        return;
    }
    if (isBlocked) {
        SetActive(blockedIcon, true);
        ShowCost(isBlockedByTrophyRoad ? "Trophy road" : "Locked");
        if (Button) Button->SetInteractable(false);
        return;
    }
    forSale_ = true;
    currentSlotBuyType_ = slotData.slotBuyType;
    switch (slotData.slotBuyType) {
        case people::SlotBuyType::Money: {
            const std::int32_t cost = slotData.moneyCost;
            ShowCost("$" + std::to_string(cost));
            if (core::MoneyController* money = core::MoneyController::Instance()) {
                platform::WeakRef<ClothSlotView> self(this);
                // Rewrites the label whenever the balance changes: at a cost of 500, a balance of
                // 400 gives "Not enough: $500" and 500 gives "$500". The button stays interactable
                // either way.
                checkState_ = money->Money().Subscribe([self, cost](std::int32_t balance) {
                    ClothSlotView* tile = self.Get();
                    if (tile)
                        tile->ShowCost((balance >= cost ? "$" : "Not enough: $") + std::to_string(cost));
                });
            }
            break;
        }
        case people::SlotBuyType::Rv:
            ShowCost("Video");
            break;
        case people::SlotBuyType::HardCurrency:
            ShowCost(std::to_string(slotData.hardCurrencyCost) + " gems");
            break;
        case people::SlotBuyType::None:
        case people::SlotBuyType::Purchase:
            ShowCost("Free");
            break;
    }
}

void ClothSlotView::SetSelectedView(bool isSelected) {
    SetActive(selectedMarker, isSelected);
}

void ClothSlotView::SetEquippedView(bool isEquipped) {
    SetActive(rootEquipped, isEquipped);
    // While the item is for sale the label holds its price, which the worn state must not
    // overwrite.
    if (!forSale_) ShowCost(isEquipped ? "Worn" : "Wear");
}

void ClothSlotView::SetAvailableRvView(bool isRvAvailable, bool isRvSkipAvailable) {
    if (currentSlotBuyType_ != people::SlotBuyType::Rv) return;
    // An available skip wins over a video: with both flags true the label reads "Ticket".
    ShowCost(isRvSkipAvailable ? "Ticket" : isRvAvailable ? "Video" : "No video now");
}

void ClothSlotView::SetRvProgress(std::int32_t current, std::int32_t total) {
    // The numbers are stored for every buy kind, but shown only on an Rv tile.
    currentVideos_ = current;
    totalVideos_ = total;
    if (currentSlotBuyType_ != people::SlotBuyType::Rv || !videoRewardText) return;
    videoRewardText->SetText(std::to_string(current) + "/" + std::to_string(total));
    // A single video needs no counter: 1 of 3 shows "1/3", while a total of 1 hides the text.
    videoRewardText->gameObject().SetActive(total > 1);
}

void ClothSlotView::TakeToPool() {
    // The page's click listeners go too, so whoever takes the tile next must add its own.
    if (Button) Button->onClick().RemoveAllListeners();
    if (PreviewButton) PreviewButton->onClick().RemoveAllListeners();
    gameObject().SetActive(false);
    checkState_.Dispose();
}

}  // namespace hw::hud
