#pragma once

#include <string>

#include "people/types/GenderType.h"
#include "platform/engine/Component.h"

namespace hw::platform {
class GameObject;
class Transform;
}  // namespace hw::platform

namespace hw::people {
class PersonModel;
}

namespace hw::hud {

// The person being customised, as a model of their own that every clothes page dresses.
class PersonCustomizePreviewView : public platform::Component {
  public:
    // Authored.
    platform::Transform* personModelPoint = nullptr;

    // Replaces the model with a new one of the template, its clothes ready.
    void Activate(const std::string& personModelPrefab, people::GenderType genderType, int personId);
    void PlayLookAnimation() {}
    // Destroys the model (the popup has closed).
    void Stop();

    people::PersonModel* PersonModel() const { return model_; }
    people::GenderType GenderType() const { return gender_; }
    int PersonId() const { return personId_; }

  protected:
    void OnDestroy() override { Stop(); }

  private:
    platform::GameObject* modelObject_ = nullptr;
    people::PersonModel* model_ = nullptr;
    people::GenderType gender_ = people::GenderType::Male;
    int personId_ = -1;
};

}  // namespace hw::hud
