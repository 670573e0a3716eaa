/*
 * Runs the game without a window of its own, driven by text commands. Boot readies the data
 * folder, log, clock, store and outside services in that order, starts the game and wires a
 * surface to it. Run then reads commands from a script or a prompt, and Execute takes single
 * lines. Parsed lines go through Perform, which acts on the surface, the services or the frame
 * loop and prints the result. Shutdown sends the closing messages and saves once, whoever calls it
 * first. A stop signal is only noted, and the loops poll for it.
 */
#include "app/FrontEnd.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/ButtonNumbers.h"
#include "app/CanvasSurface.h"
#include "app/Command.h"
#include "app/GameListings.h"
#include "app/GameState.h"
#include "app/InputFile.h"
#include "app/LineReader.h"
#include "app/LogRing.h"
#include "app/SnapshotImport.h"
#include "app/WorldInput.h"
#include "game/GameScenes.h"
#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/DataFolder.h"
#include "platform/runtime/DataFolderLock.h"
#include "platform/runtime/DeviceClock.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"
#include "platform/runtime/PreferencesAutosave.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/TextFormat.h"
#include "platform/sdk/AdsSdk.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "platform/sdk/AttributionSdk.h"
#include "platform/sdk/DeepLinkSdk.h"
#include "platform/sdk/NotificationsSdk.h"
#include "platform/sdk/RemoteConfigSdk.h"

namespace hw::app {

using namespace hw::platform;

namespace {

// The number of the stop signal received, 0 while there is none. It is global because a signal
// handler gets no object to work on, and atomic because the handler can interrupt the loops that
// read it at any point.
std::atomic<int> g_stopSignal{0};

// The numbers of `ui` go to the buttons a tap would reach and could press.
bool IsNumbered(const UiLine& line) {
    return line.clickable && !line.refused;
}

// The value goes in with its own JSON type, so that Prefs can tell strings from numbers. std::get
// throws when the variant holds another alternative, so each case must ask for exactly the type
// that Type() names.
nlohmann::json EntryJson(const PreferenceEntry& e) {
    nlohmann::json j;
    j["key"] = e.key;
    j["type"] = std::string(ToString(e.Type()));
    switch (e.Type()) {
        case PreferenceType::Int:
            j["value"] = std::get<std::int32_t>(e.value);
            break;
        case PreferenceType::Float:
            // The float widens to a double in the JSON, and a whole number keeps its fraction: 2
            // is dumped as 2.0 and 0.5 as 0.5. That dumped text is what Prefs compares with.
            j["value"] = std::get<float>(e.value);
            break;
        case PreferenceType::String:
            j["value"] = std::get<std::string>(e.value);
            break;
    }
    return j;
}

}  // namespace

// --- setup -------------------------------------------------------------------------------------------------

FrontEnd::FrontEnd(Options options, std::ostream& out, std::ostream& err)
    : options_(std::move(options)),
      out_(out),
      err_(err),
      surface_(std::make_shared<CanvasSurface>()),
      numbers_(std::make_unique<ButtonNumbers>()) {
    // A script of "-" means standard input and counts as a script too; only an empty option gives
    // the prompt.
    scriptMode_ = !options_.script.empty();
}

// Takes down what Boot built, roughly in reverse. The game stops first, while the store, the
// autosave and the surface it may still use are all there. It also runs after a Boot that failed
// half way, so each step tests whether its part was ever made.
FrontEnd::~FrontEnd() {
    if (gameStarted_) hw::game::StopGame();
    // The listeners capture this and the messages outlive the object, so they must be removed. The
    // indices follow the order in which OpenStore adds them: pause, focus, quit.
    if (!appListeners_.empty()) {
        Application::pauseChanged().Remove(appListeners_[0]);
        Application::focusChanged().Remove(appListeners_[1]);
        Application::quitting().Remove(appListeners_[2]);
    }
    // The autosave was built on the loop and the store, so it goes before the store is let go.
    autosave_.reset();
    // The store closes before the folder's lock goes, so the next copy finds it closed.
    if (store_ && &Preferences::Current() == store_.get()) Preferences::SetCurrent(nullptr);
    // The lock is a member and is released only after this body has ended, which gives the order
    // described above.
    store_.reset();
    // The clock outlives the loop it follows: stop it where it stands.
    if (clock_) clock_->SetElapsedSource(nullptr);
    // The sinks go last, so that messages logged by the steps above still reach the ring and the
    // file.
    if (logRing_) Log::RemoveSink(logRing_);
    if (logFile_) Log::RemoveSink(logFile_);
}

// Runs as a signal handler, where very little is allowed, so it stores the number and nothing
// else. The loops see it at their next check and leave the normal way, which lets Run still save.
void FrontEnd::RequestStop(int signal) {
    g_stopSignal = signal;
}

void FrontEnd::InstallStopSignals() {
    // The empty braces zero sa_flags, so SA_RESTART is off: a read or ppoll that is waiting
    // returns with EINTR instead of resuming. With the flag set, a script waiting on stdin would
    // not notice the signal until more input came.
    struct sigaction action {};
    action.sa_handler = RequestStop;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

// Adding a name a second time replaces its handler.
void FrontEnd::AddCommand(std::string name, CommandHandler handler) {
    extraCommands_[std::move(name)] = std::move(handler);
}

// At most one hook is installed: the old one is removed before the new one is added, and an empty
// function just removes it. The handle is 0 while there is none, and RunInteractive takes a
// nonzero handle to mean that a window is open.
void FrontEnd::SetFrameHook(std::function<void()> hook) {
    if (frameHook_) loop_.RemoveHook(frameHook_);
    frameHook_ = hook ? loop_.AddHook(FramePhase::EndOfFrame, std::move(hook)) : 0;
}

// A null surface is replaced by a plain CanvasSurface, so the commands can use surface_ without a
// test. Boot calls this at its end, so a surface set before Boot is lost; a front end with its own
// has to set it afterwards.
void FrontEnd::SetSurface(std::shared_ptr<IGameSurface> surface) {
    surface_ = surface ? std::move(surface) : std::make_shared<CanvasSurface>();
}

// --- boot --------------------------------------------------------------------------------------------------

bool FrontEnd::Boot(std::string& error) {
    // A script that cannot be run is refused before anything is touched.
    if (scriptMode_ && options_.script != "-" &&
        !InputFile::Check(options_.script, "script", InputFile::kMaxBytes, error))
        return false;
    // Must come before the first use of DataFolder::Path or File, since the lock, the log, the
    // store and the service files below all take their place from it.
    if (!options_.dataDir.empty()) DataFolder::Set(options_.dataDir);
    if (!DataFolder::EnsureExists()) {
        error = "cannot create the data folder " + DataFolder::Path();
        return false;
    }
    // A second copy on the same folder would mix its saves with ours into a state neither had; it stops
    // before it writes anything there, its log included.
    folderLock_ = DataFolderLock::Acquire(DataFolder::Path(), error);
    if (!folderLock_) return false;
    // ReportErrors and the log command read from this ring. It joins the log early so that the
    // rest of the boot is in it.
    logRing_ = std::make_shared<LogRing>();
    Log::AddSink(logRing_);
    logFile_ = std::make_shared<FileLogSink>(DataFolder::File("hearthwick.log"));
    Log::AddSink(logFile_);
    // The terminal shows warnings and errors; the log file and `log` keep everything.
    Log::SetStderrLevel(LogLevel::Warning);

    if (scriptMode_) {
        // Without --now the virtual clock starts at the device's present time. The option is read
        // in this branch only, so it matters to scripts alone.
        DateTime start = DeviceClock::Current().UtcNow();
        if (!options_.now.empty()) {
            auto parsed = DateTime::ParseIso(options_.now);
            if (!parsed) {
                error = "--now takes an ISO 8601 instant such as 2026-01-01T09:00:00Z, not '" + options_.now +
                        "'";
                return false;
            }
            start = parsed->ToUniversalTime();
        }
        clock_ = std::make_shared<VirtualDeviceClock>(start);
        // Device time follows the frames the loop has run, not the wall clock: a script that waits
        // 3600 seconds finds the clock an hour further on, however quickly those frames ran. The
        // lambda captures this, which is why the destructor clears the source.
        clock_->SetElapsedSource([this] { return loop_.UnscaledTime(); });
        DeviceClock::SetCurrent(clock_);
    }
    // Seeded before StartGame, so that the game's first draws already come from the given seed.
    if (options_.seed) Random::InitState(*options_.seed);

    // Check the snapshot before the store is touched: a bad file changes nothing.
    std::vector<std::vector<PreferenceEntry>> imported(options_.importFiles.size());
    for (std::size_t i = 0; i < options_.importFiles.size(); ++i)
        if (!ReadSnapshot(options_.importFiles[i], imported[i], error)) return false;

    if (!OpenStore(error)) return false;
    // The snapshots are applied in the order given, each on the state the one before it left, and
    // before the game starts and reads the store.
    for (std::size_t i = 0; i < imported.size(); ++i) {
        if (!ApplySnapshot(imported[i], *store_)) {
            error = "the snapshot could not be written into the store " + DataFolder::File("prefs.db") +
                    " (see the log above); the game was not started";
            return false;
        }
        Log::Info("[FrontEnd] Imported " + std::to_string(imported[i].size()) + " entries from " +
                  options_.importFiles[i]);
    }

    // The services get their files before the game starts, and the attribution service its id file
    // and seed before its own Start. A run without a seed passes 0 there.
    AnalyticsSdk::Instance().SetOutputFile(DataFolder::File("analytics.jsonl"));
    RemoteConfigSdk::Instance().SetFile(DataFolder::File("remote_config.json"));
    RemoteConfigSdk::Instance().Reload();
    AttributionSdk::Instance().SetIdFile(DataFolder::File("attribution_id"));
    AttributionSdk::Instance().SetSeed(options_.seed.value_or(0));
    if (!options_.link.empty()) DeepLinkSdk::Instance().SetLaunchUrl(options_.link);
    // The outside services start with the process, before the game asks for their ids.
    AttributionSdk::Instance().Start("");
    AdsSdk::Instance().Initialize("");

    Log::Info("hearthwick: runtime booted");
    hw::game::AllowDebugPanel(options_.debug);
    if (!hw::game::StartGame()) {
        error = "the game could not start (see " + DataFolder::File("hearthwick.log") + ")";
        return false;
    }
    // Set only after a successful start, so the destructor does not stop a game that never ran.
    gameStarted_ = true;
    auto surface = std::make_shared<CanvasSurface>();
    // Both handlers below hold this shared pointer, so the WorldInput lives as long as the surface
    // keeps them. It works on loop_, so a surface with these handlers should not be used once the
    // front end is gone.
    auto world = std::make_shared<WorldInput>(loop_);
    surface->SetTapHandler(
        [world](const std::string& name, std::string& failure) { return world->Tap(name, failure); });
    surface->SetDragHandler([world](const std::string& from, const std::string& to, std::string& failure) {
        return world->Drag(from, to, failure);
    });
    surface->SetStateProvider(DescribeGameState);
    surface->SetListingProvider(DescribeGame);
    surface->SetNoteProvider(NoteOnButton);
    SetSurface(surface);
    return true;
}

bool FrontEnd::OpenStore(std::string& error) {
    // Without its store the game would play a new family as if it were the player's, so it does not start.
    Preferences::OpenResult opened = Preferences::Open(DataFolder::Path());
    if (!opened.store) {
        error = opened.message + "; the game was not started";
        return false;
    }
    store_ = std::move(opened.store);
    // Made current before StartGame, so that what the game reads and writes through
    // Preferences::Current goes to this store from its first access.
    Preferences::SetCurrent(store_);
    autosave_ = std::make_unique<PreferencesAutosave>(loop_, store_);
    // The game's own listeners of these messages, which come after these, may still write: the sync
    // comes after them (at once for the messages the front end sends itself).
    appListeners_ = {
        Application::pauseChanged().Add([this](bool paused) {
            // Only going into the pause saves; the same message with false is the resume. The
            // focus listener below tests the opposite value, because there false means the focus
            // was lost.
            if (paused) autosave_->FlushAtEndOfFrame();
        }),
        Application::focusChanged().Add([this](bool focused) {
            if (!focused) autosave_->FlushAtEndOfFrame();
        }),
        Application::quitting().Add([this] { autosave_->FlushAtEndOfFrame(); }),
    };
    return true;
}

// --- the script and the prompt -----------------------------------------------------------------------------

int FrontEnd::Run() {
    int code = scriptMode_ ? RunScript() : RunInteractive();
    // Shutdown runs however the loop ended. After quit it does nothing more and returns the result
    // it recorded. A failed save turns a clean 0 into 1 but leaves a code that already tells of a
    // failure.
    if (!Shutdown() && code == 0) code = 1;
    // The shell convention for a run ended by a signal: SIGINT is 2 and gives 130, SIGTERM is 15
    // and gives 143. Tested after Shutdown, so the game is saved first and a signal that arrives
    // during the save still counts.
    if (g_stopSignal) return 128 + g_stopSignal;
    return code;
}

// Runs the lines one by one as they are read and stops at the first that fails, with code 1.
// Reaching the end, quit and a stop signal all return 0 here; Run works out the final code.
int FrontEnd::RunScript() {
    const bool fromStdin = options_.script == "-";
    const int fd = fromStdin ? input_ : ::open(options_.script.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        err_ << "error: cannot read script " << options_.script << "\n";
        return 1;
    }
    // Closes the script on every way out of the function, the early returns included. Standard
    // input is not ours to close.
    struct Closer {
        int fd;
        bool owned;
        ~Closer() {
            if (owned) ::close(fd);
        }
    } closer{fd, !fromStdin};

    LineReader reader(Command::kMaxLineBytes);
    std::uintmax_t total = 0;
    int number = 0;
    bool ended = false;
    std::string line;
    bool tooLong = false;
    char buffer[16 * 1024];
    while (!quit_ && !g_stopSignal && !Application::IsQuitRequested()) {
        // Lines already buffered are used up before more is read, so commands run as their text
        // arrives. This matters when another program feeds stdin and waits for each answer.
        if (!reader.Next(line, tooLong)) {
            if (ended) break;
            ssize_t n = ::read(fd, buffer, sizeof buffer);
            // Back to the loop's condition, which ends the run if the interruption was a stop
            // signal.
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                // The loop goes round once more after Finish, so a last line without a newline can
                // still be handed out and run. Only when Next then finds nothing does ended break
                // the loop. A read error is treated as the end of the input as well.
                reader.Finish();
                ended = true;
                continue;
            }
            total += static_cast<std::uintmax_t>(n);
            // A pipe or a device that never ends is no script; stdin may carry a long session.
            if (!fromStdin && total > InputFile::kMaxBytes) {
                err_ << "error: script " << options_.script << " is larger than "
                     << InputFile::SizeText(InputFile::kMaxBytes) << "\n";
                return 1;
            }
            reader.Append({buffer, static_cast<std::size_t>(n)});
            continue;
        }
        // Blank lines and comments are counted too, so the number in an error message is the
        // line's number in the script.
        ++number;
        Command command;
        std::string error;
        // A line over the limit is not parsed at all; the test stands first so that ParseCommand
        // never sees it.
        const bool parsed = !tooLong && ParseCommand(line, command, error, IsExtra());
        if (tooLong) error = Command::TooLongMessage();
        if (parsed && command.kind == CommandKind::None) continue;
        // A line that does not parse is not echoed: it may hold what a terminal should not be sent.
        // A pipe reading the run sees each command as it starts, not when a buffer fills.
        if (parsed) out_ << "> " << TrimLine(line) << "\n" << std::flush;
        // Only a parse fault is printed here. Perform prints its own failures, so printing for
        // both would show an error twice.
        if (!parsed) Fail(error);
        if (!parsed || !Perform(command)) {
            err_ << "error: script stopped at line " << number;
            if (parsed) err_ << ": " << TrimLine(line);
            err_ << "\n";
            out_.flush();
            return 1;
        }
    }
    return 0;
}

// One thread serves both the frames and the keyboard: each round either runs a frame that is due
// or waits for input until the next one is. A failing command is reported and the session goes on,
// unlike in a script.
int FrontEnd::RunInteractive() {
    using RealClock = std::chrono::steady_clock;
    const auto frame = std::chrono::duration_cast<RealClock::duration>(
        std::chrono::duration<double>(FrameLoop::kDefaultFrame));
    // The first frames are the loading screen's: nothing can be pressed yet.
    out_ << "The game is loading: wait for GO! on the event button (type ui to see it), or type help.\n";
    out_ << "> " << std::flush;
    LineReader reader(Command::kMaxLineBytes);
    auto last = RealClock::now();
    auto deadline = last + frame;
    bool reading = true;
    while (!quit_ && !g_stopSignal && !Application::IsQuitRequested()) {
        // Input is waited for only until the next frame is due, so a frame starts on time whatever its
        // work took (a frame that overran starts the next at once, without trying to catch up).
        auto now = RealClock::now();
        if (now >= deadline) {
            // The game gets the real time since the last frame, so its speed matches the wall
            // clock even when frames come late.
            loop_.Tick(std::chrono::duration<float>(now - last).count());
            last = now;
            // Stepping from the deadline and not from now keeps small delays from adding up. With
            // a frame of 20 ms and a deadline at 100, a tick at 103 sets the next to 120, while a
            // tick at 125 has missed that one too and sets 145.
            deadline += frame;
            if (deadline <= now) deadline = now + frame;
            continue;
        }
        const auto left = std::chrono::duration_cast<std::chrono::nanoseconds>(deadline - now).count();
        // ppoll wants whole seconds and the nanoseconds left over, which must stay below a
        // billion: 1,500,000,000 ns become 1 s and 500,000,000 ns. The time left is above zero, as
        // a deadline already reached was handled above.
        const timespec wait{static_cast<time_t>(left / 1000000000), static_cast<long>(left % 1000000000)};
        pollfd fd{input_, POLLIN, 0};
        // Once the input has ended, no descriptor is passed and the call is a plain sleep until
        // the next frame. Polling the ended input would return at once each time and keep the
        // processor busy.
        int ready = ::ppoll(&fd, reading ? 1 : 0, &wait, nullptr);
        if (ready <= 0) continue;
        char buf[512];
        ssize_t n = ::read(input_, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // End of input; a window stays open until it is closed.
            if (!frameHook_) break;
            reading = false;
            continue;
        }
        // A chunk may hold part of a line or several lines. The reader keeps what is incomplete
        // for the next read, and the loop below runs each complete line.
        reader.Append({buf, static_cast<std::size_t>(n)});
        std::string line;
        bool tooLong = false;
        while (!quit_ && reader.Next(line, tooLong)) {
            Command command;
            std::string error;
            if (tooLong) {
                Fail(Command::TooLongMessage());
            } else if (!ParseCommand(line, command, error, IsExtra())) {
                Fail(error);
            } else if (command.kind != CommandKind::None) {
                Perform(command);
                // After quit the game has been shut down, so it must not be ticked by Settle, nor
                // a new prompt shown.
                if (quit_) break;
                if (command.ActsOnGame()) {
                    // Taken after Perform, which has already reported the errors of the press
                    // itself. Only those logged while the game settles are printed here, so none
                    // appears twice.
                    const std::size_t mark = logRing_ ? logRing_->Written() : 0;
                    Settle();
                    ReportErrors(mark);
                    PrintUi();
                }
            }
            out_ << "> " << std::flush;
        }
    }
    return 0;
}

// --- output and waiting ------------------------------------------------------------------------------------

bool FrontEnd::Fail(const std::string& message) {
    // Flushing the normal output first keeps the error after the lines that led to it when both go
    // to one terminal. The result is always false, so callers can write return Fail(...) or put it
    // after ||.
    out_.flush();
    err_ << "error: " << message << "\n";
    return false;
}

// PrintUi and FindButton both number through here, with the same rule and the same numbers_, so
// that a number the player reads leads click to the same button. The result runs parallel to the
// lines, with 0 for a line that has no number.
std::vector<int> FrontEnd::NumberButtons(const std::vector<UiLine>& lines) {
    std::vector<bool> numbered;
    for (const UiLine& l : lines) numbered.push_back(IsNumbered(l));
    return numbers_->Number(lines, numbered);
}

void FrontEnd::PrintUi() {
    auto lines = surface_->VisibleUi();
    if (lines.empty()) {
        // The loading screen and a change of scene show no UI: what the state would say then (no people,
        // house 0) is not the game's yet.
        out_ << "(nothing is shown yet: the game is loading, wait for GO!)\n";
        return;
    }
    const std::vector<int> numbers = NumberButtons(lines);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const UiLine& l = lines[i];
        std::string mark = numbers[i] ? "[" + std::to_string(numbers[i]) + "]" : "   ";
        out_ << mark << (l.onTopPopup ? " * " : "   ") << l.path;
        if (!l.text.empty()) out_ << "  \"" << l.text << "\"";
        if (!l.note.empty()) out_ << "  (" << l.note << ")";
        out_ << "\n";
    }
}

// Runs frames until the visible UI has stood still for kQuietFrames in a row, so that the listing
// printed afterwards shows the outcome of a command and not the middle of it.
void FrontEnd::Settle() {
    // Longer than a button's press feedback, after which its action runs; a text typing itself out changes
    // the listing more often than this.
    constexpr int kQuietFrames = 21;
    constexpr double kLimitSeconds = 5;
    // The limit counts the loop's time and ends the wait for a UI that keeps changing, such as a
    // running countdown.
    const double end = loop_.UnscaledTime() + kLimitSeconds;
    std::vector<UiLine> last = surface_->VisibleUi();
    int quiet = 0;
    while (!g_stopSignal && loop_.UnscaledTime() < end) {
        loop_.Tick(FrameLoop::kDefaultFrame);
        std::vector<UiLine> now = surface_->VisibleUi();
        const bool typing = std::any_of(now.begin(), now.end(), [](const UiLine& l) { return l.typing; });
        // Any change, or any text still typing, starts the count again from 0: after 20 quiet
        // frames and one change, another 21 are needed.
        quiet = now == last && !typing ? quiet + 1 : 0;
        if (quiet >= kQuietFrames) return;
        last = std::move(now);
    }
}

bool FrontEnd::AdvanceFrames(double seconds) {
    // The small slack absorbs rounding in the summed frame times. Ten steps of 0.1 add up to
    // 0.9999999999999999 in a double, and without the slack a wait of 1 second would run an
    // eleventh frame.
    double end = loop_.UnscaledTime() + seconds - 1e-9;
    while (loop_.UnscaledTime() < end) {
        if (g_stopSignal) return false;
        loop_.Tick(FrameLoop::kDefaultFrame);
    }
    return true;
}

bool FrontEnd::WaitForText(const std::string& text, double limit, bool absent) {
    double end = loop_.UnscaledTime() + limit;
    // The loop goes on while the text's presence equals absent: with absent false it waits while
    // the text is missing, with absent true while it is still shown. The test comes before the
    // first frame, so a condition already met costs no time and a limit of 0 is a single check.
    while (surface_->ShowsText(text) == absent) {
        if (g_stopSignal || loop_.UnscaledTime() >= end) return false;
        loop_.Tick(FrameLoop::kDefaultFrame);
    }
    return true;
}

std::optional<UiLine> FrontEnd::FindButton(const Command& command) {
    // A number of 0 means the button was given by path. Returning here also keeps 0 out of the
    // search below, where it would match the lines that have no number.
    if (command.number <= 0) return surface_->VisibleLine(command.target);
    std::vector<UiLine> lines = surface_->VisibleUi();
    const std::vector<int> numbers = NumberButtons(lines);
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (numbers[i] == command.number) return std::move(lines[i]);
    return std::nullopt;
}

// --- commands ----------------------------------------------------------------------------------------------

bool FrontEnd::Execute(const std::string& line) {
    // Runs a line without echoing it. A blank line or a comment parses to the kind None and counts
    // as a success.
    Command command;
    std::string error;
    if (!ParseCommand(line, command, error, IsExtra())) return Fail(error);
    return Perform(command);
}

bool FrontEnd::Click(const Command& command) {
    std::optional<UiLine> button = FindButton(command);
    if (command.number > 0 && !button)
        return Fail("no button numbered " + std::to_string(command.number) + " is shown");
    // Only a missing number has failed by now. A path with no visible line still goes to the
    // surface, whose own message then says why the click failed.
    const std::string& path = button ? button->path : command.target;
    std::string error;
    if (!(button ? surface_->ClickLine(*button, error) : surface_->Click(path, error))) return Fail(error);
    // The press reached the button, but the game holds it closed or it leads nowhere yet.
    if (button && !button->note.empty()) out_ << path << "  (" << button->note << ")\n";
    return true;
}

bool FrontEnd::AdsShown(const Command& command) {
    const std::vector<AdInfo>& shown = AdsSdk::Instance().ShownHistory();
    if (shown.empty()) out_ << "(no advert was shown)\n";
    for (const AdInfo& ad : shown)
        out_ << (ad.format == AdFormat::Interstitial ? "interstitial"
                 : ad.format == AdFormat::Rewarded   ? "rewarded"
                                                     : "banner")
             << "  " << ad.placement << "\n";
    // The adverts are listed before the count is checked, so a failing script shows what was
    // there. hasValue and not the number tells whether a count was given, so expecting 0 is a real
    // check.
    if (command.hasValue && shown.size() != static_cast<std::size_t>(command.number))
        return Fail(std::to_string(shown.size()) + " adverts were shown, not " +
                    std::to_string(command.number));
    return true;
}

bool FrontEnd::Prefs(const Command& command) {
    for (const auto& e : store_->Entries()) {
        if (!command.target.empty() && e.key != command.target) continue;
        nlohmann::json j = EntryJson(e);
        out_ << j.dump() << "\n";
        if (command.hasValue) {
            // `prefs KEY VALUE` checks the stored value (a string as is, a number as its JSON text).
            std::string stored = j["value"].is_string() ? j["value"].get<std::string>() : j["value"].dump();
            // Only the text is compared, not the type: a stored number 5 and a stored string 5
            // both match 5.
            if (stored != command.text)
                return Fail("'" + e.key + "' holds " + stored + ", not " + command.text);
        }
        // With a key given, the search ends at its entry; reaching the end of the loop therefore
        // means the key is not stored.
        if (!command.target.empty()) return true;
    }
    if (!command.target.empty()) return Fail("no stored key '" + command.target + "'");
    return true;
}

bool FrontEnd::Perform(const Command& command) {
    // The commands that can set off the game's own code directly. An error the game logs while one
    // of them runs is shown at once, but does not make the command fail: ok is returned unchanged.
    const bool press = command.kind == CommandKind::Click || command.kind == CommandKind::Type ||
                       command.kind == CommandKind::Tap || command.kind == CommandKind::Drag ||
                       command.kind == CommandKind::Extra;
    const std::size_t mark = logRing_ ? logRing_->Written() : 0;
    const bool ok = PerformCommand(command);
    if (press) ReportErrors(mark);
    return ok;
}

void FrontEnd::ReportErrors(std::size_t mark) {
    if (!logRing_) return;
    // mark is the value of Written() taken before the action, so older errors are left out.
    // Warnings stay in the log.
    for (const LogEntry& entry : logRing_->Since(mark))
        if (entry.level == LogLevel::Error) out_ << "the game reported an error: " << entry.message << "\n";
}

bool FrontEnd::PerformCommand(const Command& command) {
    // Boot must have succeeded before most commands: store_, autosave_ and logRing_ are used below
    // without a null test.
    std::string error;
    switch (command.kind) {
        case CommandKind::None:
            return true;
        case CommandKind::Help:
            out_ << CommandHelp();
            if (!extraCommands_.empty()) {
                out_ << "this front end adds:";
                for (const auto& [name, handler] : extraCommands_) out_ << " " << name;
                out_ << "\n";
            }
            return true;
        case CommandKind::Ui:
            PrintUi();
            return true;
        case CommandKind::State:
            out_ << surface_->StateText() << "\n";
            return true;
        case CommandKind::People:
            out_ << surface_->Listing(GameListing::People);
            return true;
        case CommandKind::House:
            out_ << surface_->Listing(GameListing::House);
            return true;
        case CommandKind::World:
            out_ << surface_->Listing(GameListing::World);
            return true;
        case CommandKind::Camera: {
            Camera* camera = Camera::main();
            if (!camera) return Fail("no camera is showing the world");
            Vector3 p = camera->transform().position();
            // The distance is measured from the last position printed by this command. With no
            // earlier position there is nothing to compare, and the check passes.
            if (command.moved && lastCamera_ && (p - *lastCamera_).Magnitude() < 0.01f)
                return Fail("the camera has not moved");
            // Not reached when the check fails, so the old position stays and slow movement adds
            // up: at 0.004 a check, the first two fail at 0.004 and 0.008 and the third passes at
            // 0.012.
            lastCamera_ = p;
            out_ << "camera " << FormatNumber(static_cast<double>(p.x), "0.##") << " "
                 << FormatNumber(static_cast<double>(p.y), "0.##") << " "
                 << FormatNumber(static_cast<double>(p.z), "0.##") << "\n";
            return true;
        }
        case CommandKind::Click:
            return Click(command);
        case CommandKind::Type:
            // The right side of || runs only after the surface has failed and filled in error, so
            // Fail prints the finished message.
            return surface_->Type(command.target, command.text, error) || Fail(error);
        case CommandKind::Tap:
            return surface_->Tap(command.from.text, error) || Fail(error);
        case CommandKind::Drag:
            return surface_->Drag(command.from.text, command.to.text, error) || Fail(error);
        case CommandKind::Wait:
            return AdvanceFrames(command.seconds) || Fail("stopped while waiting");
        case CommandKind::Until:
            if (!WaitForText(command.text, command.seconds, command.absent)) {
                std::ostringstream msg;
                msg << (command.absent ? "a visible node still showed \"" : "no visible node showed \"")
                    << command.text << "\" after " << command.seconds << " s";
                return Fail(msg.str());
            }
            return true;
        case CommandKind::Prefs:
            return Prefs(command);
        case CommandKind::Ads:
            if (command.target == "shown") return AdsShown(command);
            AdsSdk::Instance().SetOutcome(command.adOutcome);
            out_ << "adverts: " << ToString(command.adOutcome) << "\n";
            return true;
        case CommandKind::Notifications: {
            auto list = NotificationsSdk::Instance().Scheduled();
            if (list.empty()) out_ << "(no notification is scheduled)\n";
            for (const auto& n : list)
                out_ << n.id << "  " << n.fireTimeUtc.ToIsoString() << "  " << n.title
                     << (n.text.empty() ? "" : " - " + n.text) << "\n";
            return true;
        }
        case CommandKind::Analytics:
            for (const auto& e : AnalyticsSdk::Instance().Recent(command.count)) {
                nlohmann::json j = {{"time", e.time}, {"event", e.name}, {"params", e.parameters}};
                out_ << j.dump() << "\n";
            }
            return true;
        case CommandKind::Remote:
            if (!RemoteConfigSdk::Instance().Reload())
                return Fail("remote_config.json is malformed; the active values stay");
            out_ << "remote config: " << RemoteConfigSdk::Instance().Keys().size() << " keys\n";
            return true;
        case CommandKind::Log:
            for (const auto& e : logRing_->Last(command.count))
                out_ << "[" << ToString(e.level) << "] " << e.message << "\n";
            return true;
        case CommandKind::App:
            switch (command.appEvent) {
                case AppEvent::Pause:
                    Application::SendPause(true);
                    // The listener from OpenStore only asks for a save at the end of a frame, and
                    // a script may run no further frame. Flushing here, after SendPause has
                    // returned, also takes in what the game's listeners wrote.
                    autosave_->Flush();
                    break;
                case AppEvent::Resume:
                    Application::SendPause(false);
                    break;
                case AppEvent::FocusLost:
                    Application::SendFocus(false);
                    autosave_->Flush();
                    break;
                case AppEvent::FocusGained:
                    Application::SendFocus(true);
                    break;
            }
            return true;
        case CommandKind::Save:
            if (!autosave_->Flush())
                return Fail("the store " + DataFolder::File("prefs.db") +
                            " could not be saved (see the log)");
            out_ << "saved\n";
            return true;
        case CommandKind::Extra: {
            auto extra = extraCommands_.find(command.target);
            std::string error;
            if (extra == extraCommands_.end()) return Fail("unknown command '" + command.target + "'");
            if (!extra->second(command.text, out_, error)) return Fail(error);
            return true;
        }
        case CommandKind::Quit: {
            // Shut down here and not left to Run, so that the command itself can tell whether the
            // save worked. quit_ is set in either case: the game has had its quit message and
            // cannot go on.
            const bool saved = Shutdown();  // a failure is printed there
            quit_ = true;
            if (!saved) return false;
            out_ << "the game was saved\n";
            return true;
        }
    }
    // Each case above returns, so only a value outside the enum gets here.
    return Fail("unknown command");
}

// --- shutdown ----------------------------------------------------------------------------------------------

bool FrontEnd::Shutdown() {
    // A second call, or one before the store was opened, sends nothing and returns the recorded
    // result. The flag is set before the messages go out, so a listener that led back here could
    // not start the sequence again.
    if (shutDown_ || !store_) return shutdownSaved_;
    shutDown_ = true;
    Application::SendFocus(false);
    Application::SendPause(true);
    Application::SendQuit();
    // Flushed after all three messages, since the game may write to the store in answer to any of
    // them.
    shutdownSaved_ = autosave_->Flush();
    if (!shutdownSaved_)
        Fail("the store " + DataFolder::File("prefs.db") +
             " could not be saved (see the log); what was played since the last save is lost");
    return shutdownSaved_;
}

}  // namespace hw::app
