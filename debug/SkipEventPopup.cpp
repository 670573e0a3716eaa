/*
 * Shows a question with a button for each answer and reports the index of the one pressed.
 * Activate stores the callback and wires the buttons; Answer hides the popup and then calls it.
 */
#include "debug/SkipEventPopup.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace hw::debug {

void SkipEventPopup::Activate(const std::string& mainText, const std::vector<std::string>& answers,
                              std::function<void(int)> callback) {
    callback_ = std::move(callback);
    gameObject().SetActive(true);
    if (mainLabel) mainLabel->SetText(mainText);
    for (platform::Button* button : answerButtons) {
        if (!button) continue;
        button->gameObject().SetActive(false);
        // The same buttons serve each showing; without this, listeners from an earlier one would
        // fire as well.
        button->onClick().RemoveAllListeners();
    }
    // Answers beyond the buttons there are stay unshown.
    for (std::size_t i = 0; i < answers.size() && i < answerButtons.size(); ++i) {
        platform::Button* button = answerButtons[i];
        if (!button) continue;
        if (auto* label = button->gameObject().GetComponentInChildren<platform::Text>(true))
            label->SetText(answers[i]);
        button->gameObject().SetActive(true);
        // Answers and buttons share the index, so a null button in slot 1 drops answer 1 while
        // answer 2 still reports 2.
        button->onClick().AddListener([this, i] { Answer(static_cast<int>(i)); });
    }
    if (backCloseButton) {
        backCloseButton->onClick().RemoveAllListeners();
        // Closing reports 0, the same as the first answer.
        backCloseButton->onClick().AddListener([this] { Answer(0); });
    }
}

void SkipEventPopup::Answer(int index) {
    // Hidden before the callback runs; hiding afterwards would also close a popup the callback had
    // just shown again.
    gameObject().SetActive(false);
    // The callback may show the popup again with a new one.
    auto callback = callback_;
    if (callback) callback(index);
}

}  // namespace hw::debug
