/*
 * Turns the state of one skin card into visible nodes. The setters store the bought, equipped and
 * locked flags, and UpdateVisualState redraws background, equip mark and buttons from all three
 * plus the skin's kind. Video progress is set apart from that redraw and depends on its outcome,
 * so it has to come later. Nodes left unset are skipped.
 */
#include "house/ui/FurniturePreviewView.h"

#include "house/customize/FurnitureSkinData.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/TextFormat.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LocalizedString.h"
#include "platform/ui/Text.h"

namespace hw::house {

namespace {

void Show(platform::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
template <class C>
void Show(C* control, bool shown) {
    if (control) control->gameObject().SetActive(shown);
}

}  // namespace

// The skin must not be null. A GUID without a '-' is used whole for the name, since rfind's npos
// plus 1 wraps to 0. The lock starts off, so SetLockedState has to follow for a locked card.
void FurniturePreviewView::Init(std::shared_ptr<const FurnitureSkinData> skin, bool isBought,
                                bool isEquipped) {
    skin_ = std::move(skin);
    isBought_ = isBought;
    isEquipped_ = isEquipped;
    isLocked_ = false;
    Show(LockedObject, false);
    Show(tooltipLabel, false);
    if (previewImage) previewImage->SetSprite(skin_->PreviewSprite);
    // A skin is named by the last word of its GUID ("h0-bed-classic-walnut" is "skin_walnut").
    if (nameLabel)
        nameLabel->SetText(
            platform::LocalizedString("FurnitureTable",
                                      "skin_" + skin_->SkinGuid.substr(skin_->SkinGuid.rfind('-') + 1))
                .GetLocalizedString());
    if (costLabel) costLabel->SetText(std::to_string(skin_->Money));
    if (hcCostLabel) hcCostLabel->SetText(std::to_string(skin_->HardCurrencyPrice));
    UpdateVisualState();
}

// Redraws through SetAffordability, which ends in UpdateVisualState.
void FurniturePreviewView::SetBought(bool isBought, bool canAfford) {
    isBought_ = isBought;
    SetAffordability(canAfford);
}

void FurniturePreviewView::SetAffordability(bool canAfford) {
    const std::string& sprite = canAfford ? enoughMoneyButtonSprite : notEnoughMoneyButtonSprite;
    for (platform::Button* button : {BuyMoneyButton, BuyHardCurrencyButton})
        if (button)
            if (auto* image = button->GetComponent<platform::Image>()) image->SetSprite(sprite);
    UpdateVisualState();
}

void FurniturePreviewView::SetLockedState(bool isLocked) {
    isLocked_ = isLocked;
    Show(LockedObject, isLocked);
    UpdateVisualState();
}

void FurniturePreviewView::Select(bool isSelected) {
    Show(selectedView, isSelected);
}

void FurniturePreviewView::Equip(bool isEquipped) {
    isEquipped_ = isEquipped;
    UpdateVisualState();
}

// At 1 of 3 the counter reads "1/3"; a total of 1 shows the other label instead. UpdateVisualState
// hides the counter, so this must run after it, once the video button's state is settled.
void FurniturePreviewView::SetRvProgress(int current, int total) {
    if (videoRewardText) {
        videoRewardText->SetText(platform::Format("{0}/{1}", current, total));
        Show(videoRewardText,
             total > 1 && BuyRewardVideoButton && BuyRewardVideoButton->gameObject().activeSelf());
    }
    Show(oneVideoRewardText, total == 1);
}

void FurniturePreviewView::SetRvAvailable(bool isRvAvailable, bool isRvSkipAvailable) {
    if (rvImage) rvImage->SetSprite(isRvSkipAvailable ? adsSkipTicketSprite : rvSprite);
    // A skip ticket stands in for a video, so this node shows only when both are missing.
    Show(NoRvButton, !isRvAvailable && !isRvSkipAvailable);
}

void FurniturePreviewView::ShowTooltip(std::string text) {
    if (!tooltipLabel) return;
    tooltipLabel->SetText(std::move(text));
    Show(tooltipLabel, true);
}

void FurniturePreviewView::UpdateVisualState() {
    if (!skin_) return;
    const UnlockFurnitureType kind = skin_->UnlockType;
    // The lock wins over the kind, and the video background is used only for an unbought skin and
    // only when such a sprite is set.
    if (backgroundImage)
        backgroundImage->SetSprite(isLocked_ ? lockedSprite
                                   : !isBought_ && kind == UnlockFurnitureType::RewardVideo &&
                                           !rvStateSprite.empty()
                                       ? rvStateSprite
                                       : normalSprite);
    Show(equipImage, isEquipped_);
    // The controls go off first, so at most one of the buttons below is on after a change of
    // state.
    Show(EquipButton, false);
    Show(BuyMoneyButton, false);
    Show(BuyRewardVideoButton, false);
    Show(BuyHardCurrencyButton, false);
    Show(videoRewardText, false);
    if (isLocked_ || isEquipped_) return;
    if (isBought_) {
        Show(EquipButton, true);
        return;
    }
    switch (kind) {
        case UnlockFurnitureType::None:
        case UnlockFurnitureType::Money:
        case UnlockFurnitureType::Default:
            Show(BuyMoneyButton, true);
            break;
        case UnlockFurnitureType::RewardVideo:
            Show(BuyRewardVideoButton, true);
            break;
        case UnlockFurnitureType::HardCurrency:
            Show(BuyHardCurrencyButton, true);
            break;
        // This kind has no button on the card.
        case UnlockFurnitureType::Purchase:
            break;
    }
}

}  // namespace hw::house
