#pragma once

#include <functional>
#include <vector>

#include "people/clothes/SlotData.h"
#include "ui/views/BaseView.h"

namespace hw::platform {
class Button;
class RectTransform;
}  // namespace hw::platform

namespace hw::people {
class BasePersonCloth;
class PeopleCurrentClothContainer;
}  // namespace hw::people

namespace hw::hud {

class ClothColorizationView;
class ClothSlotView;
class ClothSlotViewMicroPool;
class PersonCustomizationPopup;
class PersonCustomizePreviewView;

// What the shop page and the inventory page share: the tiles of one group, three to a row, from the
// shared pool, and the preview put back in the saved outfit when the page hides.
class ClothesPageView : public ui::BaseView {
  public:
    static constexpr int kSlotsPerRow = 3;

    // Authored.
    platform::RectTransform* slotViewsRoot = nullptr;
    platform::Button* backButton = nullptr;
    ClothColorizationView* colorizationView = nullptr;  // shared by both pages
    float tileWidth = 300;
    float tileHeight = 360;

    void Initialize(PersonCustomizationPopup* popup, PersonCustomizePreviewView* preview,
                    ClothSlotViewMicroPool* pool, people::PeopleCurrentClothContainer* worn);

    void Show(bool immediately = false, Callback callback = nullptr) override;
    void Hide(bool immediately = false, Callback callback = nullptr) override;

    const std::vector<ClothSlotView*>& Views() const { return views_; }
    bool IsActive() const { return isActive_; }

  protected:
    // A tile from the pool for entry `index`, placed in its row and added to the page.
    ClothSlotView* TakeTile(int index);
    void ReturnAllTiles();
    // Re-dresses the preview from the saved clothes, dropping try-ons.
    void ResetModel();
    // The colour panel for a piece with two or more colours; otherwise the panel closes.
    void ShowColorizeView(people::BasePersonCloth* cloth, const people::SlotData& slot);
    void HideColorizeView();
    // A colour was picked while this page is shown.
    virtual void OnColorSelected() {}
    // The popup's tab to go back to.
    virtual void BackButton_OnClick() = 0;
    void Awake() override;

    PersonCustomizationPopup* popup_ = nullptr;
    PersonCustomizePreviewView* preview_ = nullptr;
    ClothSlotViewMicroPool* pool_ = nullptr;
    people::PeopleCurrentClothContainer* worn_ = nullptr;
    std::vector<ClothSlotView*> views_;
    bool isActive_ = false;
};

}  // namespace hw::hud
