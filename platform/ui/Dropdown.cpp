/*
 * Keeps a list of options, the index of the chosen one and a caption that mirrors it. Changes to
 * the list or the index end in RefreshShownValue, which indexes options_ directly, so value_ has
 * to be in range by then. Only SetValue runs the listeners.
 */
#include "platform/ui/Dropdown.h"

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace hw::platform {

int Dropdown::ClampIndex(int index) const {
    if (options_.empty()) return 0;
    return Mathf::Clamp(index, 0, static_cast<int>(options_.size()) - 1);
}

void Dropdown::SetOptions(std::vector<OptionData> options) {
    options_ = std::move(options);
    // A shorter list pulls the index back: 4 with three new options becomes 2, without
    // onValueChanged running.
    value_ = ClampIndex(value_);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const auto& t : texts) options_.push_back({t, {}, Color::White()});
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& options) {
    options_.insert(options_.end(), options.begin(), options.end());
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options_.clear();
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::SetValue(int index) {
    // Clamped before the comparison, so asking for 9 when the last of three options is chosen
    // gives 2 and notifies no one.
    index = ClampIndex(index);
    if (index == value_) return;
    SetValueWithoutNotify(index);
    onValueChanged_.Invoke(index);
}

void Dropdown::SetValueWithoutNotify(int index) {
    value_ = ClampIndex(index);
    expanded_ = false;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    const OptionData* shown = options_.empty() ? nullptr : &options_[static_cast<std::size_t>(value_)];
    if (captionText_) captionText_->SetText(shown ? shown->text : std::string());
    if (captionImage_) {
        captionImage_->SetSprite(shown ? shown->image : std::string());
        // Without an option or a sprite key the image is disabled.
        captionImage_->SetEnabled(shown && !shown->image.empty());
    }
}

void Dropdown::Show() {
    if (isActiveAndEnabled() && IsInteractable()) expanded_ = true;
}

void Dropdown::OnPointerClick(PointerEventData&) {
    if (expanded_) {
        Hide();
    } else {
        Show();
    }
}

}  // namespace hw::platform
