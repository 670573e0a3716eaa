#pragma once

#include <functional>
#include <vector>

#include "people/clothes/SlotData.h"
#include "platform/engine/EngineEvent.h"
#include "platform/engine/Math.h"
#include "platform/engine/WeakRef.h"
#include "ui/views/BaseView.h"

namespace hw::platform {
class Button;
class RectTransform;
class ScrollRect;
class Transform;
}  // namespace hw::platform

namespace hw::people {
class BasePersonCloth;
class PeopleCurrentClothContainer;
}  // namespace hw::people

namespace hw::hud {

class ColorView;
class PersonCustomizePreviewView;

// The colour panel of the clothes pages: one button per colour option of the piece on the preview, in a
// vertical scroll view. A pick, by a tap or by scrolling a button to the middle, recolours the piece at
// once and raises OnSelectColor; the wardrobe saves on it, the shop when it sells.
class ClothColorizationView : public ui::BaseView {
  public:
    // Authored.
    platform::RectTransform* buttonsRoot = nullptr;  // the scroll content, its top on the viewport's top
    platform::ScrollRect* colorsScrollRect = nullptr;
    platform::Button* closeButton = nullptr;
    platform::Button* randomSetClothButton = nullptr;         // the popup's: a random outfit closes the panel
    PersonCustomizePreviewView* personPreviewView = nullptr;  // turning the preview closes the panel
    // The column the buttons stand in, in option order, from the content's top; the first and the last
    // can be scrolled to the viewport's middle.
    float buttonSpacing = 130;
    // Builds one colour swatch under its parent; set by the popup's builder.
    std::function<ColorView&(platform::Transform& parent)> createColorButton;

    // Builds the buttons for the piece and applies its saved colour (else its current one, else the
    // first), announcing it; its swatch is marked two frames later, once the panel has its layout.
    void Initialize(people::BasePersonCloth* cloth, const std::vector<people::SlotColorization>& options,
                    int personId, const people::PeopleCurrentClothContainer* worn);
    platform::EngineEvent<>& OnSelectColor() { return onSelectColor_; }
    int SelectedIndex() const { return selected_; }
    const std::vector<ColorView*>& Buttons() const { return buttons_; }
    // The swatch carrying the check mark; none before the first mark.
    ColorView* MarkedButton() const { return marked_; }

    // The scroll view's change event: a button scrolled to the middle is picked.
    void ScrollValueChanged(platform::Vector2 position);
    void CloseButton_OnClick();

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void Pick(int index);
    float ViewportHeight() const;
    void Apply(int index);
    void SetupCheckMark(ColorView* colorView);
    ColorView* GetOrCreateColorButton();

    platform::WeakRef<people::BasePersonCloth> cloth_;
    std::vector<people::SlotColorization> options_;
    std::vector<ColorView*> buttons_;
    std::vector<ColorView*> poolButtons_;
    ColorView* marked_ = nullptr;
    int selected_ = -1;
    float verticalViewportCenter_ = 0;
    float lastVerticalScrollPosition_ = 0;
    bool ignoreScrollCallback_ = false;
    char glideTag_ = 0;  // tags the panel's own scroll animation
    platform::WeakRef<PersonCustomizePreviewView> rotateSource_;
    platform::EngineEvent<>::Id startRotateListener_ = 0;
    platform::EngineEvent<> onSelectColor_;
};

}  // namespace hw::hud
