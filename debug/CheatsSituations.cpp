/*
 * Fills a dropdown with the kinds of house event and asks houseActions to start the selected one
 * when the button is pressed. A Failed result blinks the button, and the colour saved in Awake is
 * what the blink is given to return to.
 */
#include "debug/CheatsSituations.h"

#include "debug/ButtonFlash.h"
#include "debug/IHouseActionsCheat.h"
#include "debug/ListenerGroup.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"

namespace hw::debug {

void CheatsSituations::Awake() {
    if (playButton) playButtonImage_ = playButton->gameObject().GetComponent<platform::Image>();
    // Read before any blink can start, otherwise a red frame could be saved as the original.
    if (playButtonImage_) originalButtonColor_ = playButtonImage_->color();
    PopulateDropdown();
    Listen<platform::Button>(disposables_, playButton, &platform::Button::onClick,
                             [this] { OnPlayButtonClicked(); });
}

void CheatsSituations::OnDestroy() {
    disposables_.Dispose();
    ButtonFlash::Stop(playButtonImage_);
}

void CheatsSituations::PopulateDropdown() {
    if (!selectSituationDropdown) return;
    // The kinds in value order, so the selected index is the kind's value.
    selectSituationDropdown->ClearOptions();
    selectSituationDropdown->AddOptions(std::vector<std::string>{"Situation", "Needs", "Ghost", "CutScene"});
}

void CheatsSituations::OnPlayButtonClicked() {
    const int index = selectSituationDropdown ? selectSituationDropdown->value() : 0;
    // Index 2, shown as "Ghost", becomes the kind with value 2, so reordering the labels changes
    // what is played.
    const auto type = static_cast<life::InteractiveType>(index);
    const CheatActionResult result =
        houseActions ? houseActions->ForcePlayAction(type) : CheatActionResult::Failed;
    // Ends a blink left from an earlier press before a new one may start.
    ButtonFlash::Stop(playButtonImage_);
    if (result == CheatActionResult::Failed)
        ButtonFlash::Red(playButtonImage_, originalButtonColor_, 0.1f, 4);
}

}  // namespace hw::debug
