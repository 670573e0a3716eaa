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
    // The set-up of a new person or the dressing of a household member.
    void SetSetupCustomizeView(bool enable) { isSetupScene_ = enable; }
    bool IsSetupScene() const { return isSetupScene_; }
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
    bool isSetupScene_ = false;
};

}  // namespace hw::hud
