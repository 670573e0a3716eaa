/*
 * Fills the premium road advert once in Awake, from ShopSettings and the authored description, and
 * then waits for its two buttons. Confirm runs the grant step through OfferPurchase and hides the
 * popup only when the grant succeeds; close just hides it. Construct must have run before Awake
 * for the item cells to receive the button manager.
 */
#include "shop/offers/TrophyPremiumAdvertPopup.h"

#include "core/feedback/UIButtonManager.h"
#include "core/localization/TextLabelExtensions.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/WeakRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shop/ShopSettings.h"
#include "shop/grants/OfferPurchase.h"
#include "shop/grants/PremiumTrophyRoadPurchaseStrategy.h"
#include "shop/popup/ShopOfferItemView.h"

namespace hw::shop {

namespace {

constexpr platform::Vector2 kItemCellSize{180, 180};

}  // namespace

void TrophyPremiumAdvertPopup::Construct(std::shared_ptr<OfferPurchase> offerPurchase,
                                         std::shared_ptr<PremiumTrophyRoadPurchaseStrategy> purchaseStrategy,
                                         std::shared_ptr<core::UIButtonManager> buttons) {
    offerPurchase_ = std::move(offerPurchase);
    purchaseStrategy_ = std::move(purchaseStrategy);
    buttons_ = std::move(buttons);
}

void TrophyPremiumAdvertPopup::Awake() {
    ui::BasePopup::Awake();
    // The listeners hold a weak reference, so a click that arrives after the popup is destroyed
    // does nothing.
    platform::WeakRef<TrophyPremiumAdvertPopup> self(this);
    if (confirmButton)
        confirmButton->onClick().AddListener([self] {
            if (TrophyPremiumAdvertPopup* popup = self.Get()) popup->ConfirmButtonOnClick();
        });
    if (closeButton)
        closeButton->onClick().AddListener([self] {
            if (TrophyPremiumAdvertPopup* popup = self.Get()) popup->ClosePopup();
        });
    UpdateViewState(true);
    // The label shows the count of the single Reward(), while the cells below are built from the
    // whole Rewards() list.
    if (rewardLabel)
        rewardLabel->SetText(
            std::to_string(ShopSettings::Instance().TrophyPremiumAvertData.Reward().itemCount));
    SpawnVisuals();
    // With no string table set, the label keeps the text it already has and no binding is made.
    if (!descriptionLocalized.TableReference().empty() && descriptionLabel) {
        platform::LocalizedString description(descriptionLocalized.TableReference(),
                                              descriptionLocalized.TableEntryReference());
        description.SetArguments({descriptionArg1});
        descriptionBinding_ = core::TextLabelExtensions::BindTo(description, descriptionLabel);
    }
}

void TrophyPremiumAdvertPopup::OnDestroy() {
    // The binding writes to descriptionLabel, so it is ended before the base class tears the popup
    // down.
    if (descriptionBinding_) descriptionBinding_->Dispose();
    descriptionBinding_.reset();
    ui::BasePopup::OnDestroy();
}

void TrophyPremiumAdvertPopup::SpawnVisuals() {
    if (itemsContainer == nullptr) return;
    std::vector<core::StatItemData> listed;
    // Trophy points are left out of the cells only: a list of trophy points, cash and tickets
    // gives two cells.
    for (const core::StatItemData& reward : ShopSettings::Instance().TrophyPremiumAvertData.Rewards())
        if (reward.itemType != core::StatItemType::TrophyScore) listed.push_back(reward);
    FillOfferItemCells(*itemsContainer, listed, kItemCellSize, nullptr, buttons_.get());
}

void TrophyPremiumAdvertPopup::UpdateViewState(bool isAvailable) {
    if (availableState) availableState->SetActive(isAvailable);
    if (unavailableState) unavailableState->SetActive(!isAvailable);
}

// The grant step owns the road and pays the listed rewards, trophy points included, once.
void TrophyPremiumAdvertPopup::ConfirmButtonOnClick() {
    // The result callback below uses confirmButton without a check and relies on this one.
    if (confirmButton == nullptr) return;
    // Locked before the take starts, so a second tap cannot start another. Each path that ends the
    // take while the popup lives must unlock it again.
    confirmButton->SetInteractable(false);
    if (buttons_) buttons_->OnClick(*confirmButton);
    if (!offerPurchase_) {
        confirmButton->SetInteractable(true);
        return;
    }
    platform::WeakRef<TrophyPremiumAdvertPopup> self(this);
    offerPurchase_->Take(purchaseStrategy_, "trophy_road_premium", [self](bool granted) {
        TrophyPremiumAdvertPopup* popup = self.Get();
        // The result may come after the popup is gone; there is then nothing left to unlock or
        // hide.
        if (popup == nullptr) return;
        popup->confirmButton->SetInteractable(true);
        // A refused take leaves the popup open with its button unlocked, so the player can try
        // again.
        if (granted) popup->Hide();
    });
}

void TrophyPremiumAdvertPopup::ClosePopup() {
    if (buttons_ && closeButton) buttons_->OnClick(*closeButton);
    Hide();
}

}  // namespace hw::shop
