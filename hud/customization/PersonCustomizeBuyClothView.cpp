/*
 * Fills the shop page with one tile per item of a group and handles trying on and buying. Activate
 * builds entries_, and each tile's two buttons carry only the index of their entry, so an index
 * must keep its meaning until the next Activate. Trying on dresses the preview without saving;
 * buying goes through the shared purchase service, whose answer arrives in a callback and either
 * leads to OnBought or tells the player why it failed. Video tiles also follow the video and
 * ticket state until the page hides.
 */
#include "hud/customization/PersonCustomizeBuyClothView.h"

#include "core/economy/INotEnoughFlow.h"
#include "core/feedback/UIButtonManager.h"
#include "core/progression/ITrophyRoadPopupOpener.h"
#include "events/popups/RvAvailability.h"
#include "hud/customization/ClothSlotView.h"
#include "hud/customization/ClothSlotViewMicroPool.h"
#include "hud/customization/PersonCustomizationPopup.h"
#include "hud/customization/PersonCustomizePreviewView.h"
#include "people/clothes/AvailableClothContainer.h"
#include "people/clothes/ClothNotificationController.h"
#include "people/clothes/PeopleCurrentClothContainer.h"
#include "people/clothes/PersonClothController.h"
#include "people/person/PersonModel.h"
#include "platform/ui/Button.h"
#include "services/ads/AdsSkipTicketsController.h"
#include "services/ads/RewardVideoController.h"

namespace hw::hud {

void PersonCustomizeBuyClothView::Activate(const std::vector<people::SlotData>& slotsData) {
    // The selection is cleared while its tile still belongs to this page; after the return to the
    // pool the pointer would refer to a tile that may be in use elsewhere.
    ResetSelectedSlotView();
    ReturnAllTiles();
    entries_.clear();
    entries_.reserve(slotsData.size());
    platform::WeakRef<PersonCustomizeBuyClothView> self(this);
    for (std::size_t i = 0; i < slotsData.size(); ++i) {
        ClothSlotView* tile = TakeTile(static_cast<int>(i));
        // Running out of tiles ends the list early. Each completed pass adds exactly one entry, so
        // the index captured by the listeners below matches the entry's position.
        if (!tile) break;
        const people::SlotData& slot = slotsData[i];
        const int trophyRoadIndex =
            services_.available ? services_.available->IndexOfClothBlockedByTrophyRoad(slot.clothName) : -1;
        const bool blocked = trophyRoadIndex != -1;
        // Shown unblocked in the shop: no longer new.
        if (!blocked && services_.seen) services_.seen->AddCheckedCloth(slot);
        tile->Initialize(slot, blocked, false, blocked);
        if (slot.slotBuyType == people::SlotBuyType::Rv)
            tile->SetRvProgress(people::ClothPurchase::WatchedCount(slot),
                                people::ClothPurchase::RequiredVideos(slot));
        entries_.push_back({slot, tile, trophyRoadIndex});
        tile->PreviewButton->onClick().AddListener([self, i] {
            if (auto* page = self.Get()) page->TryOn(i);
        });
        tile->Button->onClick().AddListener([self, i] {
            if (auto* page = self.Get()) page->TryBuyCloth(i);
        });
    }
    // Comes after the loop has marked the unblocked items as seen, so the popup's counters already
    // leave them out.
    if (popup_) popup_->RefreshNotification();
    if (services_.rewardVideo) {
        rvSubscription_ = services_.rewardVideo->IsRvAvailable().Subscribe([self](bool) {
            if (auto* page = self.Get()) page->RefreshVideoLooks();
        });
    }
    if (services_.tickets) {
        ticketsSubscription_ = services_.tickets->Tickets().Subscribe([self](std::int32_t) {
            if (auto* page = self.Get()) page->RefreshVideoLooks();
        });
    }
}

// Reads both current values instead of the one just reported, since either subscription may have
// fired. With no video ready and 2 tickets left, the video tiles get false and true; tiles with
// another price are left alone.
void PersonCustomizeBuyClothView::RefreshVideoLooks() {
    const bool video = services_.rewardVideo && services_.rewardVideo->IsRvAvailable().Value();
    const bool ticket = services_.tickets && services_.tickets->Tickets().Value() > 0;
    for (ClothSlotView* tile : views_) {
        if (tile->SlotBuyType() == people::SlotBuyType::Rv) tile->SetAvailableRvView(video, ticket);
    }
}

void PersonCustomizeBuyClothView::ResetSelectedSlotView() {
    if (selectedSlotView_) selectedSlotView_->SetSelectedView(false);
    selectedSlotView_ = nullptr;
}

void PersonCustomizeBuyClothView::TryOn(std::size_t entry) {
    if (entry >= entries_.size() || !entries_[entry].view) return;
    ResetSelectedSlotView();
    selectedSlotView_ = entries_[entry].view;
    selectedSlotView_->SetSelectedView(true);
    if (preview_ && preview_->PersonModel() && preview_->PersonModel()->ClothController()) {
        // Only the preview model changes here; nothing is written to the saved clothes, so trying
        // on has no lasting effect until the item is bought.
        people::BasePersonCloth* piece =
            preview_->PersonModel()->ClothController()->AddCloth(entries_[entry].slot.clothName);
        preview_->PlayLookAnimation();
        ShowColorizeView(piece, entries_[entry].slot);
    }
    // Held back by the trophy road: the road opens at the point that frees it. The popup lives longer
    // than a house visit, so the visit's opener is looked up at the tap.
    if (entries_[entry].trophyRoadIndex != -1)
        if (core::ITrophyRoadPopupOpener* road = core::ITrophyRoadPopupOpener::Current())
            road->OpenAtStep(entries_[entry].trophyRoadIndex);
}

void PersonCustomizeBuyClothView::TryBuyCloth(std::size_t entry) {
    if (entry >= entries_.size() || !services_.purchase) return;
    ClothSlotView* tile = entries_[entry].view;
    // Only what the tile records as for sale now is bought through it.
    if (!tile || !tile->IsForSale()) return;
    platform::WeakRef<PersonCustomizeBuyClothView> self(this);
    // A copy, because the answer may come after Activate has cleared entries_, when a reference
    // into it would dangle.
    const people::SlotData slot = entries_[entry].slot;
    services_.purchase->Buy(slot, [self, entry, slot](people::ClothPurchase::Result result) {
        PersonCustomizeBuyClothView* page = self.Get();
        if (!page) return;
        // Redrawn whatever the result, so a watched video that does not yet complete the price
        // still moves the tile's progress, say to 1 of 3. It has to come before OnBought, which
        // takes the tile away from its entry.
        if (slot.slotBuyType == people::SlotBuyType::Rv && entry < page->entries_.size() &&
            page->entries_[entry].view)
            page->entries_[entry].view->SetRvProgress(people::ClothPurchase::WatchedCount(slot),
                                                      people::ClothPurchase::RequiredVideos(slot));
        using Result = people::ClothPurchase::Result;
        if (result == Result::Granted) {
            page->OnBought(entry);
            return;
        }
        // The low-cash offer opened instead: nothing more to say.
        if (result == Result::LowCashOffer) return;
        // Every remaining result is a refusal and gets the invalid-tap feedback first; two of them
        // then add an explanation or an offer.
        ClothSlotView* tile = entry < page->entries_.size() ? page->entries_[entry].view : nullptr;
        if (tile && tile->Button)
            if (core::UIButtonManager* feedback = core::UIButtonManager::Instance())
                feedback->OnInvalidClick(*tile->Button);
        // Short of hard currency: the refill offer (a video or the shop), as every such price does.
        if (result == Result::NotEnough && slot.slotBuyType == people::SlotBuyType::HardCurrency)
            if (core::INotEnoughFlow* flow = core::INotEnoughFlow::Instance())
                flow->CheckAndProcess(slot.hardCurrencyCost, {});
        // Neither a video nor a ticket: the tile says why no video can be shown.
        if (result == Result::NoVideo && tile)
            events::ShowNoVideoReason(tile->ToolTipRoot ? tile->ToolTipRoot : &tile->transform(), page->toolTip);
    });
}

void PersonCustomizeBuyClothView::OnBought(std::size_t entry) {
    if (entry >= entries_.size()) return;
    ClothSlotView* tile = entries_[entry].view;
    // The item may be bought without having been tried on, so it is put on here. Saving follows,
    // as it records what the preview model wears at that moment.
    if (preview_ && preview_->PersonModel()) {
        if (auto* clothes = preview_->PersonModel()->ClothController())
            clothes->AddCloth(entries_[entry].slot.clothName);
        preview_->PlayLookAnimation();
        // Worn from now on, in the colour last chosen on the preview.
        if (worn_) worn_->SavePersonCloth(preview_->PersonId(), *preview_->PersonModel());
    }
    HideColorizeView();
    if (tile == selectedSlotView_) selectedSlotView_ = nullptr;
    if (pool_ && tile) pool_->ReturnToPool(views_, tile);
    // The entry stays in the list with a null view instead of being erased, since erasing would
    // shift the indices held by the other tiles: after buying entry 1 of 3, the last tile still
    // means entry 2. TryOn and TryBuyCloth ignore an entry without a view.
    entries_[entry].view = nullptr;
    // The last item of the group bought: back to the group list, which fills again.
    if (views_.empty() && isActive_ && popup_)
        popup_->SetPersonCustomizationView(PersonCustomizationViewType::Shop);
}

void PersonCustomizeBuyClothView::Hide(bool immediately, Callback callback) {
    // The subscriptions end first, so a change in videos or tickets no longer redraws the tiles of
    // a page that is going away. Activate subscribes anew.
    rvSubscription_.Dispose();
    ticketsSubscription_.Dispose();
    ResetSelectedSlotView();
    ClothesPageView::Hide(immediately, std::move(callback));
}

void PersonCustomizeBuyClothView::BackButton_OnClick() {
    if (popup_) popup_->SetPersonCustomizationView(PersonCustomizationViewType::Shop);
}

}  // namespace hw::hud
