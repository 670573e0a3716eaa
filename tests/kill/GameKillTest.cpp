// The whole game killed at random instants while a scripted session plays events: every restart finds one
// whole saved state, and it holds every event answered more than a second (of game time) before the kill.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"

using namespace hw::platform;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

// Four events over a household of three, each closed from its result card and followed by a second and a
// half of game time.
// A line "#event" marks where an event has been answered and that time has passed.
constexpr const char* kSession = R"(until $1500 20
wait 1.5
click GameScreen/EventButton
until "Ann wakes up in the new house" 5
#press
until "Tap to close" 5
click Popups/MonologuePopup/ClickDetector
until "Where do I even start?" 5
click Popups/DialoguePopup/View/Answers/Answer0
until Continue 5
wait 1
click Popups/GraphResultPopup/View/Close
until 27 / 32 5
wait 1.5
#event
click GameScreen/EventButton
until "The fridge is empty." 5
#press
click Popups/EventPopup/View/Answers/Answer1
until Continue 5
wait 1
click Popups/GraphResultPopup/View/Close
until 22 / 32 5
wait 1.5
#event
click GameScreen/EventButton
until "Cleo? It's me, from school!" 5
#press
until "Tap to close" 5
click Popups/MonologuePopup/ClickDetector
until "Dinner tonight?" 5
click Popups/DialoguePopup/View/Answers/Answer1
until Continue 5
wait 1
click Popups/GraphResultPopup/View/Close
until 17 / 32 5
wait 1.5
#event
click GameScreen/EventButton
until "A nightmare." 5
#press
click Popups/DialoguePopup/View/Answers/Answer1
until Continue 5
wait 1
click Popups/GraphResultPopup/View/Close
until 12 / 32 5
wait 1.5
#event
state
)";

struct Script {
    std::string text;
    // For each event, how many commands must have started before it counts as saved: every command up
    // to and including its trailing wait has then finished.
    std::vector<int> echoesForEvent;
};

// The session as the game runs it; with dumps, a `prefs` after the boot, each press and each event.
Script MakeScript(bool withDumps) {
    Script script;
    std::istringstream in(kSession);
    std::string line;
    int commands = 0;
    bool first = true;
    while (std::getline(in, line)) {
        const bool marker = line == "#event" || line == "#press";
        if (line == "#event") script.echoesForEvent.push_back(commands + 1);
        if (marker || (withDumps && first && line.starts_with("click"))) {
            if (withDumps) {
                script.text += "prefs\n";
                ++commands;
            }
            first = false;
            if (marker) continue;
        }
        script.text += line + "\n";
        ++commands;
    }
    return script;
}

std::string HearthwickBinary() {
    return HW_HEARTHWICK_BIN;
}

struct GameRun {
    pid_t pid = -1;
    int out = -1;
    int in = -1;  // the commands' pipe of a run started without a script file
};

// An empty script reads the commands from `in`: the game waits for each, its clock standing still.
GameRun Start(const fs::path& data, const fs::path& script, const fs::path& importFile) {
    int pipeFds[2], inputFds[2] = {-1, -1};
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) return {};
    if (script.empty() && ::pipe2(inputFds, O_CLOEXEC) != 0) return {};
    const std::string binary = HearthwickBinary();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(pipeFds[1], STDOUT_FILENO);
        const int devNull = ::open("/dev/null", O_RDWR);
        ::dup2(inputFds[0] >= 0 ? inputFds[0] : devNull, STDIN_FILENO);
        ::dup2(devNull, STDERR_FILENO);
        const std::string dataText = data.string(), scriptText = script.empty() ? "-" : script.string(),
                          importText = importFile.string();
        std::vector<const char*> args = {
            binary.c_str(), "--data", dataText.c_str(), "--now",           "2026-01-05T09:00:00Z",
            "--seed",       "7",      "--script",       scriptText.c_str()};
        if (!importFile.empty()) {
            args.push_back("--import");
            args.push_back(importText.c_str());
        }
        args.push_back(nullptr);
        ::execv(binary.c_str(), const_cast<char* const*>(args.data()));
        ::_exit(127);
    }
    ::close(pipeFds[1]);
    if (inputFds[0] >= 0) ::close(inputFds[0]);
    return {pid, pipeFds[0], inputFds[1]};
}

// Reads what the run printed until it ends or `until` passes; true when it ended by itself.
bool ReadUntil(const GameRun& run, std::string& out, Clock::time_point until) {
    char buffer[4096];
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
        if (left <= 0) return false;
        pollfd fd{run.out, POLLIN, 0};
        if (::poll(&fd, 1, static_cast<int>(left)) <= 0) continue;
        const ssize_t n = ::read(run.out, buffer, sizeof buffer);
        if (n <= 0) return true;
        out.append(buffer, static_cast<std::size_t>(n));
    }
}

int Finish(GameRun& run, std::string& out) {
    if (run.in >= 0) ::close(run.in);
    ReadUntil(run, out, Clock::now() + std::chrono::seconds(60));
    ::close(run.out);
    int status = 0;
    ::waitpid(run.pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

int CountEchoes(const std::string& out) {
    int count = 0;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);)
        if (line.starts_with("> ")) ++count;
    return count;
}

// Reads until `echoes` commands have started (true), or the run ended or a minute passed (false).
bool ReadUntilEchoes(const GameRun& run, std::string& out, int echoes) {
    const auto limit = Clock::now() + std::chrono::seconds(60);
    while (CountEchoes(out) < echoes) {
        if (Clock::now() > limit || ReadUntil(run, out, Clock::now() + std::chrono::milliseconds(5)))
            return false;
    }
    return true;
}

// key -> its `prefs` line.
using State = std::map<std::string, std::string>;

std::vector<State> ParseDumps(const std::string& out) {
    std::vector<State> dumps;
    std::istringstream in(out);
    bool inDump = false;
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("> ")) {
            inDump = line == "> prefs";
            if (inDump) dumps.emplace_back();
        } else if (inDump && line.starts_with("{")) {
            dumps.back()[nlohmann::json::parse(line).at("key").get<std::string>()] = line;
        }
    }
    return dumps;
}

// The store as a restart reads it, in the `prefs` form.
State StoredState(const fs::path& data, std::string& problem) {
    ScopedLogCapture capture;
    auto opened = Preferences::Open(data);
    if (!opened.store) {
        problem = opened.message;
        return {};
    }
    if (!capture.Entries().empty()) problem = capture.Entries()[0].message;
    State state;
    for (const PreferenceEntry& e : opened.store->Entries()) {
        nlohmann::json j;
        j["key"] = e.key;
        j["type"] = std::string(ToString(e.Type()));
        if (const auto* i = std::get_if<std::int32_t>(&e.value)) j["value"] = *i;
        if (const auto* f = std::get_if<float>(&e.value)) j["value"] = *f;
        if (const auto* s = std::get_if<std::string>(&e.value)) j["value"] = *s;
        state[e.key] = j.dump();
    }
    return state;
}

// The keys two states disagree on, for a failure message.
std::string Differences(const State& a, const State& b) {
    std::string text;
    for (const auto& [key, line] : a)
        if (!b.count(key) || b.at(key) != line) text += "\n  stored " + line;
    for (const auto& [key, line] : b)
        if (!a.count(key) || a.at(key) != line) text += "\n  expected " + line;
    return text;
}

bool SameOutside(const State& a, const State& b, const std::set<std::string>& ignored) {
    auto strip = [&](const State& s) {
        State kept;
        for (const auto& [key, line] : s)
            if (!ignored.count(key)) kept[key] = line;
        return kept;
    };
    return strip(a) == strip(b);
}

struct Folder {
    fs::path path;
    Folder() {
        std::string pattern = (fs::temp_directory_path() / "hw_kill_XXXXXX").string();
        path = ::mkdtemp(pattern.data());
    }
    ~Folder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

int Rounds() {
    const char* text = std::getenv("HW_KILL_ROUNDS");
    return text && std::atoi(text) > 0 ? std::atoi(text) : 100;
}

TEST(GameKill, EveryRestartHoldsOneWholeStateWithEveryEventAnsweredASecondBeforeTheKill) {
    const fs::path importFile = fs::path(HW_SOURCE_DIR) / "tests/scenarios/data/three_people.json";
    Folder work;
    const Script session = MakeScript(false);
    const Script dumped = MakeScript(true);
    std::ofstream(work.path / "session.hws") << session.text;
    std::ofstream(work.path / "dumped.hws") << dumped.text;
    std::ofstream(work.path / "restart.hws") << "state\nquit\n";

    // The uninterrupted session: its dumps are the states the store may hold, and its length the span
    // the kills are spread over.
    std::vector<State> states;        // after the boot, after each event, and after the quit
    std::set<std::string> pressKeys;  // changed by a press before its event is answered
    Clock::duration span{};
    {
        fs::create_directories(work.path / "reference");
        const auto start = Clock::now();
        GameRun run = Start(work.path / "reference", work.path / "dumped.hws", importFile);
        std::string out;
        while (!ReadUntil(run, out, Clock::now() + std::chrono::milliseconds(2))) {
        }
        ASSERT_EQ(Finish(run, out), 0) << out;
        span = Clock::now() - start;
        const std::vector<State> dumps = ParseDumps(out);
        ASSERT_EQ(dumps.size(), 1 + 2 * session.echoesForEvent.size()) << out;
        states.push_back(dumps[0]);
        for (std::size_t i = 1; i + 1 < dumps.size(); i += 2) {
            for (const auto& [key, line] : dumps[i])
                if (!states.back().count(key) || states.back().at(key) != line) pressKeys.insert(key);
            for (const auto& [key, line] : states.back())
                if (!dumps[i].count(key)) pressKeys.insert(key);
            states.push_back(dumps[i + 1]);
        }
        ASSERT_NE(states.front(), states.back()) << "the events change the store";
        // The total play time is a clock reading written at focus loss, not progress of the game.
        pressKeys.insert("TotalPlayTime");
        // So is the last login time welcome back stores at every pause and at the quit.
        pressKeys.insert("WelcomeBack_LastLoginTime");
        // And the offer column's seen marks, which it writes when the application loses focus and quits.
        pressKeys.insert("HudOfferColumn_Seen");
        // A session that ends by itself also saves what the quit messages write (the energy, on pause).
        std::string problem;
        states.push_back(StoredState(work.path / "reference", problem));
        ASSERT_EQ(problem, "");
    }

    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    // One kill in four lands anywhere, the boot and the import included; the others among the events.
    auto micros = [](Clock::duration d) {
        return std::chrono::duration_cast<std::chrono::microseconds>(d).count();
    };
    std::uniform_int_distribution<long long> anywhere(0, micros(span));
    // Among the events a kill follows the run's own progress, so that it lands there however fast or
    // slow the machine is: after a command from the first press on has started, within a few
    // milliseconds of it (a whole session runs in tens of milliseconds).
    int firstPressCommand = 0, commands = 0;
    {
        std::istringstream in(session.text);
        for (std::string line; std::getline(in, line);) {
            if (line.empty() || line[0] == '#') continue;  // not a command: never echoed
            ++commands;
            if (firstPressCommand == 0 && line.starts_with("click GameScreen/EventButton"))
                firstPressCommand = commands;
        }
    }
    std::uniform_int_distribution<int> amongCommands(firstPressCommand, commands);
    std::uniform_int_distribution<long long> withinCommand(0, 2000);
    const int rounds = Rounds();
    int kills = 0, withEvents = 0;
    std::vector<int> found(states.size(), 0);
    // Runs that end before their kill instant count too, but only kills count towards the rounds.
    for (int round = 0; kills < rounds && round < 4 * rounds; ++round) {
        Folder data;
        GameRun run = Start(data.path, work.path / "session.hws", importFile);
        ASSERT_GT(run.pid, 0);
        std::string out;
        bool ended = false;
        if (round % 4 == 0) {
            ended = ReadUntil(run, out, Clock::now() + std::chrono::microseconds(anywhere(random)));
        } else {
            const int command = amongCommands(random);
            ended = !ReadUntilEchoes(run, out, command) ||
                    ReadUntil(run, out, Clock::now() + std::chrono::microseconds(withinCommand(random)));
        }
        if (!ended) ::kill(run.pid, SIGKILL);
        const int code = Finish(run, out);  // what was printed before the kill is still in the pipe
        if (ended) {
            ASSERT_EQ(code, 0) << out;
        } else {
            ++kills;
        }

        int answered = 0;
        const int echoes = CountEchoes(out);
        for (int needed : session.echoesForEvent) answered += echoes >= needed ? 1 : 0;
        std::string problem;
        const State stored = StoredState(data.path, problem);
        ASSERT_EQ(problem, "") << "round " << round;
        if (answered > 0) {
            ++withEvents;
            int match = -1;
            for (std::size_t k = static_cast<std::size_t>(answered); k < states.size() && match < 0; ++k)
                if (SameOutside(stored, states[k], pressKeys)) match = static_cast<int>(k);
            ASSERT_GE(match, 0)
                << "round " << round << ": " << answered
                << " events were answered a second before the kill, and the store holds no whole "
                   "state with them; against the state after them:"
                << Differences(stored, states[static_cast<std::size_t>(answered)]);
            ++found[static_cast<std::size_t>(match)];
        }

        // The game itself starts again on what the kill left (the folder's lock went with the killed
        // process); every fourth round, to keep the test inside CI's time.
        if (round % 4 != 0) continue;
        GameRun restart = Start(data.path, work.path / "restart.hws", {});
        std::string restartOut;
        ASSERT_EQ(Finish(restart, restartOut), 0) << "round " << round << ": " << restartOut;
    }
    EXPECT_GE(kills, rounds);
    EXPECT_GE(withEvents, rounds / 2) << "the kills must land among the events, not only in the boot";
    std::string spread;
    for (int n : found) spread += std::to_string(n) + " ";
    RecordProperty("states_found", spread);
}

// What a press spends is saved within a second like every other change: a kill a moment later, with the
// event still on, restarts with the energy the press left. (Past the first-time sequence, whose first
// event is free.)
TEST(GameKill, TheEnergyAnEventCostsSurvivesAKillASecondAfterThePress) {
    Folder data;
    GameRun run = Start(data.path, {}, fs::path(HW_SOURCE_DIR) / "tests/scenarios/data/three_people.json");
    ASSERT_GT(run.pid, 0);
    // The echo of the command after `state` sends its output down the pipe.
    const std::string commands =
        "until $1500 20\nwait 1.5\nclick GameScreen/EventButton\nwait 1.5\nstate\ncamera\n";
    ASSERT_EQ(::write(run.in, commands.data(), commands.size()), static_cast<ssize_t>(commands.size()));
    std::string out;
    const auto limit = Clock::now() + std::chrono::seconds(60);
    auto energy = [](const std::string& text) {
        const std::size_t at = text.rfind("energy ");
        return at == std::string::npos ? std::string() : text.substr(at, text.find(' ', at + 7) - at);
    };
    while (out.find("> camera") == std::string::npos) {
        ASSERT_FALSE(ReadUntil(run, out, Clock::now() + std::chrono::milliseconds(5))) << out;
        ASSERT_LT(Clock::now(), limit) << out;
    }
    const std::string before = energy(out);
    ASSERT_EQ(before, "energy 27/32") << out;
    ::kill(run.pid, SIGKILL);
    Finish(run, out);

    std::ofstream(data.path / "restart.hws") << "until $1500 20\nwait 1.5\nstate\nquit\n";
    GameRun restart = Start(data.path, data.path / "restart.hws", {});
    std::string restartOut;
    ASSERT_EQ(Finish(restart, restartOut), 0) << restartOut;
    EXPECT_EQ(energy(restartOut), before) << restartOut;
}

}  // namespace
