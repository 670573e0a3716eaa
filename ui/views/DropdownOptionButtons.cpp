/*
 * Builds a centred row of buttons from a dropdown's options and keeps the sprite of the chosen one
 * current. A tap only sets the dropdown's value; the marking comes back through its value-changed
 * event, so a value set elsewhere is marked as well. Refresh has to run before anything shows, and
 * OnDestroy takes the listener off again.
 */
#include "ui/views/DropdownOptionButtons.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/views/UiBuilders.h"

namespace hw::ui {

void DropdownOptionButtons::Refresh() {
    if (dropdown == nullptr || container == nullptr) return;
    // The same options keep their buttons (the tapped one may be running its click).
    if (buttons_.size() == dropdown->options().size()) {
        MarkSelected();
        return;
    }
    for (auto& ref : buttons_)
        if (platform::Button* b = ref.Get()) platform::GameObject::Destroy(&b->gameObject());
    buttons_.clear();
    const auto& options = dropdown->options();
    // Centre of the first button, with a gap of 20 between buttons. Three options of width 220
    // start at -(3 - 1) * 240 / 2 = -240, which puts the centres at -240, 0 and 240.
    const float start = -(static_cast<float>(options.size()) - 1) * (buttonWidth + 20) / 2;
    for (std::size_t i = 0; i < options.size(); ++i) {
        const std::string name = i < names.size() && !names[i].empty() ? names[i] : options[i].text;
        platform::RectTransform& node =
            UiBuilders::Node(name, *container, {start + static_cast<float>(i) * (buttonWidth + 20), 0},
                             {buttonWidth, buttonHeight});
        platform::Button& button = UiBuilders::AddButton(node, buttonSprite);
        UiBuilders::AddText(UiBuilders::Node("Label", node, {0, 0}, {buttonWidth - 20, buttonHeight - 10}),
                            40)
            .SetText(options[i].text);
        // Held weakly, so a tap after the dropdown is destroyed does nothing.
        platform::WeakRef<platform::Dropdown> target(dropdown);
        const int index = static_cast<int>(i);
        button.onClick().AddListener([target, index] {
            if (platform::Dropdown* d = target.Get()) d->SetValue(index);
        });
        buttons_.emplace_back(&button);
    }
    // A rebuild for the same dropdown must not add a second listener, so one is added only while
    // none is held.
    if (listened_.Get() == nullptr) {
        listened_ = dropdown;
        listener_ = dropdown->onValueChanged().AddListener([this](int) { MarkSelected(); });
    }
    MarkSelected();
}

void DropdownOptionButtons::MarkSelected() {
    // Without a dropdown, -1 matches no index and each button gets the plain sprite.
    const int selected = dropdown ? dropdown->value() : -1;
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        platform::Button* button = buttons_[i].Get();
        if (button == nullptr) continue;
        if (auto* image = button->gameObject().GetComponent<platform::Image>())
            image->SetSprite(static_cast<int>(i) == selected ? selectedSprite : buttonSprite);
    }
}

void DropdownOptionButtons::OnDestroy() {
    // The listener captures this component by raw pointer, so it must be gone before the component
    // is.
    if (platform::Dropdown* d = listened_.Get()) d->onValueChanged().RemoveListener(listener_);
    listened_ = nullptr;
}

}  // namespace hw::ui
