#pragma once

#include <functional>
#include <string>
#include <vector>

#include "hud/customization/CustomizationContext.h"
#include "people/types/GenderType.h"
#include "ui/views/BaseView.h"

namespace hw::platform {
class Button;
class GameObject;
class Image;
class InputField;
}  // namespace hw::platform

namespace hw::hud {

class ColorView;

// The first page of a new person's set-up: the gender switch, the skin colours (and a random one) and the
// name, typed or drawn. It shows the person in the preview in the gender's starting clothes, saves those,
// and changes the person's main record in memory and the person in the house; the event that opened it
// stores the record and the name.
class PersonCustomizeSetupView : public ui::BaseView {
  public:
    // Authored.
    platform::Button* refreshNameButton = nullptr;
    platform::InputField* nameInputField = nullptr;
    platform::Button* genderToggleButton = nullptr;  // each press switches to the other gender
    platform::Image* genderIcon = nullptr;
    std::string maleSprite;
    std::string femaleSprite;
    std::vector<ColorView*> skinColorViews;  // index = skin index; the marked one is the person's
    platform::Button* randomSetClothButton = nullptr;

    // The popup's save button (the step to the next page), its panel and the preview.
    void SetContext(const CustomizationContext& context) { context_ = context; }
    // Prepares the page for the new person; onSave runs once, on the next press of the save button.
    void Initialize(int personId, std::function<void()> onSave);
    // The name to store: as typed (a random one when the field is empty), at most the name length.
    std::string GetPersonName();
    people::GenderType GenderType() const { return genderType_; }
    int PersonId() const { return personId_; }
    int SkinIndex() const { return currentSkinIndex_; }

  protected:
    void OnDestroy() override;

  private:
    void SetGender(people::GenderType genderType, int personId, int skinColorIndex);
    void SetupRandomName();
    void SetupSkinColor(int skinIndex);
    // On the person in the house and on the preview.
    void SetSkin(int skinIndex);
    void OnSaveClicked();
    // At once when immediately, else with the swatches' animation.
    void MarkSkinButton(int skinIndex, bool immediately);

    int personId_ = -1;
    people::GenderType genderType_ = people::GenderType::Female;
    int currentSkinIndex_ = 0;
    ColorView* markedSkin_ = nullptr;
    bool isInitialize_ = false;
    std::function<void()> onSaveAction_;
    CustomizationContext context_;
};

}  // namespace hw::hud
