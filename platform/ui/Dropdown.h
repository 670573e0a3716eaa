#pragma once

#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace hw::platform {

class Image;
class Text;

// A choice among options; the caption shows the chosen one. A click opens the list (state only: the
// front end picks an option by setting the value).
class Dropdown : public Selectable, public IPointerClickHandler {
  public:
    struct OptionData {
        std::string text;
        std::string image;  // sprite key
        Color color = Color::White();
    };

    const std::vector<OptionData>& options() const { return options_; }
    void SetOptions(std::vector<OptionData> options);
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<OptionData>& options);
    void ClearOptions();

    int value() const { return value_; }
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    UiEvent<int>& onValueChanged() { return onValueChanged_; }

    Text* captionText() const { return captionText_; }
    void SetCaptionText(Text* text) { captionText_ = text; }
    Image* captionImage() const { return captionImage_; }
    void SetCaptionImage(Image* image) { captionImage_ = image; }
    // Shows the current option in the caption.
    void RefreshShownValue();

    bool IsExpanded() const { return expanded_; }
    void Show();
    void Hide() { expanded_ = false; }

    void OnPointerClick(PointerEventData& eventData) override;

  private:
    int ClampIndex(int index) const;
    std::vector<OptionData> options_;
    int value_ = 0;
    bool expanded_ = false;
    Text* captionText_ = nullptr;
    Image* captionImage_ = nullptr;
    UiEvent<int> onValueChanged_;
};

}  // namespace hw::platform
