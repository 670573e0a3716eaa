#include "hud/customization/PersonCustomizePreviewView.h"

#include "people/clothes/PersonClothController.h"
#include "people/person/PersonModel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TemplateRegistry.h"
#include "platform/engine/Transform.h"

namespace hw::hud {

void PersonCustomizePreviewView::Activate(const std::string& personModelPrefab, people::GenderType genderType,
                                          int personId) {
    gender_ = genderType;
    personId_ = personId;
    Stop();
    platform::Transform* point = personModelPoint ? personModelPoint : &transform();
    modelObject_ = platform::TemplateRegistry::Global().Instantiate(personModelPrefab, point);
    model_ = modelObject_ ? modelObject_->GetComponentInChildren<people::PersonModel>(true) : nullptr;
    if (!model_) return;
    if (people::PersonClothController* clothes = model_->ClothController()) {
        clothes->Initialize();
        clothes->AlwaysUpdateSkinnedMesh();
        clothes->SetLayer(point->gameObject().layer());
    }
    model_->CreateAnimationPlayer();
}

void PersonCustomizePreviewView::Stop() {
    if (modelObject_) platform::GameObject::Destroy(modelObject_);
    modelObject_ = nullptr;
    model_ = nullptr;
}

}  // namespace hw::hud
