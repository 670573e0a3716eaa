/*
 * Runs one exercise level from the stored level number to a win or a loss. Start builds all cards
 * inactive, a tween sequence activates them one by one, and fixed steps driven by Update move
 * them. A card leaves the front of _currentEvents through CheckAction as a hit or through
 * PhysicsStep as a miss, and _currentTimeline loses its front entry at the same time, so the two
 * lists stay in step. An empty card list leads to Win, a miss counter at zero to Lose.
 */
#include "minigames/exercise/QuickTimeEvent.h"

#include <algorithm>

#include "minigames/exercise/EventCard.h"
#include "minigames/exercise/ExersiseAnimator.h"
#include "minigames/exercise/QuickTimeButton.h"
#include "minigames/shell/MinigameFeedback.h"
#include "minigames/shell/MinigameManager.h"
#include "minigames/shell/MinigameWidgets.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Sequence.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TransformTweens.h"
#include "platform/engine/TweenManager.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"
#include "platform/ui/Text.h"

namespace hw::minigames {

using core::HapticTypes;
using core::MinigameSounds;

namespace {

float FrameTime() {
    platform::FrameLoop* loop = platform::FrameLoop::Current();
    return loop ? loop->DeltaTime() : 0;
}

void Show(platform::Text* label, int value) {
    if (label) label->SetText(std::to_string(value));
}

void Bar(MinigameManager* manager, float value) {
    if (manager && manager->Progressbar()) manager->Progressbar()->SetValueNow(value);
}

}  // namespace

void QuickTimeEvent::Start() {
    _minigameManager = MinigameManager::Instance();
    if (_levels.empty()) {
        platform::Log::Error("[QuickTimeEvent] No level to play.");
        return;
    }
    int stored = platform::Preferences::Current().GetInt(kLevelKey, 0);
    // Win stores the level number plus one without a limit, so the clamp is needed here: with
    // three levels, a stored 3 becomes 2 and the last level is played again.
    FB_G01_level_ = std::clamp(stored, 0, static_cast<int>(_levels.size()) - 1);
    _thisLevel = _levels[static_cast<std::size_t>(FB_G01_level_)];
    _goalScore = _thisLevel._movesToComplete;
    if (_minigameManager && _minigameManager->Progressbar()) _minigameManager->Progressbar()->UpdateValue(0);
    _missesLeft = _thisLevel._missesToFail;
    Show(_missCounter, _missesLeft);
    for (QuickTimeButton* button : _buttons) button->gameObject().SetActive(false);
    for (int i = 0; i < _thisLevel._poseAmount && i < static_cast<int>(_buttons.size()); ++i) {
        const QuickTimeEventSO& pose = *_thisLevel._thisLevelData[static_cast<std::size_t>(i)];
        QuickTimeButton& button = *_buttons[static_cast<std::size_t>(i)];
        button._quicktimeController = this;
        button.Init(pose._image, pose._imageCircle, pose._color);
    }
    // The total is the sum of all intervals plus the last card's travel. Three cards at 1 second
    // each and a speed of 400 give 3 + 11.5 / 4 = 5.875 seconds. The division needs a speed above
    // 0, which ExerciseLevels::Levels demands of its levels.
    _thisLevel._totalTime = 0;
    for (const TimelinePoints& point : _thisLevel._levelTimeline) {
        platform::Vector3 at =
            _eventParent ? _eventParent->position() + platform::Vector3{1, 0, 0} : platform::Vector3{};
        platform::GameObject* made =
            _eventTemplate.Instantiate(at, platform::Quaternion::Identity(), _eventParent);
        EventCard* card = made ? made->GetComponent<EventCard>() : nullptr;
        if (!card) continue;
        card->Init(point._pointData->_imageCircle, point._pointData->_color);
        card->SetLocked(point._hidden);
        _levelEvents.push_back(card);
        made->SetActive(false);
        _thisLevel._totalTime += point._interval;
    }
    // The last card's way to the marker.
    _thisLevel._totalTime += 11.5f / (_thisLevel._scrollSpeed / 100.0f);
    // This copy is used up by hits and misses; the level's own timeline stays whole because
    // StartLevel reads the intervals from it by index.
    _currentTimeline = _thisLevel._levelTimeline;
    _lastClipLength =
        _thisLevel._levelTimeline.empty() ? 0 : _thisLevel._levelTimeline.back()._pointData->_pose.length;
    // Cards not yet released are in the list too, so an empty list means the whole level is
    // played, not just that no card is on screen.
    _currentEvents = _levelEvents;
    StartLevel();
}

void QuickTimeEvent::OnDestroy() {
    StopRelease();
    platform::TweenManager::KillAll(this);
}

void QuickTimeEvent::StartLevel() {
    if (_exersiseAnimator) _exersiseAnimator->PlayClip(_exersiseAnimator->_initPose, 0.2f);
    // The release routine: each card in its turn, then the wait of its interval.
    _startTimer = true;
    _gameLoop = platform::TweenManager::CreateSequence();
    _gameLoop->SetLink(platform::WeakRef<QuickTimeEvent>(this));
    // The interval follows its own card: with intervals of 1 and 2 seconds, the cards appear at 0,
    // 1 and 3 seconds.
    for (std::size_t i = 0; i < _levelEvents.size(); ++i) {
        EventCard* card = _levelEvents[i];
        _gameLoop->AppendCallback([card] { card->gameObject().SetActive(true); });
        _gameLoop->AppendInterval(_thisLevel._levelTimeline[i]._interval);
    }
}

void QuickTimeEvent::StopRelease() {
    if (_gameLoop) _gameLoop->Kill(false);
    _gameLoop.reset();
}

void QuickTimeEvent::Update() {
    float dt = FrameTime();
    _physicsTime += dt;
    // Movement runs in fixed steps whatever the frame rate, and the rest is carried over: from
    // zero, a frame of 0.05 seconds makes two steps and leaves 0.01 for the next frame.
    while (_physicsTime >= kPhysicsStep) {
        _physicsTime -= kPhysicsStep;
        PhysicsStep();
    }
    if (_startTimer) {
        _elapsedTime += dt;
        Bar(_minigameManager, _thisLevel._totalTime > 0 ? _elapsedTime / _thisLevel._totalTime : 1.0f);
    }
}

void QuickTimeEvent::PhysicsStep() {
    // The loop walks a copy because a miss erases from _currentEvents, and Win or Lose clears it.
    // The lookup below then skips cards that have left the list during this step.
    const std::vector<EventCard*> cards = _currentEvents;
    for (EventCard* card : cards) {
        if (std::find(_currentEvents.begin(), _currentEvents.end(), card) == _currentEvents.end()) continue;
        if (!card->gameObject().activeInHierarchy()) continue;
        // At a speed of 400 a card moves 8 units a step. The goal of -200 has to stay left of the
        // hit window, or no card could be missed.
        card->transform().SetLocalPosition(platform::Vector3::MoveTowards(
            card->transform().localPosition(), {-200, 0, 0}, _thisLevel._scrollSpeed * kPhysicsStep));
        float x = card->transform().localPosition().x;
        if (x < _hitRange.x) {
            ProcessMiss();
            // ProcessMiss may have called Lose, which empties the list, so it is checked again
            // before the front is used. The missed card then leaves the list and is no longer
            // moved here; Miss gets the scroll speed for its own slide.
            if (!_currentEvents.empty()) {
                _currentEvents.front()->Miss(_thisLevel._scrollSpeed);
                _currentEvents.erase(_currentEvents.begin());
                if (_currentEvents.empty() && _missesLeft >= 1) Win(false);
            }
        }
        // With the default values a card is uncovered at 700 and enters the window at 330, which
        // at a speed of 400 leaves the player about 0.9 seconds to read it.
        if (card->IsHidden() && card->transform().localPosition().x < _unhideDistance) {
            card->SetLocked(false);
            MinigameFeedback::Haptic(HapticTypes::LightImpact);
            MinigameFeedback::Sound(&MinigameSounds::Bump1);
        }
    }
}

void QuickTimeEvent::Punch(platform::Transform* target) {
    if (!target) return;
    // A punch still running is finished first, so quick presses don't start a new one from a
    // half-changed scale.
    platform::TweenManager::CompleteAll(target);
    platform::TransformTweens::PunchScale(*target, {0.2f, 0.2f, 0.2f}, 0.5f, 0, 0);
}

void QuickTimeEvent::CheckAction(int index) {
    if (_currentEvents.empty()) return;
    Punch(_eventTarget);
    EventCard* first = _currentEvents.front();
    float x = first->transform().localPosition().x;
    // Only the front card can be hit. At a speed of 400 the default window of 170 to 330 stays
    // open for about 0.4 seconds. A wrong or mistimed press costs no miss; it just gives the light
    // feedback below.
    if (index == first->Index() && x >= _hitRange.x && x <= _hitRange.y) {
        first->Hit();
        // The card has to go before ProcessHit, which takes an empty list as the win.
        _currentEvents.erase(_currentEvents.begin());
        ProcessHit();
        return;
    }
    MinigameFeedback::Haptic(HapticTypes::LightImpact);
    MinigameFeedback::Sound(&MinigameSounds::Select1);
}

void QuickTimeEvent::ProcessHit() {
    ++_currentScore;
    if (_hitEffect) _hitEffect->Play();
    if (!_currentTimeline.empty()) {
        if (_exersiseAnimator) _exersiseAnimator->PlayClip(_currentTimeline.front()._pointData->_pose, 0.2f);
        _currentTimeline.erase(_currentTimeline.begin());
    }
    MinigameFeedback::Haptic(HapticTypes::MediumImpact);
    MinigameFeedback::Sound(&MinigameSounds::CorrectMatch);
    if (_currentEvents.empty()) Win(true);
}

void QuickTimeEvent::ProcessMiss() {
    --_missesLeft;
    Show(_missCounter, _missesLeft);
    if (!_currentTimeline.empty()) _currentTimeline.erase(_currentTimeline.begin());
    Punch(_missesObject);
    MinigameFeedback::Haptic(HapticTypes::HeavyImpact);
    MinigameFeedback::Sound(&MinigameSounds::IncorrectMatch);
    if (_missesLeft == 0) Lose();
}

void QuickTimeEvent::Win(bool lastHit) {
    // The release stops even when the check below returns early. That check comes before the save,
    // so an ended game can't raise the stored level again.
    StopRelease();
    // A level already lost (or won) is not won again.
    if (_minigameManager && _minigameManager->HasEnded()) return;
    platform::Preferences::Current().SetInt(kLevelKey, FB_G01_level_ + 1);
    _currentEvents.clear();
    if (lastHit) {
        platform::GameObject* vfx = _winVFX;
        ExersiseAnimator* avatar = _exersiseAnimator;
        // After a last hit the avatar is still in that card's pose, so the win pose waits for the
        // clip's length. A clip of 1.5 seconds puts the win pose at 1.5 and passes 3.5 to the
        // manager.
        platform::TweenManager::DelayedCall(_lastClipLength,
                                            [vfx, avatar] {
                                                if (vfx) vfx->SetActive(true);
                                                if (avatar) avatar->WinAnim();
                                            })
            ->SetId("DelayWinAnim")
            .SetTarget(this)
            .SetLink(platform::WeakRef<QuickTimeEvent>(this));
        if (_minigameManager) _minigameManager->Win(_lastClipLength + 2);
        return;
    }
    if (_exersiseAnimator) _exersiseAnimator->WinAnim();
    if (_winVFX) _winVFX->SetActive(true);
    if (_minigameManager) _minigameManager->Win(2);
}

void QuickTimeEvent::Lose() {
    StopRelease();
    _startTimer = false;
    if (_exersiseAnimator) _exersiseAnimator->LoseAnim();
    // Clearing the list makes a running PhysicsStep skip its remaining cards and keeps its win
    // check from passing. The stored level is left as it was.
    _currentEvents.clear();
    if (_eventParent) _eventParent->gameObject().SetActive(false);
    if (_minigameManager) _minigameManager->Lose(2);
}

}  // namespace hw::minigames
