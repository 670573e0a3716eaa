#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace hw::platform {
class GameObject;
class Text;
}  // namespace hw::platform

namespace hw::minigames {

class MinigameProgressbar;

// The scene-wide shell every mini-game reports to: the countdown and its text, the win and lose
// screens, the wrong-move and warning popups, the progress bar, restarting the scene and leaving it.
// A game ends once, by its first win or lose; whatever arrives after that is ignored.
class MinigameManager final : public platform::Component {
  public:
    static MinigameManager* Instance() { return instance_; }

    // Authored.
    platform::Text* timer = nullptr;
    platform::GameObject* _timerParent = nullptr;  // shown while the game runs
    platform::Color _regularColor = platform::Color::White();
    platform::Color _warningColor{1, 0.3f, 0.25f, 1};
    int _warningLimit = 10;  // seconds left below which the time shows in the warning colour
    MinigameProgressbar* _progressbar = nullptr;
    platform::GameObject* _winScreen = nullptr;
    platform::GameObject* _loseScreen = nullptr;
    platform::GameObject* _wrongPopup = nullptr;
    platform::GameObject* _warningtPopup = nullptr;
    platform::GameObject* _inputBlocker = nullptr;

    int timeRemaining = 0;  // whole seconds

    void SetTime(int setTime);
    void AddTime(int addTime);
    void StartTimer();
    void StopTimer() { timerActive_ = false; }
    void Win(float delay);
    void Lose(float delay);
    void DisplayWrong();
    void DisplayWarning();
    void UpdateProgress(float progress);
    void RestartLevel();
    void ExitGame();
    // The time as minutes and seconds ("1:05"), in the warning colour below the limit; a negative time
    // leaves the text as it is.
    void UpdateTimerText();

    bool TimerActive() const { return timerActive_; }
    bool CountdownRunning() const { return countdown_; }
    // Won or lost.
    bool HasEnded() const { return ended_; }
    bool HasLost() const { return lost_; }
    MinigameProgressbar* Progressbar() const { return _progressbar; }

  protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override { StopTimer(); }
    void OnDestroy() override;

  private:
    void Tick();

    static inline MinigameManager* instance_ = nullptr;
    bool timerActive_ = false;
    bool countdown_ = false;  // the countdown routine runs
    float countdownElapsed_ = 0;
    bool ended_ = false, lost_ = false;
};

}  // namespace hw::minigames
