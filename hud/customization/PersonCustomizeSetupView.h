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
class RectTransform;
class ScrollRect;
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
    // The row the skin swatches stand in (its content holds them); the swatch scrolled to the middle is
    // the one chosen.
    platform::ScrollRect* skinColorsScrollRect = nullptr;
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

    static constexpr float kStartScrollDelay = 0.5f;
    static constexpr float kStartScrollPosition = 0.45f;

    // The strip's change event: the swatch nearest the middle becomes the skin.
    void ScrollValueChanged();

    // Either way the preview's camera goes back to the whole person.
    void Show(bool immediately = false, Callback callback = nullptr) override;
    void Hide(bool immediately = false, Callback callback = nullptr) override;

  protected:
    void OnDestroy() override;

  private:
    void SetGender(people::GenderType genderType, int personId, int skinColorIndex);
    void SetupRandomName();
    // Marks the swatch and takes its skin: at once with instantSet, else (after click feedback) once the
    // strip has glided there when scrollToSkinColor.
    void SetupSkinColor(int skinIndex, bool scrollToSkinColor, bool instantSet);
    // On the person in the house and on the preview.
    void SetSkin(int skinIndex);
    void OnSaveClicked();
    void MarkSkinButtonAtOnce(int skinIndex);

    int personId_ = -1;
    people::GenderType genderType_ = people::GenderType::Female;
    int currentSkinIndex_ = 0;
    ColorView* markedSkin_ = nullptr;
    float lastHorizontalScrollPosition_ = 0;
    bool ignoreScrollValueChanged_ = false;
    char glideTag_ = 0;  // tags the strip's own scroll animation
    bool isInitialize_ = false;
    std::function<void()> onSaveAction_;
    CustomizationContext context_;
};

}  // namespace hw::hud
