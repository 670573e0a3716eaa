#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Material.h"
#include "platform/engine/Math.h"

namespace hw::platform {
class SkinnedMeshRenderer;
}

namespace hw::people {

struct ClothGroupContainer;

// The eye colour: not a piece but the third colour of the person's skin material.
class EyesColorizationController : public platform::Component {
  public:
    static constexpr const char* kEyeColorProperty = "_ThirdColor";

    // Authored.
    platform::SkinnedMeshRenderer* headSmr = nullptr;

    // The eyes of every person come from the women's eye group, whatever the gender.
    bool IsEyes(std::string_view clothName);
    // The name is kept in any case; the colour changes only for a listed eye colour with an option.
    void AttachEyes(std::string_view clothName, const std::shared_ptr<platform::Material>& skinMaterial);
    const std::string& CurrentClothName() const { return currentClothName_; }
    const ClothGroupContainer* ClothGroup();

  private:
    std::string currentClothName_ = "Eyes1";
    platform::Color lastColor_{1, 1, 1, 1};
    const ClothGroupContainer* group_ = nullptr;
    bool groupLooked_ = false;
};

}  // namespace hw::people
