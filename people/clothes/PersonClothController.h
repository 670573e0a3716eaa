#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "people/clothes/BasePersonCloth.h"
#include "people/clothes/ClothEnums.h"
#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"

namespace hw::platform {
class Transform;
}

namespace hw::people {

class EyesColorizationController;
class PersonBodySlicesController;
class PersonSkinController;
struct ClothPrefab;

// Puts pieces on a person model and takes them off, by cloth name or slot; hides pieces for the length of
// an animation. Pieces are built from the catalogue's templates under clothRoot.
class PersonClothController : public platform::Component {
  public:
    // Authored.
    platform::Transform* clothRoot = nullptr;
    std::vector<platform::Transform*> bones;  // the model's bones, by object name
    EyesColorizationController* eyesColorizationController = nullptr;
    PersonBodySlicesController* bodySlicesController = nullptr;
    PersonSkinController* skinController = nullptr;

    // Runs once before anything else.
    void Initialize();
    // The worn piece; nullptr for an eye colour and for a name without a template.
    BasePersonCloth* AddCloth(std::string_view clothName);
    void RemoveCloth(std::string_view clothName);
    void RemoveClothByType(ClothSlotType clothType);
    BasePersonCloth* GetCloth(std::string_view clothName) const;
    // A worn piece of that name, or the current eye colour.
    bool HasCloth(std::string_view clothName) const;
    void HideActiveClothing(const std::vector<ClothSlotType>& slotsToHide);
    void ShowActiveClothing();
    void SetLayer(int layer);
    void AlwaysUpdateSkinnedMesh();

    // The worn pieces in wearing order.
    const std::vector<BasePersonCloth*>& ActiveClothes() const { return activeClothes_; }
    EyesColorizationController* EyesColorization() const { return eyesColorizationController; }
    PersonBodySlicesController* BodySlices() const { return bodySlicesController; }
    PersonSkinController* SkinController() const { return skinController; }

  private:
    BasePersonCloth& Instantiate(const ClothPrefab& prefab);
    void TakeOff(std::size_t index);
    const ClothBoneMap& BoneMap();
    // Drops pieces destroyed from outside.
    void DropDestroyed();

    std::vector<BasePersonCloth*> activeClothes_;
    std::vector<platform::WeakRef<BasePersonCloth>> activeLife_;  // parallel to activeClothes_
    int layer_ = 0;
    std::vector<ClothSlotType> hiddenSlotTypes_;
    ClothBoneMap boneMap_;
    bool boneMapBuilt_ = false;
};

}  // namespace hw::people
