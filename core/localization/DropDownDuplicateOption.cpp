/*
 * Mirrors a dropdown's shown option onto a separate label and icon. Awake subscribes to the
 * controller's event, Start makes a first copy, and each later event repeats it by reading the
 * dropdown afresh.
 */
#include "core/localization/DropDownDuplicateOption.h"

#include "core/localization/LanguageDropdownController.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace hw::core {

void DropDownDuplicateOption::Awake() {
    if (!dropdown) return;
    // Held weakly for OnDestroy; with no controller it stays empty and nothing is removed there.
    subscribed_ = dropdown;
    listener_ = dropdown->OnUpdateDuplicates.Add([this](int index) { UpdateDuplicated(index); });
}

void DropDownDuplicateOption::OnDestroy() {
    // The controller may go first (it lives on another object): it took its listeners with it.
    if (LanguageDropdownController* controller = subscribed_.Get())
        controller->OnUpdateDuplicates.Remove(listener_);
    subscribed_.Reset();
}

void DropDownDuplicateOption::UpdateDuplicated(int index) {
    (void)index;
    if (!dropdownTmp) return;
    const auto& options = dropdownTmp->options();
    const int current = dropdownTmp->value();
    // An empty list has no valid value, so the label and icon keep what they show.
    if (current < 0 || current >= static_cast<int>(options.size())) return;
    const platform::Dropdown::OptionData& shown = options[static_cast<std::size_t>(current)];
    if (option) option->SetText(shown.text);
    if (iconImage) iconImage->SetSprite(shown.image);
}

}  // namespace hw::core
