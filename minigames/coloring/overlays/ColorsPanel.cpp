/*
 * Shows a book's colours as tappable swatches and keeps them in step with the painting view. The
 * view's data event rebuilds the swatches, a tap sends the swatch's colour to the view, and the
 * view's colour-filled event marks or hides the swatches that match. `colorWidgets_` stays in the
 * book's colour order whatever the order on screen, and `current_` points into it, so it must be
 * dropped before widgets are destroyed.
 */
#include "minigames/coloring/overlays/ColorsPanel.h"

#include <algorithm>

#include "minigames/coloring/data/IColoringBookData.h"
#include "minigames/coloring/gameplay/ColoringBookView.h"
#include "minigames/coloring/services/SettingsService.h"
#include "minigames/coloring/tools/ColoringBookTools.h"
#include "minigames/shell/RandomOrder.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Audio.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/TextFormat.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace hw::minigames::coloring {

// --- one colour -----------------------------------------------------------------------------------------

void ColorWidget::Awake() {
    button_ = GetComponent<platform::Button>();
    if (button_) button_->onClick().AddListener([this] { OnClicked.Invoke(*this); });
    // The authored border colour is kept here, since selecting overwrites it and deselecting has
    // to bring it back.
    if (border) defaultBorderColor_ = border->color();
}

void ColorWidget::SetColor(platform::Color color) {
    color_ = color;
    if (graphics) graphics->SetColor(color);
}

void ColorWidget::SetText(const std::string& text) {
    if (label) label->SetText(text);
}

// Deselecting only restores the border; the bounce, sound and haptic object belong to selecting
// alone.
void ColorWidget::SetSelectedState(bool value) {
    if (border) border->SetColor(value ? selectedBorderColor : defaultBorderColor_);
    if (!value) return;
    if (_anim) _anim->Play("MG_Painter_ColorWidget_bounce", 0);
    if (_source && _clip) _source->PlayOneShot(_clip);
    if (_hapticBit) _hapticBit->SetActive(true);
}

void ColorWidget::ShowCompleteIcon() {
    if (_anim) _anim->Play("MG_Painter_ColorWidget_bounce", 0);
    // From here on the panel ignores taps on this widget and leaves it out of the hints, until
    // OnReset.
    isDone_ = true;
    if (completeIcon) completeIcon->SetActive(true);
}

void ColorWidget::PopWidget() {
    if (_anim) _anim->Play("MG_Painter_ColorWidget_pop", 0);
}

void ColorWidget::OnReset() {
    if (completeIcon) completeIcon->SetActive(false);
    // A widget kept for the next book is open and shown again, or that book could never be finished.
    isDone_ = false;
    gameObject().SetActive(true);
}

// --- the panel ------------------------------------------------------------------------------------------

void ColorsPanel::Awake() {
    MenuWidget::Awake();
    // Without a view there is nothing to listen to, so the panel hides itself and subscribes to no
    // event.
    if (!coloringBookView) {
        gameObject().SetActive(false);
        return;
    }
    colorWidgets_.clear();
    coloringBookView->OnDataSet.Add([this] { OnColoringBookDataSet(); });
    coloringBookView->OnColorFilled.Add([this](platform::Color c) { OnColorFilled(c); });
}

ColorWidget* ColorsPanel::AddNewColorWidget() {
    platform::GameObject* made = colorWidgetTemplate.Instantiate(colorWidgetsParent);
    ColorWidget* widget = made ? made->GetComponent<ColorWidget>() : nullptr;
    if (!widget) {
        // An instance without a ColorWidget is destroyed at once, so no stray object stays under
        // the parent.
        if (made) platform::GameObject::DestroyImmediate(made);
        return nullptr;
    }
    widget->OnClicked.Add([this](ColorWidget& w) { OnColorWidgetClicked(w); });
    return widget;
}

void ColorsPanel::OnColoringBookDataSet() {
    // This comes before the trimming below, which may destroy the selected widget and leave
    // `current_` dangling.
    if (current_) {
        current_->SetSelectedState(false);
        current_ = nullptr;
    }
    IColoringBookData* book = coloringBookView ? coloringBookView->ColoringBookData() : nullptr;
    std::vector<platform::Color> colors = book ? book->Colors() : std::vector<platform::Color>{};
    // Surplus widgets go from the front. With 8 widgets and 5 colours the first three are
    // destroyed, the other five move to indices 0 to 4, and the loop below recolours and renumbers
    // them.
    while (colorWidgets_.size() > colors.size()) {
        platform::GameObject::DestroyImmediate(&colorWidgets_.front()->gameObject());
        colorWidgets_.erase(colorWidgets_.begin());
    }
    for (std::size_t i = 0; i < colors.size(); ++i) {
        // The index is at most one step past the end, so the new widget lands exactly at `i`. If
        // the template yields none, the remaining colours get no widget and the shuffle is
        // skipped.
        if (i >= colorWidgets_.size()) {
            ColorWidget* widget = AddNewColorWidget();
            if (!widget) return;
            colorWidgets_.push_back(widget);
        }
        ColorWidget& widget = *colorWidgets_[i];
        widget.OnReset();
        widget.SetColor(colors[i]);
        // Numbers start at 1: the colour at index 0 reads "1".
        widget.SetText(platform::Format("{0}", static_cast<int>(i) + 1));
        widget.gameObject().SetName(
            platform::Format("Colour{0}", static_cast<int>(i) + 1));  // found by its number
    }
    if (SettingsService::GetSettingValue(SettingsOptions::ShuffleColors)) {
        // Only a copy is shuffled, so `colorWidgets_` still matches the book's colours by index.
        // Each widget is moved to the front in turn, so the last of `order` ends up first on
        // screen.
        std::vector<ColorWidget*> order = colorWidgets_;
        ShuffleByKeys(order);
        for (ColorWidget* widget : order) widget->transform().SetAsFirstSibling();
    }
}

void ColorsPanel::ClearViewColor() {
    if (coloringBookView) coloringBookView->SetFillColor(platform::Color::Clear());
}

void ColorsPanel::OnColorWidgetClicked(ColorWidget& widget) {
    // A finished colour cannot be picked, and a second tap on the current one does not replay its
    // bounce and sound.
    if (widget.IsDone() || &widget == current_) return;
    if (current_) current_->SetSelectedState(false);
    current_ = &widget;
    widget.SetSelectedState(true);
    if (coloringBookView) coloringBookView->SetFillColor(widget.Color());
}

void ColorsPanel::OnColorFilled(platform::Color color) {
    switch (colorFilledAction) {
        case OnColorFilledAction::Checkmark:
            for (ColorWidget* widget : colorWidgets_) {
                // Colours are matched with a tolerance of 0.01, not exactly. The loop does not
                // stop at the first match, so two swatches of the same colour are both marked.
                if (!ColoringBookTools::Compare(widget->Color(), color, 0.01f)) continue;
                widget->ShowCompleteIcon();
                // Takes the selection border off again; on a swatch that was not selected this
                // changes nothing to see.
                widget->SetSelectedState(false);
                ClearViewColor();
            }
            return;
        case OnColorFilledAction::Hide:
            for (ColorWidget* widget : colorWidgets_)
                if (ColoringBookTools::Compare(widget->Color(), color, 0.01f))
                    widget->gameObject().SetActive(false);
            // Unlike the checkmark case, the view's colour is cleared even when no swatch matched.
            ClearViewColor();
            return;
        case OnColorFilledAction::None:
            return;
    }
}

void ColorsPanel::HighlightHint() {
    std::vector<ColorWidget*> open;
    for (ColorWidget* widget : colorWidgets_)
        if (!widget->IsDone()) open.push_back(widget);
    // With every colour done there is no index to draw from, and the pick below would read past
    // the end.
    if (open.empty()) return;
    // The upper bound must be exclusive here: three open widgets allow the indices 0, 1 and 2.
    open[static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(open.size())))]->PopWidget();
}

}  // namespace hw::minigames::coloring
