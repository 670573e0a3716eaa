#pragma once

#include <functional>
#include <iosfwd>
#include <map>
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
class FileLogSink;
class VirtualDeviceClock;
}  // namespace hw::platform

namespace hw::app {

class ButtonNumbers;
class LogRing;
struct Command;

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
    // The application's last moments as the phone would send them, then a save; false when the save
    // failed.
    bool Shutdown();

    // A command of another front end (the window's), run by Execute in script and terminal mode alike.
    // The handler gets the text after the command word and prints to out; false with an error fails the
    // command as a built-in one fails.
    using CommandHandler =
        std::function<bool(const std::string& args, std::ostream& out, std::string& error)>;
    void AddCommand(std::string name, CommandHandler handler);
    // Runs after every frame the game advances (at the end of the frame). A front end with a frame of its
    // own (a window) also keeps the terminal session alive past the end of standard input: it ends with
    // `quit` or when the application is asked to quit.
    void SetFrameHook(std::function<void()> hook);

    void SetSurface(std::shared_ptr<IGameSurface> surface);
    // Where the terminal session and `--script -` read their lines (stdin unless set).
    void SetInput(int fd) { input_ = fd; }
    IGameSurface& Surface() { return *surface_; }
    hw::platform::FrameLoop& Loop() { return loop_; }

    // Set by a signal handler; checked between frames.
    static void RequestStop(int signal);
    // SIGINT and SIGTERM request a stop (the store is saved on the way out).
    static void InstallStopSignals();

  private:
    int RunScript();
    int RunInteractive();
    bool Perform(const Command& command);
    bool PerformCommand(const Command& command);
    // Prints the errors the game logged since the log's mark: what a press set off and could not do
    // (a snapshot that could not be written) is part of the command's result.
    void ReportErrors(std::size_t mark);
    bool Click(const Command& command);
    bool Prefs(const Command& command);
    bool AdsShown(const Command& command);
    bool Fail(const std::string& message);
    void PrintUi();
    // The numbers of `ui` for these lines (0: none), kept while a node stays listed.
    std::vector<int> NumberButtons(const std::vector<UiLine>& lines);
    // Runs a few frames, and on until no text is being typed out, so that a player sees what a command did.
    void Settle();
    bool AdvanceFrames(double seconds);  // false when a stop was requested
    bool WaitForText(const std::string& text, double limit, bool absent = false);
    // The visible line of a button by its number in `ui`, or by its path.
    std::optional<UiLine> FindButton(const Command& command);
    bool OpenStore(std::string& error);

    Options options_;
    std::ostream& out_;
    std::ostream& err_;
    hw::platform::FrameLoop loop_;
    std::shared_ptr<IGameSurface> surface_;
    std::unique_ptr<hw::platform::DataFolderLock> folderLock_;
    std::shared_ptr<hw::platform::Preferences> store_;
    std::shared_ptr<LogRing> logRing_;
    std::unique_ptr<hw::platform::PreferencesAutosave> autosave_;
    std::vector<std::uint64_t> appListeners_;  // pause, focus and quit listeners that save the store
    std::shared_ptr<hw::platform::FileLogSink> logFile_;
    std::shared_ptr<hw::platform::VirtualDeviceClock> clock_;  // script mode: moves with loop_
    std::unique_ptr<ButtonNumbers> numbers_;
    int input_ = 0;  // stdin
    bool scriptMode_ = false;
    bool quit_ = false;
    bool shutDown_ = false;
    bool shutdownSaved_ = true;
    bool gameStarted_ = false;
    std::optional<hw::platform::Vector3> lastCamera_;  // where `camera` last saw the camera
    std::map<std::string, CommandHandler, std::less<>> extraCommands_;
    // Whether a first word names one of extraCommands_, for the parser.
    std::function<bool(std::string_view)> IsExtra() const {
        return [this](std::string_view name) { return extraCommands_.find(name) != extraCommands_.end(); };
    }
    hw::platform::FrameLoop::HookId frameHook_ = 0;
};

}  // namespace hw::app
