/*
 * Greets the family with a header and a text picked by house index, plays a sound and opens the
 * popup. The close buttons are off from Awake, go on when a show ends and go off again as a hide
 * begins, so presses count only while the popup is fully open. When a text list or the name is
 * empty, Show instead opens the popup immediately and hides it from a timer, handing the caller's
 * callback to that hide.
 */
#include "hud/StartNewGamePopup.h"

#include <string>

#include "core/audio/SoundContainer.h"
#include "core/audio/SoundsManager.h"
#include "core/feedback/UIButtonManager.h"
#include "core/house/HouseIndexContainer.h"
#include "people/records/AllPeopleDataContainer.h"
#include "people/records/AllPersonData.h"
#include "people/records/PersonDataContainer.h"
#include "people/records/PersonMainData.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Observables.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace hw::hud {

namespace {

// Takes the first id the container lists. A gap anywhere on the way (no container, no ids, no
// record, no main data) gives an empty name, which Show treats as nobody to welcome.
std::string FirstPersonName(const people::AllPeopleDataContainer* people) {
    if (people == nullptr) return {};
    const std::vector<int> ids = people->GetAllPeopleIds();
    if (ids.empty()) return {};
    auto container = people->GetPersonDataContainer(ids.front());
    const auto& data = container ? container->AllPersonData() : nullptr;
    return data && data->personMainData ? data->personMainData->name : std::string();
}

}  // namespace

void StartNewGamePopup::Construct(std::shared_ptr<people::AllPeopleDataContainer> people,
                                  std::shared_ptr<core::UIButtonManager> buttons) {
    people_ = std::move(people);
    buttons_ = std::move(buttons);
}

void StartNewGamePopup::Awake() {
    BasePopup::Awake();
    // The click listeners are not removed by this class, so they hold the popup weakly.
    platform::WeakRef<StartNewGamePopup> self(this);
    for (platform::Button* button : closeButtons) {
        if (button == nullptr) continue;
        button->onClick().AddListener([self] {
            StartNewGamePopup* popup = self.Get();
            if (popup == nullptr) return;
            if (popup->buttons_) popup->buttons_->OnClick(static_cast<platform::Transform*>(nullptr));
            popup->Hide();
        });
        button->SetInteractable(false);
    }
}

void StartNewGamePopup::SetCloseButtonsInteractable(bool interactable) {
    for (platform::Button* button : closeButtons)
        if (button) button->SetInteractable(interactable);
}

void StartNewGamePopup::Show(bool immediately, Callback callback) {
    const int house = core::HouseIndexContainer::Instance().HouseIndex();
    const std::string name = FirstPersonName(people_.get());
    // Empty lists must be turned away here: pick below divides by the list's size.
    if (localizedHeaders.empty() || localizedDescriptions.empty() || name.empty()) {
        platform::Log::Error("[StartNewGamePopup] Nothing to welcome in house " + std::to_string(house) +
                             ": " +
                             (name.empty() ? "no one is in the family" : "no header or text for the houses") +
                             "; the popup closes");
        // Opened and closed on the next frame, once the popup stack holds it, so whoever waits for its
        // close goes on.
        BasePopup::Show(true);
        platform::WeakRef<StartNewGamePopup> self(this);
        // Kept in closing_, so destroying the popup before the timer fires cancels the hide, and
        // the callback with it.
        closing_ = platform::Observables::Timer(0, true).Subscribe([self, callback = std::move(callback)] {
            if (StartNewGamePopup* popup = self.Get()) popup->Hide(true, callback);
        });
        return;
    }
    const auto pick =
        [house](const std::vector<platform::LocalizedString>& list) -> const platform::LocalizedString& {
        // Wraps round when there are more houses than texts: with 3 texts, house 4 takes index 1.
        // Headers and descriptions wrap separately, each by its own length.
        return list[static_cast<std::size_t>(house) % list.size()];
    };
    if (label) label->SetText(pick(localizedDescriptions).GetLocalizedString({name}));
    if (headerLabel)
        headerLabel->SetText(pick(localizedHeaders).GetLocalizedString(std::vector<platform::SmartValue>{}));
    if (core::SoundsManager* sounds = core::SoundsManager::Instance())
        (void)sounds->PlaySound(core::SoundContainer::Instance().SpawnConfetti);
    platform::WeakRef<StartNewGamePopup> self(this);
    // The buttons go on before the caller's callback runs, and the callback runs even if the popup
    // is gone.
    BasePopup::Show(immediately, [self, callback = std::move(callback)] {
        if (StartNewGamePopup* popup = self.Get()) popup->SetCloseButtonsInteractable(true);
        if (callback) callback();
    });
}

void StartNewGamePopup::Hide(bool immediately, Callback callback) {
    // Comes first, so a second tap can't ask for another hide while this one plays.
    SetCloseButtonsInteractable(false);
    BasePopup::Hide(immediately, std::move(callback));
}

}  // namespace hw::hud
