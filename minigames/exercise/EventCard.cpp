/*
 * Drives an event card on screen: Init dresses it and parks it past the right edge, SetLocked
 * switches its face, and after Miss the Update of each frame slides it left.
 */
#include "minigames/exercise/EventCard.h"

#include "minigames/exercise/QuickTimeEventSO.h"
#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace hw::minigames {

void EventCard::Awake() {
    _anim = GetComponent<platform::Animator>();
    // Null if the object's transform is not a RectTransform; Init then leaves the position alone.
    _rectTransform = dynamic_cast<platform::RectTransform*>(&transform());
    _canvasGroup = GetComponent<platform::CanvasGroup>();
}

void EventCard::Init(const std::string& initSprite, platform::Color initColor) {
    if (_eventImage) _eventImage->SetSprite(initSprite);
    if (_underlay) _underlay->SetColor(initColor);
    _index = PoseKey(initSprite);
    if (_rectTransform)
        _rectTransform->SetAnchoredPosition(
            {static_cast<float>(platform::Screen::width()) + 100, _rectTransform->anchoredPosition().y});
    transform().SetLocalRotation(platform::Quaternion::Identity());
}

void EventCard::SetLocked(bool isLocked) {
    // The locked visual and the event image are opposites, and unlocking also switches the unlock
    // effect on.
    _isHidden = isLocked;
    if (_lockedVisual) _lockedVisual->SetActive(isLocked);
    if (_eventImage) _eventImage->gameObject().SetActive(!isLocked);
    if (_unlockVFX) _unlockVFX->SetActive(!isLocked);
}

void EventCard::Miss(float setSpeed) {
    _speed = setSpeed;
    if (_canvasGroup) _canvasGroup->SetAlpha(0.5f);
    // Sets Update moving the card; Hit leaves this flag alone.
    isMissed = true;
}

void EventCard::Hit() {
    if (_anim) _anim->Play("UI_Finish_EventCard", 0);
}

void EventCard::Update() {
    if (!isMissed) return;
    platform::FrameLoop* loop = platform::FrameLoop::Current();
    // At a _speed of 600 and a frame of 0.02 s the step is 12 units; with no frame loop it is 0
    // and the card stays put.
    float step = _speed * (loop ? loop->DeltaTime() : 0);
    // MoveTowards stops at its target, so the card rests at x = -300, with y and z drawn to 0 on
    // the way.
    transform().SetLocalPosition(
        platform::Vector3::MoveTowards(transform().localPosition(), {-300, 0, 0}, step));
}

}  // namespace hw::minigames
