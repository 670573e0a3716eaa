#pragma once

#include <memory>
#include <vector>

#include "minigames/exercise/QuickTimeEventSO.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Template.h"

namespace hw::platform {
class GameObject;
class ParticleSystem;
class Sequence;
class Text;
class Transform;
}  // namespace hw::platform

namespace hw::minigames {

class EventCard;
class ExersiseAnimator;
class MinigameManager;
class QuickTimeButton;

// The quick-time exercise game: pose cards scroll in towards the hit marker; the button of the first
// card's pose, pressed while the card is in the hit window, hits it and the avatar strikes the pose; a
// card that scrolls past is missed. Every card hit or missed with misses to spare wins ("FB_G01_level"
// goes up by one); running out of misses loses. There is no countdown: the bar shows the time played.
class QuickTimeEvent final : public platform::Component {
  public:
    static constexpr const char* kLevelKey = "FB_G01_level";
    static constexpr float kPhysicsStep = 0.02f;

    // Authored.
    ExersiseAnimator* _exersiseAnimator = nullptr;
    std::vector<QuickTimeLevelData> _levels;
    platform::Vector2 _hitRange{170, 330};  // the hit window on the card's local x, both ends included
    float _unhideDistance = 700;            // local x below which a locked card shows its pose
    std::vector<QuickTimeButton*> _buttons;
    platform::Text* _missCounter = nullptr;
    platform::Transform* _eventParent = nullptr;
    platform::Transform* _eventTarget = nullptr;
    platform::ParticleSystem* _hitEffect = nullptr;
    platform::Transform* _missesObject = nullptr;
    platform::Template _eventTemplate;  // an EventCard
    platform::GameObject* _winVFX = nullptr;

    void StartLevel();
    void CheckAction(int index);
    void ProcessHit();
    void ProcessMiss();
    void Win(bool lastHit);
    void Lose();

    int Level() const { return FB_G01_level_; }
    const QuickTimeLevelData& ThisLevel() const { return _thisLevel; }
    const std::vector<EventCard*>& CurrentEvents() const { return _currentEvents; }
    const std::vector<EventCard*>& LevelEvents() const { return _levelEvents; }
    int MissesLeft() const { return _missesLeft; }
    int CurrentScore() const { return _currentScore; }
    float ElapsedTime() const { return _elapsedTime; }
    float TotalTime() const { return _thisLevel._totalTime; }

  protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void PhysicsStep();
    void StopRelease();
    void Punch(platform::Transform* target);

    int FB_G01_level_ = 0;
    QuickTimeLevelData _thisLevel;
    std::vector<EventCard*> _currentEvents;
    std::vector<EventCard*> _levelEvents;
    std::shared_ptr<platform::Sequence> _gameLoop;
    int _currentScore = 0, _goalScore = 0, _missesLeft = 0;
    std::vector<TimelinePoints> _currentTimeline;
    bool _startTimer = false;
    float _elapsedTime = 0;
    float _lastClipLength = 0;
    float _physicsTime = 0;
    MinigameManager* _minigameManager = nullptr;
};

}  // namespace hw::minigames
