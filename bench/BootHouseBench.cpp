// The whole game through the front end, on a house that has grown: every room of house 0 at its top
// stage, with 8 people (the full house) or 100 people in it. One frame, one `ui` listing, one tap, a
// hundred events played with `until` against the same hundred played with `wait`, and the process
// start (boot to the HUD with an existing store) against the process floor (`--help`).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include "app/FrontEnd.h"
#include "bench/BenchFolder.h"
#include "bench/BenchHouse.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/DeviceClock.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"
#include "platform/sdk/AdsSdk.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiQuery.h"

namespace {

using namespace hw::platform;
using hw::app::FrontEnd;
using hw::app::Options;
using hw::app::UiLine;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr const char* kNow = "2026-01-05T09:00:00Z";
constexpr std::uint64_t kSeed = 7;
constexpr int kFullHouse = 8;
constexpr int kCrowd = 100;
constexpr int kEvents = 100;
constexpr int kRepetitions = 5;

class Discard : public std::streambuf {
  protected:
    int overflow(int c) override { return c; }
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

// The singletons a front end leaves behind, cleared after it is gone.
struct SessionReset {
    ~SessionReset() {
        Preferences::SetCurrent(nullptr);
        DeviceClock::SetCurrent(nullptr);
        AdsSdk::Instance().Reset();
    }
};

// One run of the game in script mode (virtual clock) on a data folder, settled on the HUD.
class Game {
  public:
    explicit Game(const fs::path& data, const fs::path& snapshot = {})
        : out_(&discard_), err_(&discard_), front_(MakeOptions(data, snapshot), out_, err_) {
        std::string error;
        ok_ = front_.Boot(error) && Run("until GO! 20") && Run("wait 2");
    }

    bool ok() const { return ok_; }
    bool Run(const std::string& line) { return front_.Execute(line); }
    FrontEnd& Front() { return front_; }
    std::vector<UiLine> Ui() { return front_.Surface().VisibleUi(); }

  private:
    static Options MakeOptions(const fs::path& data, const fs::path& snapshot) {
        Options o;
        o.dataDir = data.string();
        o.script = "-";  // script mode: the clock moves only with the frames
        o.now = kNow;
        o.seed = kSeed;
        if (!snapshot.empty()) o.importFiles = {snapshot.string()};
        return o;
    }

    ScopedLogCapture quiet_;
    SessionReset reset_;
    Discard discard_;
    std::ostream out_, err_;
    FrontEnd front_;
    bool ok_ = false;
};

// A data folder holding the house of `people`, saved once by a first run.
const fs::path& HouseFolder(int people) {
    static BenchFolder root;
    static std::map<int, fs::path> made;
    auto it = made.find(people);
    if (it != made.end()) return it->second;
    fs::path data = root.Path() / ("house" + std::to_string(people));
    fs::path snapshot = root.Path() / ("house" + std::to_string(people) + ".json");
    WriteHouseSnapshot(snapshot, people);
    {
        Game first(data, snapshot);
        if (!first.ok() || !first.Run("save")) std::fprintf(stderr, "could not prepare the house\n");
    }
    return made.emplace(people, data).first->second;
}

// A copy of the prepared house, so that every run starts from the same store.
class HouseCopy {
  public:
    explicit HouseCopy(int people) {
        fs::copy(HouseFolder(people), folder_.Path() / "data", fs::copy_options::recursive);
    }
    fs::path Path() const { return folder_.Path() / "data"; }

  private:
    BenchFolder folder_;
};

// ---- one frame, one listing, one tap ----

void BM_HouseTick(benchmark::State& state) {
    HouseCopy house(static_cast<int>(state.range(0)));
    Game game(house.Path());
    if (!game.ok()) return state.SkipWithError("the house did not boot");
    for (auto _ : state) game.Front().Loop().Tick(FrameLoop::kDefaultFrame);
    state.counters["objects"] = static_cast<double>(FindObjectsOfType<Transform>(true).size());
}
BENCHMARK(BM_HouseTick)->Arg(kFullHouse)->Arg(kCrowd)->Unit(benchmark::kMicrosecond);

// The same frame with a finger held on the floor and moving (a drag of the camera): round a circle of
// 40 pixels, a step a frame, so that the camera stays about where it was.
void BM_HouseTickHeldFinger(benchmark::State& state) {
    HouseCopy house(static_cast<int>(state.range(0)));
    Game game(house.Path());
    if (!game.ok()) return state.SkipWithError("the house did not boot");
    const Vector2 centre{540, 700};
    Input::BeginTouch(0, centre);
    game.Front().Loop().Tick(FrameLoop::kDefaultFrame);
    int step = 0;
    for (auto _ : state) {
        const float angle = static_cast<float>(step++) * 0.1f;
        Input::MoveTouch(0, centre + Vector2{40 * std::cos(angle), 40 * std::sin(angle)});
        game.Front().Loop().Tick(FrameLoop::kDefaultFrame);
    }
    Input::EndTouch(0);
    game.Front().Loop().Tick(FrameLoop::kDefaultFrame);
}
BENCHMARK(BM_HouseTickHeldFinger)->Arg(kFullHouse)->Arg(kCrowd)->Unit(benchmark::kMicrosecond);

// The frame while an event's card is up: Go pressed, the card shown and waiting for an answer.
void BM_HouseTickWithCard(benchmark::State& state) {
    HouseCopy house(static_cast<int>(state.range(0)));
    Game game(house.Path());
    if (!game.ok() || !game.Run("click GameScreen/EventButton")) return state.SkipWithError("no event");
    auto cardUp = [&] {
        for (const auto& l : game.Ui())
            if (l.onTopPopup) return true;
        return false;
    };
    if (!game.Front().Loop().RunUntil(cardUp, 5) || !game.Run("wait 2"))
        return state.SkipWithError("no card came up");
    for (auto _ : state) game.Front().Loop().Tick(FrameLoop::kDefaultFrame);
    if (!cardUp()) state.SkipWithError("the card went away by itself");
}
BENCHMARK(BM_HouseTickWithCard)->Arg(kFullHouse)->Unit(benchmark::kMicrosecond);

void BM_UiListing(benchmark::State& state) {
    HouseCopy house(static_cast<int>(state.range(0)));
    Game game(house.Path());
    if (!game.ok()) return state.SkipWithError("the house did not boot");
    for (auto _ : state) game.Run("ui");
    state.counters["lines"] = static_cast<double>(game.Ui().size());
    state.counters["canvases"] = static_cast<double>(FindObjectsOfType<Canvas>(true).size());
    std::vector<Canvas*> roots;
    Canvas::RootCanvasesInDrawOrder(roots);
    state.counters["shown"] = static_cast<double>(roots.size());
}
BENCHMARK(BM_UiListing)->Arg(kFullHouse)->Arg(kCrowd)->Unit(benchmark::kMicrosecond);

// `click PATH` on a button of the HUD canvas whose listener does nothing: the lookup by path, the hit
// tests and the pointer dispatch, without the cost of what a game button would then do.
void BM_UiTap(benchmark::State& state) {
    HouseCopy house(static_cast<int>(state.range(0)));
    Game game(house.Path());
    GameObject* screen = UiQuery::Find("GameScreen");
    if (!game.ok() || !screen) return state.SkipWithError("the house did not boot");
    RectTransform& rect = UiFactory::CreateNode("BenchTap", &screen->transform());
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetSizeDelta({120, 120});
    rect.gameObject().AddComponent<Image>();
    int taps = 0;
    rect.gameObject().AddComponent<Button>().onClick().AddListener([&taps] { ++taps; });
    for (auto _ : state) game.Run("click GameScreen/BenchTap");
    if (taps != state.iterations()) state.SkipWithError("the taps did not reach the button");
}
BENCHMARK(BM_UiTap)->Arg(kFullHouse)->Arg(kCrowd)->Unit(benchmark::kMicrosecond);

// `tap X,Y` on the floor of the house: the finger's touch through the UI hit test, the camera ray and
// the game's tap handling, and the three frames the command runs.
void BM_WorldTap(benchmark::State& state) {
    HouseCopy house(static_cast<int>(state.range(0)));
    Game game(house.Path());
    if (!game.ok()) return state.SkipWithError("the house did not boot");
    for (auto _ : state)
        if (!game.Run("tap 540,700")) return state.SkipWithError("the tap was refused");
}
BENCHMARK(BM_WorldTap)->Arg(kFullHouse)->Arg(kCrowd)->Unit(benchmark::kMicrosecond);

// ---- a hundred events: `until` against `wait` ----

// The two forms of one play-through: the same clicks, with each pause written as `until TEXT` (plus a
// `wait` for any frames after the text showed) or as one `wait` of the same frames.
struct EventScripts {
    std::vector<std::string> withUntil, withWait;
    int frames = 0;
};

std::string Seconds(int frames) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.17g", frames * static_cast<double>(FrameLoop::kDefaultFrame));
    return buffer;
}

std::vector<std::string> Texts(const std::vector<UiLine>& lines) {
    std::vector<std::string> texts;
    for (const auto& l : lines)
        if (!l.text.empty()) texts.push_back(l.text);
    return texts;
}

// How a popup that asks for no answer is left, first choice first: its save, a confirmation, its close,
// a tap anywhere on it. A help button or a tab would leave the player where they are.
int WayOnRank(const std::string& path) {
    static const char* const kWaysOn[] = {"/Save", "/Confirm", "/Close", "/ClickDetector"};
    for (int i = 0; i < 4; ++i)
        if (path.ends_with(kWaysOn[i])) return i;
    return 4;
}

// What a player taps next: the Go button on a bare HUD, else the first answer of the popup on top, else
// its way on, else whatever on it takes a tap. Empty while nothing is to be tapped.
std::string NextTap(const std::vector<UiLine>& lines) {
    bool popup = false;
    std::string go, answer, other;
    int otherRank = 5;
    for (const auto& l : lines) {
        popup = popup || l.onTopPopup;
        if (!l.clickable) continue;
        if (l.path == "GameScreen/EventButton") go = l.path;
        if (!l.onTopPopup) continue;
        if (answer.empty() && l.path.find("/Answers/Answer") != std::string::npos) answer = l.path;
        if (int rank = WayOnRank(l.path); rank < otherRank) {
            other = l.path;
            otherRank = rank;
        }
    }
    if (popup) return answer.empty() ? other : answer;
    return go;
}

// Plays a hundred presses of Go on the full house as a player would: a tap once the screen has held
// still for a moment, on the popup's first answer or on whatever of it takes a tap, and Go again once
// the event is over. Writes down both forms of what it did. The texts waited for are the newest ones
// that no earlier frame of the pause showed, so `until` stops on the very frame they appeared here.
bool RecordEvents(EventScripts& out) {
    constexpr int kStill = 10;          // frames without a change of text before a tap
    constexpr int kPopupWait = 2 * 60;  // after Go, how long a popup may take to show
    constexpr int kLongestPause = 60 * 60;
    HouseCopy house(kFullHouse);
    Game game(house.Path());
    if (!game.ok()) return false;
    int presses = 0;
    bool pressed = false;  // Go was pressed and no popup has shown since
    while (presses < kEvents) {
        std::vector<std::string> last;  // the texts of the frame before
        std::set<std::string> seen;     // every text any frame of this pause showed, once each
        std::string tap, newest;
        int newestFrame = -1, stillFrames = 0;
        for (int frame = 0;; ++frame) {
            auto lines = game.Ui();
            auto texts = Texts(lines);
            for (const auto& t : texts) {
                // Words, not figures: a figure ("2", "65%", a year) turns up inside other texts and in
                // rolling counters, so a wait for one could stop on another frame than the recorded one.
                bool fresh = frame > 0 && t.find('"') == std::string::npos &&
                             t.find('\n') == std::string::npos &&
                             std::any_of(t.begin(), t.end(), [](unsigned char c) { return std::isalpha(c); });
                for (auto it = seen.begin(); fresh && it != seen.end(); ++it)
                    fresh = it->find(t) == std::string::npos;
                if (fresh) {
                    newest = t;
                    newestFrame = frame;
                }
            }
            stillFrames = frame > 0 && last == texts ? stillFrames + 1 : 0;
            seen.insert(texts.begin(), texts.end());
            last = std::move(texts);
            bool popup = false;
            for (const auto& l : lines) popup = popup || l.onTopPopup;
            if (popup) pressed = false;
            tap = NextTap(lines);
            bool waitingForPopup = pressed && !popup && frame < kPopupWait;
            if (!tap.empty() && stillFrames >= kStill && !waitingForPopup) {
                if (newestFrame >= 0) {
                    out.withUntil.push_back("until \"" + newest + "\" 60");
                    if (frame > newestFrame) out.withUntil.push_back("wait " + Seconds(frame - newestFrame));
                } else {
                    out.withUntil.push_back("wait " + Seconds(frame));
                }
                out.withWait.push_back("wait " + Seconds(frame));
                out.frames += frame;
                break;
            }
            if (frame > kLongestPause) return false;
            game.Front().Loop().Tick(FrameLoop::kDefaultFrame);
        }
        if (!game.Run("click " + tap)) return false;
        out.withUntil.push_back("click " + tap);
        out.withWait.push_back("click " + tap);
        if (tap == "GameScreen/EventButton") {
            ++presses;
            pressed = true;
        }
    }
    return true;
}

const EventScripts* Events() {
    static EventScripts scripts;
    static bool ok = RecordEvents(scripts);
    return ok ? &scripts : nullptr;
}

double CpuSeconds() {
    timespec t{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void RunEvents(benchmark::State& state, bool withUntil) {
    const EventScripts* scripts = Events();
    if (!scripts) return state.SkipWithError("the hundred events could not be recorded");
    const auto& lines = withUntil ? scripts->withUntil : scripts->withWait;
    for (auto _ : state) {
        HouseCopy house(kFullHouse);
        Game game(house.Path());
        auto start = Clock::now();
        const double cpuStart = CpuSeconds();
        const std::uint64_t syncsBefore = Preferences::Current().SyncCount();
        for (const auto& line : lines)
            if (!game.Run(line)) return state.SkipWithError(("the replay failed at: " + line).c_str());
        const double wall = std::chrono::duration<double>(Clock::now() - start).count();
        const double cpu = CpuSeconds() - cpuStart;
        state.SetIterationTime(wall);
        // The file syncs of the play itself (the boot's and the closing checkpoint's are not in it).
        state.counters["syncs"] = static_cast<double>(Preferences::Current().SyncCount() - syncsBefore);
        const double played = scripts->frames * static_cast<double>(FrameLoop::kDefaultFrame);
        state.counters["realtime_x"] = played / wall;
        // The same on the process's CPU time, which other work on a shared machine does not stretch.
        state.counters["cpu_ms"] = cpu * 1000;
        state.counters["realtime_x_cpu"] = played / cpu;
    }
    state.counters["frames"] = scripts->frames;
    state.counters["commands"] = static_cast<double>(lines.size());
    // HW_BENCH_DUMP=PREFIX writes the script played to PREFIX.until or PREFIX.wait, to read or replay.
    if (const char* dump = std::getenv("HW_BENCH_DUMP")) {
        std::ofstream file(std::string(dump) + (withUntil ? ".until" : ".wait"));
        for (const auto& line : lines) file << line << "\n";
    }
}

void BM_HundredEventsWithUntil(benchmark::State& state) {
    RunEvents(state, true);
}
void BM_HundredEventsWithWait(benchmark::State& state) {
    RunEvents(state, false);
}
BENCHMARK(BM_HundredEventsWithUntil)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HundredEventsWithWait)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// ---- the process: boot to the HUD with an existing store, against `--help` ----

// Runs the process with its output on a pipe; the time is taken when a line starting with `marker` comes
// (the whole run when marker is empty), and the process is then let finish untimed.
double RunProcess(const std::vector<std::string>& args, std::string_view marker = {}) {
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    int out[2];
    if (pipe(out) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    auto start = Clock::now();
    pid_t pid = 0;
    int status = -1;
    const bool spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0;
    close(out[1]);
    std::optional<Clock::time_point> seen;
    std::string text;
    char chunk[4096];
    for (ssize_t n; spawned && (n = read(out[0], chunk, sizeof chunk)) > 0;) {
        text.append(chunk, static_cast<std::size_t>(n));
        if (!seen && !marker.empty() &&
            (text.rfind(marker, 0) == 0 || text.find("\n" + std::string(marker)) != std::string::npos))
            seen = Clock::now();
    }
    close(out[0]);
    if (spawned) waitpid(pid, &status, 0);
    const auto stop = seen.value_or(Clock::now());
    posix_spawn_file_actions_destroy(&actions);
    if (!marker.empty() && !seen) return -1;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? std::chrono::duration<double>(stop - start).count()
                                                         : -1;
}

// The game's executable of this build, or another one named by HW_BENCH_GAME (to compare builds).
std::string GameBinary() {
    const char* other = std::getenv("HW_BENCH_GAME");
    return other ? other : HW_GAME_BINARY;
}

void Spawn(benchmark::State& state, const std::vector<std::string>& args, std::string_view marker = {}) {
    for (auto _ : state) {
        double seconds = RunProcess(args, marker);
        if (seconds < 0) return state.SkipWithError("the process failed");
        state.SetIterationTime(seconds);
    }
}

void BM_ProcessHelp(benchmark::State& state) {
    Spawn(state, {GameBinary(), "--help"});
}
BENCHMARK(BM_ProcessHelp)->UseManualTime()->Unit(benchmark::kMillisecond);

// Until the HUD is up: the script's next command is echoed once `until` has seen the Go button.
void BM_ProcessBootToHud(benchmark::State& state) {
    HouseCopy house(kFullHouse);
    BenchFolder scriptFolder;
    const fs::path script = scriptFolder.Path() / "boot.hws";
    std::ofstream(script) << "until GO! 20\nstate\n";
    Spawn(state,
          {GameBinary(), "--data", house.Path().string(), "--now", kNow, "--seed", std::to_string(kSeed),
           "--script", script.string()},
          "> state");
}
BENCHMARK(BM_ProcessBootToHud)->UseManualTime()->Unit(benchmark::kMillisecond);

// The same run to its end: the save at the end of the script and the shutdown as well.
void BM_ProcessBootToHudAndExit(benchmark::State& state) {
    HouseCopy house(kFullHouse);
    BenchFolder scriptFolder;
    const fs::path script = scriptFolder.Path() / "boot.hws";
    std::ofstream(script) << "until GO! 20\n";
    Spawn(state, {GameBinary(), "--data", house.Path().string(), "--now", kNow, "--seed",
                  std::to_string(kSeed), "--script", script.string()});
}
BENCHMARK(BM_ProcessBootToHudAndExit)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Medians of a few runs unless the command line asks otherwise.
    std::vector<char*> args(argv, argv + argc);
    std::string repetitions = "--benchmark_repetitions=" + std::to_string(kRepetitions);
    std::string aggregates = "--benchmark_report_aggregates_only=true";
    args.insert(args.begin() + 1, {repetitions.data(), aggregates.data()});
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
