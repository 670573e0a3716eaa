#pragma once

#include <memory>
#include <vector>

#include "people/person/SkinColorData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Material.h"

namespace hw::platform {
class Renderer;
}

namespace hw::people {

class PersonBodySlicesController;

// Colours the bare skin of one model. The model's own copy of the skin material is made once and shared
// by the skin and every body slice.
class PersonSkinController : public platform::Component {
  public:
    static constexpr const char* kColorProperty = "_Color";
    static constexpr const char* kTextureProperty = "_MainTex";

    // Authored.
    platform::Renderer* mainSkinRenderer = nullptr;
    PersonBodySlicesController* bodySlicesController = nullptr;
    // Renderers of the body slices that wear the skin; set by the body-slices controller.
    std::vector<platform::Renderer*> bodySliceRenderers;
    std::vector<SkinColorData> skinColorsData;  // indexed by the person's skinIndex

    // A new copy of the main skin renderer's shared material.
    void Initialize();
    // An index outside the list changes nothing.
    void SetSkinColor(int skinColorIndex);
    platform::Material* SkinMaterial() const { return instanceSkinMaterial_.get(); }
    const std::shared_ptr<platform::Material>& SkinMaterialInstance() const { return instanceSkinMaterial_; }

  private:
    std::shared_ptr<platform::Material> instanceSkinMaterial_;
};

}  // namespace hw::people
