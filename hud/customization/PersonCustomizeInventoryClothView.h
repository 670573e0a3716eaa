#pragma once

#include <vector>

#include "hud/customization/ClothesPageView.h"

namespace hw::hud {

// The inventory page: one group's items the person may wear (free and bought). A tap wears the item and
// saves the outfit at once; "UnEquip" takes every piece of the group off.
class PersonCustomizeInventoryClothView : public ClothesPageView {
  public:
    void Activate(const std::vector<people::SlotData>& slotsData);
    // Marks the tile of what the preview wears.
    void RefreshEquipped();
    void Hide(bool immediately = false, Callback callback = nullptr) override;

  protected:
    void BackButton_OnClick() override;
    // Every colour picked for the worn piece is saved at once.
    void OnColorSelected() override { SaveOutfit(); }

  private:
    void Tap(std::size_t entry);
    void EquipCloth(std::size_t entry);
    void UnEquipCloth(std::size_t entry);
    void MarkWorn(std::size_t entry);
    void SaveOutfit();

    std::vector<people::SlotData> slotsData_;
    int equipped_ = -1;  // the entry worn; -1 after an un-equip or before a fill
    ClothSlotView* equippedSlotView_ = nullptr;
};

}  // namespace hw::hud
