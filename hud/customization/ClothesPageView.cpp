/*
 * Lays pooled clothes tiles in a grid and, when the page hides, undoes what it changed. Initialize
 * has to run before tiles are taken, since TakeTile gives null without a pool. Tiles taken are
 * kept in views_ until ReturnAllTiles hands them back together. The isActive_ flag, set by Show
 * and cleared by Hide, decides whether the page answers the colour panel.
 */
#include "hud/customization/ClothesPageView.h"

#include "hud/customization/ClothColorizationView.h"
#include "hud/customization/ClothSlotView.h"
#include "hud/customization/ClothSlotViewMicroPool.h"
#include "hud/customization/PersonCustomizePreviewView.h"
#include "people/clothes/PeopleCurrentClothContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

namespace hw::hud {

void ClothesPageView::Initialize(PersonCustomizationPopup* popup, PersonCustomizePreviewView* preview,
                                 ClothSlotViewMicroPool* pool, people::PeopleCurrentClothContainer* worn) {
    popup_ = popup;
    preview_ = preview;
    pool_ = pool;
    worn_ = worn;
    views_.reserve(12);
    if (colorizationView) {
        platform::WeakRef<ClothesPageView> self(this);
        // Both pages subscribe to the one shared panel, so the isActive_ test keeps a hidden page
        // from answering a pick; the weak reference covers a page destroyed before the panel.
        colorizationView->OnSelectColor().Add([self] {
            if (ClothesPageView* page = self.Get(); page && page->isActive_) page->OnColorSelected();
        });
    }
}

void ClothesPageView::ShowColorizeView(people::BasePersonCloth* cloth, const people::SlotData& slot) {
    if (!colorizationView) return;
    // With fewer than two colours there is nothing to choose, and closing also clears away the
    // panel of the piece tapped before.
    if (!cloth || slot.colorizationOptions.size() < 2) {
        HideColorizeView();
        return;
    }
    colorizationView->Initialize(cloth, slot.colorizationOptions, preview_ ? preview_->PersonId() : -1,
                                 worn_);
    colorizationView->Show(true);
}

void ClothesPageView::HideColorizeView() {
    if (colorizationView) colorizationView->Hide(true);
}

void ClothesPageView::Awake() {
    if (!backButton) return;
    platform::WeakRef<ClothesPageView> self(this);
    backButton->onClick().AddListener([self] {
        if (ClothesPageView* page = self.Get()) page->BackButton_OnClick();
    });
}

ClothSlotView* ClothesPageView::TakeTile(int index) {
    if (!pool_ || !slotViewsRoot) return nullptr;
    ClothSlotView* tile = pool_->GetOrCreateSlotView(*slotViewsRoot);
    if (!tile) return nullptr;
    // Index 4 gives row 1, column 1: x is 0 and y is -360 at the default tile size. Subtracting 1
    // centres the three columns on the root.
    const int row = index / kSlotsPerRow;
    const int column = index % kSlotsPerRow;
    if (auto* rect = dynamic_cast<platform::RectTransform*>(&tile->transform())) {
        rect->SetAnchoredPosition(
            {(static_cast<float>(column) - 1) * tileWidth, -static_cast<float>(row) * tileHeight});
    }
    views_.push_back(tile);
    return tile;
}

void ClothesPageView::ReturnAllTiles() {
    if (pool_) pool_->ReturnAllToPool(views_);
    views_.clear();
}

void ClothesPageView::ResetModel() {
    if (worn_ && preview_ && preview_->PersonModel())
        worn_->SetupModelInCloth(preview_->PersonId(), *preview_->PersonModel());
}

void ClothesPageView::Show(bool immediately, Callback callback) {
    isActive_ = true;
    ui::BaseView::Show(immediately, std::move(callback));
}

void ClothesPageView::Hide(bool immediately, Callback callback) {
    // Hiding a page that is not shown must leave the shared panel and the model alone, as the
    // other page may be using them.
    if (isActive_) {
        HideColorizeView();
        ResetModel();
    }
    isActive_ = false;
    ui::BaseView::Hide(immediately, std::move(callback));
    ReturnAllTiles();
}

}  // namespace hw::hud
