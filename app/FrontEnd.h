#pragma once

#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/GameSurface.h"
#include "app/Options.h"
#include "platform/engine/Math.h"
#include "platform/runtime/FrameLoop.h"

namespace hw::platform {
class Preferences;
class PreferencesAutosave;
class DataFolderLock;
class CaptureLogSink;
class FileLogSink;
class VirtualDeviceClock;
}  // namespace hw::platform

namespace hw::app {

// Boots the platform and the game and speaks the command language, from a script or a terminal.
class FrontEnd {
  public:
    FrontEnd(Options options, std::ostream& out, std::ostream& err);
    ~FrontEnd();

    // Everything up to a running game; false with a message (nothing is left half-written).
    bool Boot(std::string& error);
    // Runs the script or the interactive session; returns the process exit code.
    int Run();

    // Runs one command line. False when it failed; the message has been printed.
    bool Execute(const std::string& line);
    bool QuitRequested() const { return quit_; }
    // The application's last moments as the phone would send them, then a save. False (with the message
    // printed) when the store could not be written.
    bool Shutdown();

    void SetSurface(std::shared_ptr<IGameSurface> surface);
    IGameSurface& Surface() { return *surface_; }
    hw::platform::FrameLoop& Loop() { return loop_; }

    // Set by a signal handler; checked between frames.
    static void RequestStop(int signal);

  private:
    int RunScript();
    int RunInteractive();
    bool Fail(const std::string& message);
    void PrintUi();
    bool AdvanceFrames(double seconds);  // false when a stop was requested
    bool WaitForText(const std::string& text, double limit, bool absent = false);
    bool ResolveClickTarget(const std::string& arg, std::string& path);
    bool OpenStore(std::string& error);

    Options options_;
    std::ostream& out_;
    std::ostream& err_;
    hw::platform::FrameLoop loop_;
    std::shared_ptr<IGameSurface> surface_;
    std::unique_ptr<hw::platform::DataFolderLock> folderLock_;
    std::shared_ptr<hw::platform::Preferences> store_;
    std::unique_ptr<hw::platform::PreferencesAutosave> autosave_;
    std::vector<std::uint64_t> appListeners_;  // pause, focus and quit listeners that save the store
    std::shared_ptr<hw::platform::CaptureLogSink> logCapture_;
    std::shared_ptr<hw::platform::FileLogSink> logFile_;
    std::shared_ptr<hw::platform::VirtualDeviceClock> clock_;  // script mode: moves with loop_
    std::vector<std::string> lastClickable_;                   // numbered buttons of the last `ui` listing
    bool scriptMode_ = false;
    bool quit_ = false;
    bool shutDown_ = false;
    bool shutdownSaved_ = true;
    bool gameStarted_ = false;
    std::optional<hw::platform::Vector3> lastCamera_;  // where `camera` last saw the camera
};

}  // namespace hw::app
