/*
 * Fills a panel with milestone counts and shows or hides it by switching its game object. Awake
 * wires two ways to close: the background hides the panel at once, while the close button goes
 * through Hide and the shared button feedback.
 */
#include "progression/trophy_road/MilestoneExtraInfoPopup.h"

#include "core/feedback/UIButtonManager.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/views/ListenClick.h"

namespace hw::progression {

void MilestoneExtraInfoPopup::Awake() {
    listeners_.Add(ui::ListenClick(backImage, [this] { gameObject().SetActive(false); }));
    listeners_.Add(ui::ListenClick(closeButton, [this] { Hide(); }));
}

void MilestoneExtraInfoPopup::OnDestroy() {
    // Both handlers capture this, so they must not outlive the component.
    listeners_.Clear();
}

void MilestoneExtraInfoPopup::Show(const core::TrophyRoadMilestoneDetailsData& data,
                                   const std::string& title) {
    // Plain numbers here, without the card's "+".
    details.Show(data, "");
    if (titleImage && !title.empty()) titleImage->SetSprite(title);
    gameObject().SetActive(true);
}

void MilestoneExtraInfoPopup::Hide() {
    core::UIButtonManager* buttons = core::UIButtonManager::Instance();
    // With no manager or no close button there is nothing to play feedback on, so the panel closes
    // directly.
    if (buttons == nullptr || closeButton == nullptr) {
        gameObject().SetActive(false);
        return;
    }
    platform::GameObject* self = &gameObject();
    buttons->OnClick(*closeButton, [self] { self->SetActive(false); });
}

}  // namespace hw::progression
