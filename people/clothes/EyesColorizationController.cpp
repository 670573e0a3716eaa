/*
 * Treats an eye colour as a cloth name that tints the skin material instead of adding a piece:
 * IsEyes recognises the name, and AttachEyes keeps it and writes the colour.
 */
#include "people/clothes/EyesColorizationController.h"

#include "people/clothes/ClothSettings.h"
#include "platform/engine/Renderer.h"

namespace hw::people {

const ClothGroupContainer* EyesColorizationController::ClothGroup() {
    if (!groupLooked_) {
        group_ = ClothSettings::Instance().GetGroupContainer(GroupType::EyesColor, GenderType::Female);
        // A failed lookup leaves the flag false, so the next call asks the settings again.
        groupLooked_ = group_ != nullptr;
    }
    return group_;
}

bool EyesColorizationController::IsEyes(std::string_view clothName) {
    const ClothGroupContainer* group = ClothGroup();
    return group && group->GetSlotData(clothName);
}

void EyesColorizationController::AttachEyes(std::string_view clothName,
                                            const std::shared_ptr<platform::Material>& skinMaterial) {
    currentClothName_ = std::string(clothName);
    const ClothGroupContainer* group = ClothGroup();
    const SlotData* slot = group ? group->GetSlotData(clothName) : nullptr;
    if (!slot || slot->colorizationOptions.empty()) return;
    // The first option alone is used, and its colour is remembered even when there is no material
    // to tint.
    lastColor_ = slot->colorizationOptions.front().colorSet.mainColor;
    if (!skinMaterial) return;
    skinMaterial->SetColor(kEyeColorProperty, lastColor_);
    if (headSmr) headSmr->SetSharedMaterial(skinMaterial);
}

}  // namespace hw::people
