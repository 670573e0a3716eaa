/*
 * Recolours a worn piece by choosing its shared material and filling a property block, which the
 * subclass hands to its renderer. The block is kept between calls, so values set by one option
 * stay until another overwrites them or a Material option replaces the block.
 */
#include "people/clothes/BasePersonCloth.h"

#include "people/clothes/SlotData.h"
#include "platform/engine/Renderer.h"
#include "platform/runtime/Log.h"

namespace hw::people {

void BasePersonCloth::Colorize(const SlotColorization& colorization, int colorizeIndex) {
    platform::Renderer* renderer = BaseRenderer();
    if (!renderer) {
        platform::Log::Warning("BaseRenderer is null reference");
        return;
    }
    // Remembered before the first material change; afterwards the renderer would report the
    // applied material, and the Texture and Color options could not return to the original.
    if (!defaultMaterial) {
        const std::vector<std::shared_ptr<platform::Material>> shared = renderer->sharedMaterials();
        if (!shared.empty()) defaultMaterial = shared.front();
    }
    ColorizeIndex = colorizeIndex;
    if (!propertyBlock_) propertyBlock_ = std::make_unique<platform::MaterialPropertyBlock>();
    const platform::Color white{1, 1, 1, 1};
    switch (colorization.colorizationType) {
        case ColorizationType::Material:
            // A fresh block drops the colours and texture of earlier options, which would
            // otherwise override the new material's own.
            propertyBlock_ = std::make_unique<platform::MaterialPropertyBlock>();
            // An empty name gives null, so SetMaterial logs an error and the current material
            // stays.
            SetMaterial(colorization.material.empty()
                            ? nullptr
                            : std::make_shared<platform::Material>("Standard", colorization.material));
            break;
        case ColorizationType::Texture:
            SetMaterial(defaultMaterial);
            propertyBlock_->SetTexture(kTextureProperty, colorization.texture);
            // White replaces the tints an earlier Color option left in the block.
            propertyBlock_->SetColor(kColorProperty, white);
            propertyBlock_->SetColor(kSecondColorProperty, white);
            propertyBlock_->SetColor(kThirdColorProperty, white);
            break;
        case ColorizationType::Color:
            SetMaterial(defaultMaterial);
            propertyBlock_->SetColor(kColorProperty, colorization.colorSet.mainColor);
            propertyBlock_->SetColor(kSecondColorProperty, colorization.colorSet.secondColor);
            propertyBlock_->SetColor(kThirdColorProperty, colorization.colorSet.thirdColor);
            break;
    }
    ApplyPropertyBlock(*propertyBlock_);
}

void BasePersonCloth::SetMaterial(const std::shared_ptr<platform::Material>& material) {
    platform::Renderer* renderer = BaseRenderer();
    if (!material || !renderer) {
        platform::Log::Error("Material or renderer is not set!");
        return;
    }
    renderer->SetSharedMaterial(material);
}

}  // namespace hw::people
