/*
 * Turns a press on a pose button into a try on the game's front card. Init gives the button its
 * picture and pose key, Awake ties the press to SelectAction, and that hands the key to
 * QuickTimeEvent::CheckAction.
 */
#include "minigames/exercise/QuickTimeButton.h"

#include "minigames/exercise/QuickTimeEvent.h"
#include "minigames/exercise/QuickTimeEventSO.h"
#include "minigames/shell/SceneHelpers.h"
#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"

namespace hw::minigames {

void QuickTimeButton::Awake() {
    _anim = GetComponent<platform::Animator>();
    _buttonEvents = GetComponent<ButtonEvents>();
    if (!_buttonEvents) return;
    down_ = _buttonEvents->PointerDownEvent.Add([this] {
        if (_anim) _anim->Play("UI_Bounce_Button", 0);
        SelectAction();
    });
    // Lifting or leaving the button changes nothing in the game.
    up_ = _buttonEvents->PointerUpEvent.Add([] {});
    exit_ = _buttonEvents->PointerExitEvent.Add([] {});
}

void QuickTimeButton::OnDestroy() {
    // Without a ButtonEvents, Awake subscribed nothing, so there is nothing to remove.
    if (!_buttonEvents) return;
    _buttonEvents->PointerDownEvent.Remove(down_);
    _buttonEvents->PointerUpEvent.Remove(up_);
    _buttonEvents->PointerExitEvent.Remove(exit_);
}

void QuickTimeButton::Init(const std::string& initSprite, const std::string& hashSprite, platform::Color) {
    if (_buttonUnderlay) _buttonUnderlay->SetSprite(initSprite);
    // The key comes from the card picture's name, not from the picture shown on the button, so
    // that it can equal a card's key.
    _index = PoseKey(hashSprite);
    gameObject().SetActive(true);
    if (platform::Transform* parent = transform().parent()) parent->gameObject().SetActive(true);
}

void QuickTimeButton::SelectAction() {
    if (_quicktimeController) _quicktimeController->CheckAction(_index);
}

}  // namespace hw::minigames
