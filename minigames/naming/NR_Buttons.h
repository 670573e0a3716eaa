#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/EngineEvent.h"
#include "platform/engine/Math.h"

namespace hw::platform {
class Animator;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace hw::platform

namespace hw::minigames {

class ButtonEvents;
class PickTheName;

// What the two buttons of the naming game share: the pointer relay (down then up over the button is a
// tap), a lock that opens after a number of completed pictures, and the glide to an anchor.
class NR_ButtonBase : public platform::Component {
  public:
    // Authored.
    platform::GameObject* _lockedVisual = nullptr;
    platform::Text* _lockedText = nullptr;

    int _index = 0;  // the picture's number
    PickTheName* _gameController = nullptr;
    platform::GameObject* _lerpTo = nullptr;

    void SetLock(int unlockValue);
    void ProgressLock();
    bool IsLocked() const { return _isLocked; }
    bool IsDone() const { return _isDone; }
    int UnlockCount() const { return _unlockCount; }

  protected:
    void Awake() override;
    void OnDestroy() override;
    // Moves 10 % of the way to the anchor, once a frame.
    void Glide();
    virtual void OnTapped() = 0;
    virtual void ShowLocked(bool locked) = 0;
    // " Match Left to Unlock!" and " Matches Left to Unlock!" for names, with two spaces for pictures.
    virtual std::string LockEntry(bool one) const = 0;

    ButtonEvents* _buttonEvents = nullptr;
    platform::Animator* _anim = nullptr;
    bool _pressed = false;
    bool _isDone = false;
    bool _isLocked = false;
    int _unlockCount = 0;

  private:
    void RefreshLockText();
    platform::EngineEvent<>::Id down_ = 0, up_ = 0, exit_ = 0;
};

// A picture, with a slot for each of its names.
class NR_ImageButton final : public NR_ButtonBase {
  public:
    // Authored.
    platform::Image* _image = nullptr;
    std::vector<platform::GameObject*> _targetPoints;  // the slots; each one's first child is a scribble
    std::vector<platform::Text*> _targetTitles;
    std::vector<platform::GameObject*> _targetMasks;
    std::vector<std::string> _fakeTextSprites;
    platform::Image* _fakeText = nullptr;
    platform::RectTransform* _fakeTextMask = nullptr;
    platform::GameObject* _doneVisual = nullptr;

    void Init(const std::string& initImage, const std::vector<std::string>& initText, int pointAmnt);
    void EnableBlinking(bool on);
    void RevealTitle(const std::string& textTitle);
    void Complete();
    void WrongAnim();
    int FilledAnswers() const { return _filledAnswers; }
    int _filledAnswers = 0;

  protected:
    void Update() override { Glide(); }
    void OnTapped() override;
    void ShowLocked(bool locked) override;
    std::string LockEntry(bool one) const override;
};

// A name to give to a picture.
class NR_TextButton final : public NR_ButtonBase {
  public:
    // Authored.
    platform::Text* _text = nullptr;
    platform::Image* _cover = nullptr;
    platform::Image* _background = nullptr;  // the button's own picture

    void Init(const std::string& initText);
    void FadeOutButton() { Shade(0.4f, 0.9f); }
    void FadeInButton() { Shade(0, 1); }
    void SelectButton() { Shade(0, 1.1f); }
    void DeselectButton() { _pressed = false; }
    void WrongAnim();
    void Unmask();
    void SetDone() { _isDone = true; }
    const std::string& Text() const;

  protected:
    void Awake() override;
    void Update() override;
    void OnTapped() override;
    void ShowLocked(bool locked) override;
    std::string LockEntry(bool one) const override;

  private:
    void Shade(float coverAlpha, float scale);
    platform::Vector3 _initScale = platform::Vector3::One();
};

}  // namespace hw::minigames
