#pragma once

#include <cstddef>
#include <string>

#include "people/types/GenderType.h"
#include "platform/engine/Component.h"

namespace hw::platform {
class GameObject;
class Image;
class Transform;
}  // namespace hw::platform

namespace hw::people {
class PersonModel;
}

namespace hw::hud {

// The person being customised, as a model of their own that every clothes page dresses. The model is
// shown as a figure of the popup: the skin and each worn piece's look (its colour once recoloured).
class PersonCustomizePreviewView : public platform::Component {
  public:
    // Authored.
    platform::Transform* personModelPoint = nullptr;
    // The figure's parts; any may be absent.
    platform::Image* figureHead = nullptr;
    platform::Image* figureHair = nullptr;
    platform::Image* figureHat = nullptr;
    platform::Image* figureTop = nullptr;
    platform::Image* figureBottom = nullptr;
    platform::Image* figureShoes = nullptr;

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

    // Brings the figure in line with the model.
    void RefreshFigure();

  protected:
    void LateUpdate() override;
    void OnDestroy() override { Stop(); }

  private:
    std::size_t FigureSignature() const;

    platform::GameObject* modelObject_ = nullptr;
    people::PersonModel* model_ = nullptr;
    people::GenderType gender_ = people::GenderType::Male;
    int personId_ = -1;
    bool isSetupScene_ = false;
    std::size_t figureSignature_ = 0;  // of what the figure shows; 0 before the first refresh
};

}  // namespace hw::hud
