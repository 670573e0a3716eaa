/*
 * Runs the countdown and settles how a game ends. Update gathers frame time and spends it in whole
 * seconds through Tick, which loses the game when the time reaches 0. Win and Lose share ended_,
 * block input, hide the timer panel and leave their screen to a delayed call bound to this
 * component. Set a time above 0 before StartTimer, since the loss comes on reaching exactly 0.
 */
#include "minigames/shell/MinigameManager.h"

#include "minigames/shell/MinigameFeedback.h"
#include "minigames/shell/MinigameWidgets.h"
#include "minigames/shell/SceneBuilding.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/TweenManager.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/ui/Text.h"

namespace hw::minigames {

using core::HapticTypes;
using core::MinigameSounds;

void MinigameManager::Awake() {
    instance_ = this;
    platform::Application::SetTargetFrameRate(60);
}

void MinigameManager::OnDestroy() {
    // Cancels a win or lose screen still waiting for its delay; those calls name this component as
    // their target and hold a plain pointer to the screen.
    platform::TweenManager::KillAll(this);
    // Another manager may have put itself here in its own Awake, and its pointer must survive this
    // one's end.
    if (instance_ == this) instance_ = nullptr;
}

void MinigameManager::SetTime(int setTime) {
    timeRemaining = setTime;
    UpdateTimerText();
}

void MinigameManager::AddTime(int addTime) {
    timeRemaining += addTime;
    UpdateTimerText();
}

void MinigameManager::StartTimer() {
    // A repeated start leaves the second in progress alone instead of beginning it again.
    if (timerActive_) return;
    timerActive_ = true;
    countdown_ = true;
    countdownElapsed_ = 0;
}

// The countdown waits a second of game time (a time scale of 0 holds it), then takes a second off.
void MinigameManager::Update() {
    if (!countdown_) return;
    // StopTimer only clears timerActive_; the countdown itself is closed here, before this frame's
    // time is counted, or at the end of Tick.
    if (!timerActive_) {
        countdown_ = false;
        return;
    }
    platform::FrameLoop* loop = platform::FrameLoop::Current();
    countdownElapsed_ += loop ? loop->DeltaTime() : 0;
    // A long frame can owe several seconds: 0.4 gathered plus a frame of 2.0 makes two ticks and
    // keeps 0.4. countdown_ is tested again each round because a tick that loses the game must end
    // the loop.
    while (countdown_ && countdownElapsed_ >= 1.0f) {
        countdownElapsed_ -= 1.0f;
        Tick();
    }
}

void MinigameManager::Tick() {
    timeRemaining -= 1;
    if (timeRemaining == 0) Lose(0);
    UpdateTimerText();
    // A stop takes effect here, after this second went.
    if (!timerActive_) countdown_ = false;
}

void MinigameManager::UpdateTimerText() {
    if (timeRemaining < 0 || !timer) return;
    // The limit itself is still regular: with 10, the colour changes at 9.
    timer->SetColor(timeRemaining < _warningLimit ? _warningColor : _regularColor);
    int minutes = timeRemaining / 60, seconds = timeRemaining % 60;
    timer->SetText(std::to_string(minutes) + (seconds > 9 ? ":" : ":0") + std::to_string(seconds));
}

void MinigameManager::Win(float delay) {
    // A win that comes after the game ended (a move landing once the time ran out) changes nothing.
    if (ended_) return;
    // timerActive_ is not touched by a win or a lose, so TimerActive can stay true after the end;
    // HasEnded tells whether the game is over.
    ended_ = true;
    countdown_ = false;
    if (_inputBlocker) _inputBlocker->SetActive(true);
    if (_timerParent) _timerParent->SetActive(false);
    MinigameFeedback::Haptic(HapticTypes::MediumImpact);
    MinigameFeedback::Sound(&MinigameSounds::LevelComplete);
    platform::GameObject* screen = _winScreen;
    platform::TweenManager::DelayedCall(delay, [screen] {
        if (screen) screen->SetActive(true);
    })->SetTarget(this);
}

void MinigameManager::Lose(float delay) {
    // The panel hidden while the timer is on: a win (or a lose) has already ended the game.
    if (timerActive_ && _timerParent && !_timerParent->activeSelf()) return;
    if (ended_) return;
    ended_ = lost_ = true;
    countdown_ = false;
    if (_inputBlocker) _inputBlocker->SetActive(true);
    if (_timerParent) _timerParent->SetActive(false);
    platform::GameObject* screen = _loseScreen;
    platform::TweenManager::DelayedCall(delay, [screen] {
        if (screen) screen->SetActive(true);
    })->SetTarget(this);
    MinigameFeedback::Sound(&MinigameSounds::LevelFail);
}

void MinigameManager::DisplayWrong() {
    ReplayAppearance(_wrongPopup);
}

void MinigameManager::DisplayWarning() {
    ReplayAppearance(_warningtPopup);
}

void MinigameManager::UpdateProgress(float progress) {
    if (_progressbar) _progressbar->UpdateValue(progress);
}

void MinigameManager::RestartLevel() {
    using platform::SceneManager;
    // As the only scene loaded, it is reloaded in place by build index. Otherwise the mini-game
    // lies on top of other scenes, and only "MiniGameScene" is swapped so that the others stay
    // loaded.
    if (SceneManager::sceneCount() == 1) {
        SceneManager::LoadSceneAsync(SceneManager::ActiveScene().buildIndex(),
                                     platform::LoadSceneMode::Single);
        return;
    }
    SceneManager::UnloadSceneAsync("MiniGameScene");
    SceneManager::LoadSceneAsync("MiniGameScene", platform::LoadSceneMode::Additive);
}

void MinigameManager::ExitGame() {
    // Goes by position in the build's scene list, so reordering that list changes where leaving
    // leads.
    platform::SceneManager::LoadSceneAsync(1, platform::LoadSceneMode::Single);
}

}  // namespace hw::minigames
