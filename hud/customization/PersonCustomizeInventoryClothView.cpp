/*
 * Fills a page of tiles from a list of slots and keeps the marked tile, the clothes on the
 * preview's model and the saved outfit in step. A slot's index is the key throughout: the tile,
 * its tap handler and equipped_ all refer to the same position in slotsData_. Activate builds the
 * tiles and then reads the model to find the worn piece; a tap goes the other way, changing the
 * model first and then saving what it wears.
 */
#include "hud/customization/PersonCustomizeInventoryClothView.h"

#include "hud/customization/ClothSlotView.h"
#include "hud/customization/PersonCustomizationPopup.h"
#include "hud/customization/PersonCustomizePreviewView.h"
#include "people/clothes/PeopleCurrentClothContainer.h"
#include "people/clothes/PersonClothController.h"
#include "people/person/PersonModel.h"
#include "platform/ui/Button.h"

namespace hw::hud {

namespace {

// Null when there is no preview or it has no model, so callers test the result before touching
// clothes.
people::PersonClothController* ClothesOf(PersonCustomizePreviewView* preview) {
    return preview && preview->PersonModel() ? preview->PersonModel()->ClothController() : nullptr;
}

}  // namespace

void PersonCustomizeInventoryClothView::Activate(const std::vector<people::SlotData>& slotsData) {
    slotsData_ = slotsData;
    ReturnAllTiles();
    equippedSlotView_ = nullptr;
    equipped_ = -1;
    // The handlers hold a weak reference and an index, so a tap that arrives after the page is
    // gone does nothing.
    platform::WeakRef<PersonCustomizeInventoryClothView> self(this);
    for (std::size_t i = 0; i < slotsData_.size(); ++i) {
        ClothSlotView* tile = TakeTile(static_cast<int>(i));
        if (!tile) break;
        tile->Initialize(slotsData_[i], false, true, false);
        auto tap = [self, i] {
            if (auto* page = self.Get()) page->Tap(i);
        };
        tile->Button->onClick().AddListener(tap);
        tile->PreviewButton->onClick().AddListener(tap);
    }
    RefreshEquipped();
    if (popup_) popup_->RefreshNotification();
}

void PersonCustomizeInventoryClothView::MarkWorn(std::size_t entry) {
    if (equippedSlotView_) {
        equippedSlotView_->SetEquippedView(false);
        equippedSlotView_->SetSelectedView(false);
    }
    // An index past the end is allowed and means no tile, which is how RefreshEquipped clears the
    // mark.
    equippedSlotView_ = entry < views_.size() ? views_[entry] : nullptr;
    if (equippedSlotView_) {
        equippedSlotView_->SetEquippedView(true);
        equippedSlotView_->SetSelectedView(true);
    }
}

void PersonCustomizeInventoryClothView::RefreshEquipped() {
    people::PersonClothController* clothes = ClothesOf(preview_);
    if (slotsData_.empty()) return;
    int worn = -1;
    int unEquip = -1;
    for (std::size_t i = 0; i < slotsData_.size(); ++i) {
        if (slotsData_[i].IsUnEquip()) {
            if (unEquip == -1) unEquip = static_cast<int>(i);
        } else if (worn == -1 && clothes && clothes->HasCloth(slotsData_[i].clothName)) {
            worn = static_cast<int>(i);
        }
    }
    // With slots {UnEquip, A, B} and B worn, tile 2 is marked; with neither worn, tile 0 is marked
    // while equipped_ stays -1, so a tap on A still equips it.
    const int marked = worn != -1 ? worn : unEquip;
    equipped_ = worn;
    if (marked == -1) {
        MarkWorn(views_.size());  // none: the old mark goes
        HideColorizeView();
        return;
    }
    MarkWorn(static_cast<std::size_t>(marked));
    if (worn == -1 || !clothes) {
        HideColorizeView();
        return;
    }
    // The piece already worn: AddCloth answers it unchanged.
    ShowColorizeView(clothes->AddCloth(slotsData_[static_cast<std::size_t>(worn)].clothName),
                     slotsData_[static_cast<std::size_t>(worn)]);
}

void PersonCustomizeInventoryClothView::Tap(std::size_t entry) {
    if (entry >= slotsData_.size()) return;
    // A tap on the piece already worn changes and saves nothing, but still plays the look
    // animation.
    if (slotsData_[entry].IsUnEquip()) {
        UnEquipCloth(entry);
    } else if (static_cast<int>(entry) != equipped_) {
        EquipCloth(entry);
    }
    if (preview_) preview_->PlayLookAnimation();
}

void PersonCustomizeInventoryClothView::EquipCloth(std::size_t entry) {
    equipped_ = static_cast<int>(entry);
    MarkWorn(entry);
    people::PersonClothController* clothes = ClothesOf(preview_);
    people::BasePersonCloth* piece = clothes ? clothes->AddCloth(slotsData_[entry].clothName) : nullptr;
    ShowColorizeView(piece, slotsData_[entry]);
    SaveOutfit();
}

void PersonCustomizeInventoryClothView::UnEquipCloth(std::size_t entry) {
    equipped_ = -1;
    MarkWorn(entry);
    if (people::PersonClothController* clothes = ClothesOf(preview_)) {
        // Goes through the whole group, so it need not know which piece is worn; the save must
        // follow, as it reads the model.
        for (const people::SlotData& slot : slotsData_) clothes->RemoveCloth(slot.clothName);
    }
    SaveOutfit();
    HideColorizeView();
}

void PersonCustomizeInventoryClothView::SaveOutfit() {
    if (worn_ && preview_ && preview_->PersonModel())
        worn_->SavePersonCloth(preview_->PersonId(), *preview_->PersonModel());
}

void PersonCustomizeInventoryClothView::Hide(bool immediately, Callback callback) {
    // Drops the tile pointer before the base class hides the page; slotsData_ and equipped_ stay
    // until the next Activate.
    equippedSlotView_ = nullptr;
    ClothesPageView::Hide(immediately, std::move(callback));
}

void PersonCustomizeInventoryClothView::BackButton_OnClick() {
    if (popup_) popup_->SetPersonCustomizationView(PersonCustomizationViewType::Customization);
}

}  // namespace hw::hud
