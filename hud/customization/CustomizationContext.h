#pragma once

#include "platform/ui/LocalizedString.h"

namespace hw::platform {
class Button;
class GameObject;
}  // namespace hw::platform

namespace hw::hud {

class PersonCustomizePreviewView;

// What the customisation popup shares with its set-up page and its group list for a new person: the save
// button that steps through the set-up, its panel, and the texts of the closing question.
struct CustomizationContext {
    platform::Button* SaveButton = nullptr;
    platform::GameObject* SaveSetupPersonView = nullptr;
    platform::LocalizedString PopupHeaderString;
    platform::LocalizedString PopupInfoString;
    platform::LocalizedString PopupAcceptString;
    platform::LocalizedString PopupRefuseString;
    PersonCustomizePreviewView* PersonPreviewView = nullptr;
};

}  // namespace hw::hud
