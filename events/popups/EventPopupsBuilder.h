#pragma once

namespace hw::platform {
class Transform;
}

namespace hw::ui {
class PopupManager;
}

namespace hw::events {

// Builds the dialogue, event and monologue popups under parent (hidden) and adds them to the manager's
// scene popups. Node names are stable: "DialoguePopup/Answer0", "EventPopup/Text",
// "MonologuePopup/TapToClose".
void BuildEventPopups(ui::PopupManager& popupManager, platform::Transform& parent);

}  // namespace hw::events
