/*
 * Implements the picture and name buttons of the naming game on a shared base. The base turns
 * pointer down and up into OnTapped, which each button passes to PickTheName as a selected picture
 * or name, and it blocks taps while a button is locked or done. SetLock starts a countdown that
 * ProgressLock lowers, and ShowLocked lets each kind hide its own content meanwhile. Both kinds
 * glide to their anchor from Update, a name only until it is done.
 */
#include "minigames/naming/NR_Buttons.h"

#include "minigames/naming/PickTheName.h"
#include "minigames/shell/SceneHelpers.h"
#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Sequence.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TransformTweens.h"
#include "platform/engine/TweenManager.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/Random.h"
#include "platform/ui/Image.h"
#include "platform/ui/LocalizedString.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace hw::minigames {

// --- shared ---------------------------------------------------------------------------------------------

void NR_ButtonBase::Awake() {
    _anim = GetComponent<platform::Animator>();
    _buttonEvents = GetComponent<ButtonEvents>();
    if (!_buttonEvents) return;
    // A press on a locked or done button is not remembered, so a lift after it does nothing.
    down_ = _buttonEvents->PointerDownEvent.Add([this] {
        if (!_isDone && !_isLocked) _pressed = true;
    });
    up_ = _buttonEvents->PointerUpEvent.Add([this] {
        if (!_pressed || _isDone || _isLocked) return;
        // The mark is cleared before OnTapped, so one press gives one tap at most.
        _pressed = false;
        OnTapped();
    });
    exit_ = _buttonEvents->PointerExitEvent.Add([] {});
}

void NR_ButtonBase::OnDestroy() {
    platform::TweenManager::KillAll(this);
    if (!_buttonEvents) return;
    _buttonEvents->PointerDownEvent.Remove(down_);
    _buttonEvents->PointerUpEvent.Remove(up_);
    _buttonEvents->PointerExitEvent.Remove(exit_);
}

void NR_ButtonBase::Glide() {
    if (!_lerpTo) return;
    platform::Vector3 at = transform().position(), to = _lerpTo->transform().position();
    // Each call covers a tenth of what is left, so the motion slows near the anchor: from 1000
    // units away, 900 remain after one frame and 810 after two.
    transform().SetPosition(at + (to - at) * 0.1f);
}

void NR_ButtonBase::RefreshLockText() {
    if (!_lockedText) return;
    _lockedText->SetText(platform::LocalizedString("MinigamesTable", LockEntry(_unlockCount == 1))
                             .GetLocalizedString({platform::SmartValue(_unlockCount)}));
}

void NR_ButtonBase::SetLock(int unlockValue) {
    _unlockCount = unlockValue;
    // The count is set before the text is refreshed, because the text shows the count and picks
    // its singular or plural entry by it.
    _isLocked = true;
    RefreshLockText();
    if (_lockedVisual) _lockedVisual->SetActive(true);
    ShowLocked(true);
}

void NR_ButtonBase::ProgressLock() {
    if (!_isLocked) return;
    --_unlockCount;
    // From a lock of 2, the first call leaves 1 and shows the singular text, and the second opens
    // the button. A lock set to 0 opens on the first call too.
    if (_unlockCount <= 0) {
        _isLocked = false;
        if (_lockedVisual) _lockedVisual->SetActive(false);
        ShowLocked(false);
        return;
    }
    RefreshLockText();
}

// --- picture --------------------------------------------------------------------------------------------

void NR_ImageButton::Init(const std::string& initImage, const std::vector<std::string>&, int pointAmnt) {
    if (_image) _image->SetSprite(initImage);
    // Every slot is switched off before the list is cut; a slot dropped while still active would
    // stay on screen with nothing here to hide it.
    for (platform::GameObject* slot : _targetPoints) slot->SetActive(false);
    // A negative amount becomes 0 first, since the cast would otherwise turn it into a huge count.
    std::size_t kept = static_cast<std::size_t>(std::max(0, pointAmnt));
    for (std::size_t i = 0; i < _targetPoints.size() && i < kept; ++i) _targetPoints[i]->SetActive(true);
    // With five slots and an amount of 3, the list shrinks to three, so RevealTitle's range check
    // refuses the dropped slots.
    if (_targetPoints.size() > kept) _targetPoints.resize(kept);
    if (_fakeText && !_fakeTextSprites.empty())
        _fakeText->SetSprite(_fakeTextSprites[static_cast<std::size_t>(
            platform::Random::Range(0, static_cast<int>(_fakeTextSprites.size())))]);
    // Only the vertical offsets change; the horizontal ones are read back and kept.
    if (pointAmnt > 1 && _fakeTextMask) {
        _fakeTextMask->SetOffsetMax({_fakeTextMask->offsetMax().x, -350});
        _fakeTextMask->SetOffsetMin({_fakeTextMask->offsetMin().x, -135});
    }
}

void NR_ImageButton::OnTapped() {
    if (_gameController) _gameController->SelectImage(*this);
}

void NR_ImageButton::EnableBlinking(bool on) {
    if (_anim) _anim->Play(on ? "ImageBlink" : "Idle", 0);
}

void NR_ImageButton::ShowLocked(bool locked) {
    if (_image) _image->SetEnabled(!locked);
}

std::string NR_ImageButton::LockEntry(bool one) const {
    return one ? "naming_picture_lock_one" : "naming_picture_lock_many";
}

void NR_ImageButton::RevealTitle(const std::string& textTitle) {
    // The slot follows from the answer count, so _filledAnswers must be raised before this call: a
    // count of 1 fills slot 0, and a count of 0 does nothing.
    int s = _filledAnswers - 1;
    if (s < 0 || s >= static_cast<int>(_targetPoints.size())) return;
    auto slot = static_cast<std::size_t>(s);
    // Titles and masks are separate authored lists that may be shorter than the slots or have null
    // entries, so each is checked by itself.
    if (slot < _targetTitles.size() && _targetTitles[slot]) _targetTitles[slot]->SetText(textTitle);
    platform::Transform& point = _targetPoints[slot]->transform();
    if (point.childCount() > 0) point.GetChild(0)->gameObject().SetActive(false);
    if (slot < _targetMasks.size() && _targetMasks[slot]) _targetMasks[slot]->SetActive(true);
    if (_anim) _anim->Play("ImagePop", 0);
}

void NR_ImageButton::Complete() {
    // From here on the base's pointer handlers ignore this picture, though it still glides to its
    // anchor.
    _isDone = true;
    if (_doneVisual) _doneVisual->SetActive(true);
}

void NR_ImageButton::WrongAnim() {
    if (_anim) _anim->Play("ImageWrong", 0);
}

// --- name -----------------------------------------------------------------------------------------------

void NR_TextButton::Awake() {
    NR_ButtonBase::Awake();
    // The authored scale is kept as the base for Shade, so repeated fades don't add up: 0.9
    // followed by 1.1 ends at 1.1 times this scale, not 0.99.
    _initScale = transform().localScale();
}

void NR_TextButton::Init(const std::string& initText) {
    if (_text) _text->SetText(initText);
    // The name starts 1000 units below its place, and Glide then brings it up to the anchor.
    transform().SetPosition(transform().position() + platform::Vector3{0, -1000, 0});
}

const std::string& NR_TextButton::Text() const {
    // The function returns a reference, so the empty result needs a string that outlives the call.
    static const std::string none;
    return _text ? _text->text() : none;
}

void NR_TextButton::Update() {
    // A done name stops following its anchor, which would otherwise pull against whatever moves it
    // next.
    if (!_isDone) Glide();
}

void NR_TextButton::OnTapped() {
    if (_gameController) _gameController->SelectName(*this);
}

void NR_TextButton::Shade(float coverAlpha, float scale) {
    if (_isDone) return;
    // The sequence below has this button as its target, so this call ends an earlier shade before
    // it can compete for the same scale and alpha.
    platform::TweenManager::KillAll(this);
    auto sequence = platform::TweenManager::CreateSequence();
    sequence->SetTarget(this).SetLink(platform::WeakRef<NR_TextButton>(this));
    sequence->Append(platform::TransformTweens::Scale(transform(), _initScale * scale, 0.25f));
    if (platform::Image* cover = _cover) {
        // Join runs the cover's fade alongside the scaling, both over 0.25 seconds; without a
        // cover only the scale changes.
        sequence->Join(platform::TweenManager::To<float>(
            [cover] { return cover->color().a; },
            [cover](float a) { cover->SetColor(cover->color().WithAlpha(a)); }, coverAlpha, 0.25f));
    }
}

void NR_TextButton::ShowLocked(bool locked) {
    if (_background) _background->SetEnabled(!locked);
    if (_text) _text->SetEnabled(!locked);
}

std::string NR_TextButton::LockEntry(bool one) const {
    return one ? "naming_name_lock_one" : "naming_name_lock_many";
}

void NR_TextButton::WrongAnim() {
    if (_anim) _anim->Play("TextWrong", 0);
}

void NR_TextButton::Unmask() {
    // Clipping here comes from the masks above a node: the flying name has already left its list's mask
    // (it moves under the pictures' stand-by object), so nothing clips it.
}

}  // namespace hw::minigames
