#pragma once

namespace hw::platform {
class GameObject;
}

namespace hw::ui {
class PersonPreviewView;
}

namespace hw::events {

// Who speaks in a dialogue or monologue card: a phone (ringing on the event's first card) or the
// person's portrait.
void ShowPopupSpeaker(platform::GameObject* phoneImage, ui::PersonPreviewView* personPreviewView,
                      int personId, bool isPhoneCall, bool isFirstPopup);

}  // namespace hw::events
