#pragma once

#include <vector>

#include "minigames/coloring/menu/MenuOverlay.h"
#include "platform/engine/EngineEvent.h"
#include "platform/engine/Math.h"
#include "platform/engine/Template.h"

namespace hw::platform {
class Animator;
class AudioSource;
class Button;
class GameObject;
class Image;
class Text;
class Transform;
struct AudioClip;
}  // namespace hw::platform

namespace hw::minigames::coloring {

class ColoringBookView;

// One colour of the book to paint with: its swatch, number, selection border and done mark.
class ColorWidget final : public platform::Component {
  public:
    // Authored.
    platform::Image* graphics = nullptr;
    platform::Image* border = nullptr;
    platform::Color selectedBorderColor{1, 0.8f, 0.2f, 1};
    platform::Text* label = nullptr;
    platform::GameObject* completeIcon = nullptr;
    std::shared_ptr<const platform::AudioClip> _clip;
    platform::AudioSource* _source = nullptr;
    platform::GameObject* _hapticBit = nullptr;
    platform::Animator* _anim = nullptr;

    void SetColor(platform::Color color);
    void SetText(const std::string& text);
    void SetSelectedState(bool value);
    void ShowCompleteIcon();
    void PopWidget();
    // Ready for another book: not done, shown, without its done mark.
    void OnReset();

    platform::Color Color() const { return color_; }
    bool IsDone() const { return isDone_; }
    platform::Button* GetButton() const { return button_; }
    platform::EngineEvent<ColorWidget&> OnClicked;

  protected:
    void Awake() override;

  private:
    platform::Button* button_ = nullptr;
    platform::Color defaultBorderColor_;
    platform::Color color_;
    bool isDone_ = false;
};

// The colours of the book, numbered as the region labels are; the order on screen may be shuffled. A
// colour all of whose regions are filled is marked done and can no longer be picked.
class ColorsPanel final : public MenuWidget {
  public:
    enum class OnColorFilledAction { None = 0, Hide = 1, Checkmark = 2 };

    // Authored.
    platform::Template colorWidgetTemplate;
    ColoringBookView* coloringBookView = nullptr;
    platform::Transform* colorWidgetsParent = nullptr;
    OnColorFilledAction colorFilledAction = OnColorFilledAction::Checkmark;

    void OnColoringBookDataSet();
    ColorWidget* AddNewColorWidget();
    void OnColorFilled(platform::Color color);
    void OnColorWidgetClicked(ColorWidget& widget);
    // From the no-colour warning: a colour still open pops.
    void HighlightHint();

    const std::vector<ColorWidget*>& ColorWidgets() const { return colorWidgets_; }
    ColorWidget* Current() const { return current_; }

  protected:
    void Awake() override;

  private:
    void ClearViewColor();

    std::vector<ColorWidget*> colorWidgets_;
    ColorWidget* current_ = nullptr;
};

}  // namespace hw::minigames::coloring
