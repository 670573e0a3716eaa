#pragma once

#include <string>

#include "platform/engine/EngineEvent.h"

namespace hw::platform {

// The application's pause, focus and quit messages (sent by the front end or the tests) and its
// version text. Each message reaches every awoken component on an active object, then the listeners.
class Application {
  public:
    static void SendPause(bool paused);
    static void SendFocus(bool hasFocus);
    static void SendQuit();
    // Asks the front end to quit: the quit message goes out now, the front end stops when it polls.
    static void Quit();
    static bool IsQuitRequested();

    static bool isFocused();
    static bool isPaused();

    // Frames per second the front end aims at (-1: the platform's default).
    static int targetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    // Whether the game keeps running while it is not in front.
    static bool runInBackground();
    static void SetRunInBackground(bool run);

    static const std::string& version();
    static void SetVersion(std::string version);

    static EngineEvent<bool>& pauseChanged();
    static EngineEvent<bool>& focusChanged();
    static EngineEvent<>& quitting();

  private:
    friend class ObjectWorld;
    static void ResetState();
};

}  // namespace hw::platform
