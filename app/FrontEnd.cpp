#include "app/FrontEnd.h"

#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/CanvasSurface.h"
#include "app/GameState.h"
#include "app/SnapshotImport.h"
#include "app/WorldInput.h"
#include "core/composition/GameScenes.h"
#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/DataFolder.h"
#include "platform/runtime/DeviceClock.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"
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

std::atomic<int> g_stopSignal{0};

std::vector<std::string> SplitWords(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    std::string w;
    while (in >> w) words.push_back(w);
    return words;
}

// The text after the first `count` words of a line, trimmed.
std::string RestAfter(const std::string& line, int count) {
    std::size_t pos = 0;
    for (int i = 0; i < count; ++i) {
        pos = line.find_first_not_of(" \t", pos);
        if (pos == std::string::npos) return "";
        pos = line.find_first_of(" \t", pos);
        if (pos == std::string::npos) return "";
    }
    std::size_t start = line.find_first_not_of(" \t", pos);
    if (start == std::string::npos) return "";
    std::size_t end = line.find_last_not_of(" \t\r");
    return line.substr(start, end - start + 1);
}

bool ParseNumber(const std::string& text, double& out) {
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return !text.empty() && end == text.c_str() + text.size() && out >= 0;
}

nlohmann::json EntryJson(const PreferenceEntry& e) {
    nlohmann::json j;
    j["key"] = e.key;
    j["type"] = std::string(ToString(e.Type()));
    switch (e.Type()) {
        case PreferenceType::Int:
            j["value"] = std::get<std::int32_t>(e.value);
            break;
        case PreferenceType::Float:
            j["value"] = std::get<float>(e.value);
            break;
        case PreferenceType::String:
            j["value"] = std::get<std::string>(e.value);
            break;
    }
    return j;
}

}  // namespace

FrontEnd::FrontEnd(Options options, std::ostream& out, std::ostream& err)
    : options_(std::move(options)), out_(out), err_(err), surface_(std::make_shared<CanvasSurface>()) {
    scriptMode_ = !options_.script.empty();
}

FrontEnd::~FrontEnd() {
    if (gameStarted_) hw::core::StopGame();
    // The clock outlives the loop it follows: stop it where it stands.
    if (clock_) clock_->SetElapsedSource(nullptr);
    if (logCapture_) Log::RemoveSink(logCapture_);
    if (logFile_) Log::RemoveSink(logFile_);
}

void FrontEnd::RequestStop(int signal) {
    g_stopSignal = signal;
}

void FrontEnd::SetSurface(std::shared_ptr<IGameSurface> surface) {
    surface_ = surface ? std::move(surface) : std::make_shared<CanvasSurface>();
}

bool FrontEnd::Boot(std::string& error) {
    if (!options_.dataDir.empty()) DataFolder::Set(options_.dataDir);
    if (!DataFolder::EnsureExists()) {
        error = "cannot create the data folder " + DataFolder::Path();
        return false;
    }
    logCapture_ = std::make_shared<CaptureLogSink>();
    Log::AddSink(logCapture_);
    logFile_ = std::make_shared<FileLogSink>(DataFolder::File("hearthwick.log"));
    Log::AddSink(logFile_);
    // The terminal shows warnings and errors; the log file and `log` keep everything.
    Log::SetStderrLevel(LogLevel::Warning);

    if (scriptMode_) {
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
        clock_->SetElapsedSource([this] { return loop_.UnscaledTime(); });
        DeviceClock::SetCurrent(clock_);
    }
    if (options_.seed) Random::InitState(*options_.seed);

    // Check the snapshot before the store is touched: a bad file changes nothing.
    std::vector<PreferenceEntry> imported;
    if (!options_.importFile.empty() && !ReadSnapshot(options_.importFile, imported, error)) return false;

    store_ = Preferences::OpenInFolder(DataFolder::Path());
    Preferences::SetCurrent(store_);
    if (!options_.importFile.empty()) {
        ApplySnapshot(imported, *store_);
        Log::Info("[FrontEnd] Imported " + std::to_string(imported.size()) + " entries from " +
                  options_.importFile);
    }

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
    if (!hw::core::StartGame()) {
        error = "the game could not start (see " + DataFolder::File("hearthwick.log") + ")";
        return false;
    }
    gameStarted_ = true;
    auto surface = std::make_shared<CanvasSurface>();
    auto world = std::make_shared<WorldInput>(loop_);
    surface->SetTapHandler(
        [world](const std::string& name, std::string& failure) { return world->Tap(name, failure); });
    surface->SetDragHandler([world](const std::string& from, const std::string& to, std::string& failure) {
        return world->Drag(from, to, failure);
    });
    surface->SetStateProvider(DescribeGameState);
    SetSurface(surface);
    return true;
}

int FrontEnd::Run() {
    int code = scriptMode_ ? RunScript() : RunInteractive();
    Shutdown();
    if (g_stopSignal) return 128 + g_stopSignal;
    return code;
}

int FrontEnd::RunScript() {
    std::ifstream file;
    std::istream* in = &std::cin;
    if (options_.script != "-") {
        file.open(options_.script);
        if (!file) {
            err_ << "error: cannot read script " << options_.script << "\n";
            return 1;
        }
        in = &file;
    }
    std::string line;
    int number = 0;
    while (!quit_ && !g_stopSignal && !Application::IsQuitRequested() && std::getline(*in, line)) {
        ++number;
        std::string trimmed = RestAfter(line, 0);
        if (trimmed.empty() || trimmed[0] == '#') continue;
        out_ << "> " << trimmed << "\n";
        if (!Execute(trimmed)) {
            err_ << "error: script stopped at line " << number << ": " << trimmed << "\n";
            out_.flush();
            return 1;
        }
    }
    return 0;
}

int FrontEnd::RunInteractive() {
    PrintUi();
    out_ << "> " << std::flush;
    std::string pending;
    auto last = std::chrono::steady_clock::now();
    while (!quit_ && !g_stopSignal && !Application::IsQuitRequested()) {
        pollfd fd{STDIN_FILENO, POLLIN, 0};
        int ready = ::poll(&fd, 1, 16);
        auto now = std::chrono::steady_clock::now();
        float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        loop_.Tick(dt);
        if (ready <= 0) continue;
        char buf[512];
        ssize_t n = ::read(STDIN_FILENO, buf, sizeof buf);
        if (n <= 0) break;  // end of input
        pending.append(buf, static_cast<std::size_t>(n));
        std::size_t nl;
        while ((nl = pending.find('\n')) != std::string::npos) {
            std::string line = RestAfter(pending.substr(0, nl), 0);
            pending.erase(0, nl + 1);
            if (!line.empty() && line[0] != '#') {
                Execute(line);
                if (quit_) break;
                if (SplitWords(line)[0] != "ui") PrintUi();
            }
            out_ << "> " << std::flush;
        }
    }
    return 0;
}

bool FrontEnd::Fail(const std::string& message) {
    out_.flush();
    err_ << "error: " << message << "\n";
    return false;
}

void FrontEnd::PrintUi() {
    auto lines = surface_->VisibleUi();
    if (lines.empty()) {
        out_ << "(nothing is shown: " << surface_->StateText() << ")\n";
        return;
    }
    int number = 0;
    for (const auto& l : lines) {
        std::string mark = l.clickable ? "[" + std::to_string(++number) + "]" : "   ";
        out_ << mark << (l.onTopPopup ? " * " : "   ") << l.path;
        if (!l.text.empty()) out_ << "  \"" << l.text << "\"";
        out_ << "\n";
    }
}

bool FrontEnd::AdvanceFrames(double seconds) {
    double end = loop_.UnscaledTime() + seconds - 1e-9;
    while (loop_.UnscaledTime() < end) {
        if (g_stopSignal) return false;
        loop_.Tick(FrameLoop::kDefaultFrame);
    }
    return true;
}

bool FrontEnd::WaitForText(const std::string& text, double limit, bool absent) {
    double end = loop_.UnscaledTime() + limit;
    while (surface_->ShowsText(text) == absent) {
        if (g_stopSignal || loop_.UnscaledTime() >= end) return false;
        loop_.Tick(FrameLoop::kDefaultFrame);
    }
    return true;
}

bool FrontEnd::ResolveClickTarget(const std::string& arg, std::string& path) {
    bool numeric = !arg.empty() && arg.find_first_not_of("0123456789") == std::string::npos;
    if (!numeric) {
        path = arg;
        return true;
    }
    int wanted = std::stoi(arg);
    int number = 0;
    for (const auto& l : surface_->VisibleUi()) {
        if (l.clickable && ++number == wanted) {
            path = l.path;
            return true;
        }
    }
    return false;
}

bool FrontEnd::Execute(const std::string& line) {
    auto words = SplitWords(line);
    if (words.empty()) return true;
    const std::string& cmd = words[0];
    std::string error;

    if (cmd == "ui") {
        PrintUi();
        return true;
    }
    if (cmd == "camera") {
        Camera* camera = Camera::main();
        if (!camera) return Fail("no camera is showing the world");
        Vector3 p = camera->transform().position();
        if (words.size() == 2 && words[1] == "moved") {
            if (lastCamera_ && (p - *lastCamera_).Magnitude() < 0.01f)
                return Fail("the camera has not moved");
        } else if (words.size() != 1) {
            return Fail("usage: camera [moved]");
        }
        lastCamera_ = p;
        out_ << "camera " << FormatNumber(static_cast<double>(p.x), "0.##") << " "
             << FormatNumber(static_cast<double>(p.y), "0.##") << " "
             << FormatNumber(static_cast<double>(p.z), "0.##") << "\n";
        return true;
    }
    if (cmd == "state") {
        out_ << surface_->StateText() << "\n";
        return true;
    }
    if (cmd == "click") {
        if (words.size() < 2) return Fail("usage: click PATH|NUMBER");
        std::string path;
        if (!ResolveClickTarget(RestAfter(line, 1), path))
            return Fail("no button numbered " + words[1] + " is shown");
        if (!surface_->Click(path, error)) return Fail(error);
        return true;
    }
    if (cmd == "type") {
        if (words.size() < 3) return Fail("usage: type PATH TEXT");
        if (!surface_->Type(words[1], RestAfter(line, 2), error)) return Fail(error);
        return true;
    }
    if (cmd == "tap") {
        if (words.size() < 2) return Fail("usage: tap NAME");
        if (!surface_->Tap(RestAfter(line, 1), error)) return Fail(error);
        return true;
    }
    if (cmd == "drag") {
        if (words.size() != 3) return Fail("usage: drag NAME NAME");
        if (!surface_->Drag(words[1], words[2], error)) return Fail(error);
        return true;
    }
    if (cmd == "wait") {
        double seconds = 0;
        if (words.size() != 2 || !ParseNumber(words[1], seconds)) return Fail("usage: wait SECONDS");
        if (!AdvanceFrames(seconds)) return Fail("stopped while waiting");
        return true;
    }
    if (cmd == "until") {
        if (words.size() < 2) return Fail("usage: until [not] TEXT [SECONDS]");
        double limit = 60;
        bool absent = words.size() >= 3 && words[1] == "not";
        std::string text = RestAfter(line, absent ? 2 : 1);
        double parsed = 0;
        if (words.size() >= 3 && ParseNumber(words.back(), parsed)) {
            limit = parsed;
            text = text.substr(0, text.rfind(words.back()));
            text = RestAfter(text, 0);
        }
        if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
            text = text.substr(1, text.size() - 2);
        if (!WaitForText(text, limit, absent)) {
            std::ostringstream msg;
            msg << (absent ? "a visible node still showed \"" : "no visible node showed \"") << text
                << "\" after " << limit << " s";
            return Fail(msg.str());
        }
        return true;
    }
    if (cmd == "prefs") {
        auto entries = store_->Entries();
        std::string expected = RestAfter(line, 2);
        for (const auto& e : entries) {
            if (words.size() >= 2 && e.key != words[1]) continue;
            nlohmann::json j = EntryJson(e);
            out_ << j.dump() << "\n";
            if (words.size() >= 3) {
                // `prefs KEY VALUE` checks the stored value (a string as is, a number as its JSON text).
                std::string stored =
                    j["value"].is_string() ? j["value"].get<std::string>() : j["value"].dump();
                if (stored != expected) return Fail("'" + e.key + "' holds " + stored + ", not " + expected);
            }
            if (words.size() >= 2) return true;
        }
        if (words.size() >= 2) return Fail("no stored key '" + words[1] + "'");
        return true;
    }
    if (cmd == "ads") {
        AdOutcome outcome;
        if (words.size() != 2 || !ParseAdOutcome(words[1], outcome))
            return Fail("usage: ads watched|skipped|failed|none");
        AdsSdk::Instance().SetOutcome(outcome);
        out_ << "adverts: " << ToString(outcome) << "\n";
        return true;
    }
    if (cmd == "notifications") {
        auto list = NotificationsSdk::Instance().Scheduled();
        if (list.empty()) out_ << "(no notification is scheduled)\n";
        for (const auto& n : list)
            out_ << n.id << "  " << n.fireTimeUtc.ToIsoString() << "  " << n.title
                 << (n.text.empty() ? "" : " - " + n.text) << "\n";
        return true;
    }
    if (cmd == "analytics") {
        double count = 10;
        if (words.size() >= 2 && !ParseNumber(words[1], count)) return Fail("usage: analytics [N]");
        for (const auto& e : AnalyticsSdk::Instance().Recent(static_cast<std::size_t>(count))) {
            nlohmann::json j = {{"time", e.time}, {"event", e.name}, {"params", e.parameters}};
            out_ << j.dump() << "\n";
        }
        return true;
    }
    if (cmd == "remote") {
        if (words.size() != 2 || words[1] != "reload") return Fail("usage: remote reload");
        if (!RemoteConfigSdk::Instance().Reload())
            return Fail("remote_config.json is malformed; the active values stay");
        out_ << "remote config: " << RemoteConfigSdk::Instance().Keys().size() << " keys\n";
        return true;
    }
    if (cmd == "log") {
        double count = 20;
        if (words.size() >= 2 && !ParseNumber(words[1], count)) return Fail("usage: log [N]");
        auto entries = logCapture_->Entries();
        std::size_t n = std::min(entries.size(), static_cast<std::size_t>(count));
        for (std::size_t i = entries.size() - n; i < entries.size(); ++i)
            out_ << "[" << ToString(entries[i].level) << "] " << entries[i].message << "\n";
        return true;
    }
    if (cmd == "app") {
        std::string what = words.size() == 2 ? words[1] : "";
        if (what == "pause")
            Application::SendPause(true);
        else if (what == "resume")
            Application::SendPause(false);
        else if (what == "focus-lost")
            Application::SendFocus(false);
        else if (what == "focus-gained")
            Application::SendFocus(true);
        else
            return Fail("usage: app pause|resume|focus-lost|focus-gained");
        return true;
    }
    if (cmd == "save") {
        if (!store_->Save()) return Fail("the store could not be saved (see log)");
        out_ << "saved\n";
        return true;
    }
    if (cmd == "quit") {
        Shutdown();
        quit_ = true;
        return true;
    }
    return Fail("unknown command '" + cmd + "'");
}

void FrontEnd::Shutdown() {
    if (shutDown_ || !store_) return;
    shutDown_ = true;
    Application::SendFocus(false);
    Application::SendPause(true);
    Application::SendQuit();
    store_->Save();
}

}  // namespace hw::app
