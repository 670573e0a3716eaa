#pragma once

#include <map>
#include <string>
#include <vector>

#include "people/person/BasePersonController.h"
#include "people/person/HandObjectType.h"
#include "people/person/HumanBodyBones.h"
#include "platform/engine/EngineEvent.h"

namespace hw::platform {
class GameObject;
class Transform;
}  // namespace hw::platform

namespace hw::people {

class PersonModel;

// Owns the person's model instance: swaps it, dresses it, colours its skin, hangs hand objects on its
// bones and keeps the outline state across swaps.
class PersonModelController : public BasePersonController {
  public:
    // Authored.
    platform::Transform* modelRoot = nullptr;
    // Survives model swaps: parked under modelRoot while the old model goes.
    platform::Transform* refillObjectsRoot = nullptr;
    std::vector<platform::Transform*> refillObjectsPoints;

    void Initialize(Person& person, int id) override;

    // Replaces the model with an instance of the template (a template key).
    void SetModel(const std::string& modelPrefab, int skinIndex);
    // Re-dresses the model from the saved clothes and refreshes the outline.
    void RefreshClothes();
    void SetHandObjects(const std::vector<HandObjectType>& types);
    void RemoveHandObjects();
    // Cached per bone for the current model; nullptr for a bone the model lacks.
    platform::Transform* GetBoneTransform(HumanBodyBones bone);

    PersonModel* Model() const { return model_; }
    const std::string& ModelPrefab() const { return modelPrefab_; }
    platform::Transform* ModelRoot() const { return modelRoot; }
    const std::vector<platform::GameObject*>& HandObjects() const { return handObjects_; }
    platform::EngineEvent<PersonModel*>& OnModelChanged() { return onModelChanged_; }

  private:
    // The person's id as the household knows it; -1 outside the house.
    int HouseholdId() const;
    // The cached portrait goes, and the HUD button draws the person again when it shows them.
    void DropPortrait();

    PersonModel* model_ = nullptr;
    platform::GameObject* modelObject_ = nullptr;
    std::string modelPrefab_;
    platform::EngineEvent<PersonModel*> onModelChanged_;
    std::map<HumanBodyBones, platform::Transform*> typesToRoot_;
    std::vector<platform::GameObject*> handObjects_;
    std::vector<platform::GameObject*> refillObjects_;
};

}  // namespace hw::people
