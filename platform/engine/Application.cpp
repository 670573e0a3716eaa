/*
 * Keeps the process-wide application state and sends out pause, focus and quit messages. Each send
 * goes first to the components through ObjectWorld::Broadcast and then to the listeners of the
 * matching event. The settings are plain stored values that nothing here acts on.
 */
#include "platform/engine/Application.h"

#include <utility>

#include "platform/engine/ObjectWorld.h"

namespace hw::platform {
namespace {

struct State {
    bool focused = true;
    bool paused = false;
    bool quitRequested = false;
    std::string version = "1.0";
    int targetFrameRate = -1;
    bool runInBackground = true;
    EngineEvent<bool> pauseChanged;
    EngineEvent<bool> focusChanged;
    EngineEvent<> quitting;
};

// Every use goes through the world first, so state left by a finished loop is cleared before new state
// is recorded.
State& S() {
    // Allocated once and never destroyed, so it stays usable while other statics are torn down at
    // exit.
    static State* state = new State();
    ObjectWorld::Get();
    return *state;
}

}  // namespace

void Application::SendPause(bool paused) {
    // Recorded before the broadcast, so a component asking isPaused() from its handler gets the
    // new value.
    S().paused = paused;
    ObjectWorld::Get().Broadcast(ObjectWorld::AppMessage::Pause, paused);
    S().pauseChanged.Invoke(paused);
}

void Application::SendFocus(bool hasFocus) {
    S().focused = hasFocus;
    ObjectWorld::Get().Broadcast(ObjectWorld::AppMessage::Focus, hasFocus);
    S().focusChanged.Invoke(hasFocus);
}

// Sends the message only; IsQuitRequested() changes through Quit() alone.
void Application::SendQuit() {
    ObjectWorld::Get().Broadcast(ObjectWorld::AppMessage::Quit, true);
    S().quitting.Invoke();
}

void Application::Quit() {
    if (S().quitRequested) return;
    // Set before sending, so a handler that calls Quit() again returns at once instead of
    // recursing.
    S().quitRequested = true;
    SendQuit();
}

bool Application::IsQuitRequested() {
    return S().quitRequested;
}
bool Application::isFocused() {
    return S().focused;
}
bool Application::isPaused() {
    return S().paused;
}
int Application::targetFrameRate() {
    return S().targetFrameRate;
}
void Application::SetTargetFrameRate(int framesPerSecond) {
    S().targetFrameRate = framesPerSecond;
}
bool Application::runInBackground() {
    return S().runInBackground;
}
void Application::SetRunInBackground(bool run) {
    S().runInBackground = run;
}
const std::string& Application::version() {
    return S().version;
}
void Application::SetVersion(std::string version) {
    S().version = std::move(version);
}
EngineEvent<bool>& Application::pauseChanged() {
    return S().pauseChanged;
}
EngineEvent<bool>& Application::focusChanged() {
    return S().focusChanged;
}
EngineEvent<>& Application::quitting() {
    return S().quitting;
}

// Listeners are dropped along with the flags, so none from a finished loop is called in the next.
// The version text is kept.
void Application::ResetState() {
    State& s = S();
    s.focused = true;
    s.paused = false;
    s.quitRequested = false;
    s.targetFrameRate = -1;
    s.runInBackground = true;
    s.pauseChanged.Clear();
    s.focusChanged.Clear();
    s.quitting.Clear();
}

}  // namespace hw::platform
