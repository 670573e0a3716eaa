/*
 * Lets the player accept, reroll or type a person's name and keeps the sanitised result for
 * whoever asked. AskName prepares the gender and a suggestion, subscribes to the close and shows
 * the popup; Confirm stores the name and hides it, and the close handler then passes the stored
 * name on. Initialize has to run before Show, because Show checks that names exist for the current
 * gender. A question gets its answer on any close, confirmed or not.
 */
#include "hud/SelectNamePopup.h"

#include <utility>

#include "core/audio/SoundsManager.h"
#include "core/feedback/HapticManager.h"
#include "core/utils/NicknameSanitizer.h"
#include "hud/PopupClickFeedback.h"
#include "people/household/PeopleNamesContainer.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Observables.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "ui/popups/PopupManager.h"

namespace hw::hud {

void SelectNamePopup::Construct(std::shared_ptr<people::PeopleNamesContainer> names,
                                std::shared_ptr<core::SoundsManager> sounds,
                                std::shared_ptr<core::HapticManager> haptics) {
    names_ = std::move(names);
    sounds_ = std::move(sounds);
    haptics_ = std::move(haptics);
}

void SelectNamePopup::Awake() {
    BasePopup::Awake();
    Publish(this);
    platform::WeakRef<SelectNamePopup> self(this);
    if (refreshNameButton)
        refreshNameButton->onClick().AddListener([self] {
            if (SelectNamePopup* popup = self.Get()) popup->Refresh();
        });
    if (confirmButton)
        confirmButton->onClick().AddListener([self] {
            if (SelectNamePopup* popup = self.Get()) popup->Confirm();
        });
}

void SelectNamePopup::OnDestroy() {
    closing_.Dispose();
    Withdraw(this);
}

void SelectNamePopup::AskName(people::GenderType genderType,
                              std::function<void(const std::string& name)> onClosed) {
    // A question still open is answered first with what it holds.
    if (std::function<void(const std::string&)> open = std::exchange(onAnswered_, nullptr)) {
        // The old close handler goes first, so that it cannot fire on the next close and answer
        // the new question. Without a confirmation, the stored name is whatever an earlier one
        // left, or empty.
        UnsubscribeOnClose(answeredId_);
        open(inputName_);
    }
    Initialize(genderType);
    onAnswered_ = std::move(onClosed);
    platform::WeakRef<SelectNamePopup> self(this);
    // Subscribed before the popup is shown, so a popup that closes itself for lack of names still
    // answers. The handler removes itself and empties onAnswered_ before calling out, so each
    // question is answered once and the answer may itself call AskName.
    answeredId_ = SubscribeOnClose([self] {
        SelectNamePopup* popup = self.Get();
        if (!popup) return;
        popup->UnsubscribeOnClose(popup->answeredId_);
        if (std::function<void(const std::string&)> answer = std::exchange(popup->onAnswered_, nullptr))
            answer(popup->inputName_);
    });
    if (ui::PopupManager* popups = ui::PopupManager::Instance())
        popups->ShowPopup(this);
    else
        Show();
}

void SelectNamePopup::Initialize(people::GenderType genderType) {
    currentGenderType_ = genderType;
    if (nameInputField) nameInputField->SetText(RandomName());
}

void SelectNamePopup::Show(bool immediately, Callback callback) {
    // The name drawn here is only a test that one can be made; the field keeps the text Initialize
    // gave it.
    if (!RandomName().empty()) {
        BasePopup::Show(immediately, std::move(callback));
        return;
    }
    platform::Log::Error("[SelectNamePopup] No names to offer for gender " +
                         std::to_string(static_cast<int>(currentGenderType_)) + "; the popup closes");
    // Opened and closed on the next frame, once the popup stack holds it, so its caller goes on.
    BasePopup::Show(true);
    platform::WeakRef<SelectNamePopup> self(this);
    // The callback goes to Hide instead of Show on this path. The subscription is kept in closing_
    // so that OnDestroy can cancel a close still waiting for its frame.
    closing_ = platform::Observables::Timer(0, true).Subscribe(
        [self, callback = std::move(callback)](platform::Unit) {
            if (SelectNamePopup* popup = self.Get()) popup->Hide(true, callback);
        });
}

std::string SelectNamePopup::RandomName() const {
    if (!names_) return {};
    const std::string first = names_->GetRandomName(currentGenderType_);
    const std::string surname = names_->GetRandomSurname();
    // Half a name is never offered: a first name without a surname gives "", not the first name
    // and a trailing space.
    if (first.empty() || surname.empty()) return {};
    return first + " " + surname;
}

void SelectNamePopup::Feedback() const {
    PlayPopupClickFeedback(sounds_.get(), haptics_.get());
}

void SelectNamePopup::Refresh() {
    Feedback();
    if (nameInputField) nameInputField->SetText(RandomName());
}

void SelectNamePopup::Confirm() {
    Feedback();
    std::string name = nameInputField ? nameInputField->text() : std::string();
    // A cleared field falls back to a new random name, which is also written to the field so the
    // player sees what was taken.
    if (name.empty()) {
        name = RandomName();
        if (nameInputField) nameInputField->SetText(name);
    }
    // Stored before Hide, because the close handlers read it. Only the stored copy is sanitised;
    // the field keeps the text as typed.
    inputName_ = core::NicknameSanitizer::Sanitize(name);
    Hide();
}

}  // namespace hw::hud
