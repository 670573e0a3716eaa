#pragma once

#include <string>

#include "core/model/StatType.h"

namespace hw::platform {
class Transform;
}

namespace hw::ui {
class PopupManager;
}

namespace hw::events {

class PersonStatView;

// Builds the dialogue, event and monologue popups (and the rate-us, quiz, result and video-answer ones)
// under the manager's object (hidden) and adds them to its scene popups. Node names are stable:
// "DialoguePopup/Answer0", "EventPopup/Text", "MonologuePopup/TapToClose".
void BuildEventPopups(ui::PopupManager& popupManager);

// One stat bar, centred y above the parent's centre: the name with the change, the track with its back
// and front fills, the percentage and the (hidden) boost button. Named "NAME/Label", "NAME/Track".
PersonStatView& BuildPersonStatView(const std::string& name, platform::Transform& parent, float y,
                                    core::StatType statType);

}  // namespace hw::events
