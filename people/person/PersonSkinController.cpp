/*
 * Gives one model its skin tone by writing a colour or texture into its own material copy and
 * putting that copy on the skin and slice renderers.
 */
#include "people/person/PersonSkinController.h"

#include "platform/engine/Renderer.h"

namespace hw::people {

void PersonSkinController::Initialize() {
    platform::Material* shared = mainSkinRenderer ? mainSkinRenderer->sharedMaterial() : nullptr;
    // Writing to the shared material itself would recolour every renderer that uses it; without
    // one, a default material stands in.
    instanceSkinMaterial_ =
        shared ? std::make_shared<platform::Material>(*shared) : std::make_shared<platform::Material>();
}

void PersonSkinController::SetSkinColor(int skinColorIndex) {
    if (skinColorIndex < 0 || skinColorIndex >= static_cast<int>(skinColorsData.size())) return;
    // Made on first use; later calls recolour the same copy.
    if (!instanceSkinMaterial_) Initialize();
    const SkinColorData& entry = skinColorsData[static_cast<std::size_t>(skinColorIndex)];
    if (entry.useSkinTexture) {
        instanceSkinMaterial_->SetTexture(kTextureProperty, entry.skinTexture);
    } else {
        instanceSkinMaterial_->SetColor(kColorProperty, entry.skinColor);
    }
    for (platform::Renderer* slice : bodySliceRenderers) {
        if (slice) slice->SetMaterial(instanceSkinMaterial_);
    }
    if (mainSkinRenderer) mainSkinRenderer->SetMaterial(instanceSkinMaterial_);
}

}  // namespace hw::people
