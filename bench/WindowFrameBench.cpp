// The window's frame: the draw list (the house through the main camera, then the canvases), that list
// painted by SDL's software renderer at the window's 540 x 960, and the whole frame of the game and the
// window together, on a fresh game (0), the full house (8) and a crowd of 100. Within a 60 Hz frame
// (16.7 ms) is the goal; the real-time loop's own rate says whether it keeps it.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <thread>
#include <vector>

#include "app/FrontEnd.h"
#include "app/window/FramePainter.h"
#include "app/window/SdlRaster.h"
#include "app/window/WindowShell.h"
#include "bench/BenchFolder.h"
#include "bench/BenchHouse.h"
#include "platform/engine/ContentPaths.h"
#include "platform/render/Looks.h"
#include "platform/runtime/DeviceClock.h"
#include "platform/runtime/Preferences.h"
#include "platform/sdk/AdsSdk.h"
#include "tests/support/AllocationCounter.h"

namespace {

using namespace hw;
using Clock = std::chrono::steady_clock;

platform::Looks LoadLooks() {
    platform::Looks looks;
    std::string error;
    looks.Load(platform::ContentPaths::Resolve("looks/placeholders.json"), error);
    return looks;
}

// The singletons a front end leaves behind, cleared after it is gone.
struct SessionReset {
    ~SessionReset() {
        platform::Preferences::SetCurrent(nullptr);
        platform::DeviceClock::SetCurrent(nullptr);
        platform::AdsSdk::Instance().Reset();
    }
};

app::Options GameOptions(const BenchFolder& folder, int people, bool script) {
    app::Options options;
    options.dataDir = (folder.Path() / "data").string();
    if (script) options.script = "-";  // the virtual clock: the clock moves only with the frames
    options.now = "2026-01-05T09:00:00Z";
    options.seed = 7;
    if (people > 0) {
        const auto snapshot = folder.Path() / "house.json";
        WriteHouseSnapshot(snapshot, people);
        options.importFiles = {snapshot.string()};
    }
    return options;
}

// The game booted on the virtual clock, at rest in the house, with a software renderer of its own.
struct House {
    explicit House(int people)
        : looks(LoadLooks()),
          frontEnd(std::make_unique<app::FrontEnd>(GameOptions(folder, people, true), out, out)) {
        std::string error;
        booted = frontEnd->Boot(error) && frontEnd->Execute("until GO! 20") && frontEnd->Execute("wait 2");
        surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGBA32);
        renderer = SDL_CreateSoftwareRenderer(surface);
        raster = std::make_unique<app::SdlRaster>(renderer, looks);
        painter = std::make_unique<app::FramePainter>(looks);
    }
    ~House() {
        raster.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    BenchFolder folder;
    SessionReset reset;
    std::ostringstream out;
    platform::Looks looks;
    std::unique_ptr<app::FrontEnd> frontEnd;
    bool booted = false;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<app::SdlRaster> raster;
    std::unique_ptr<app::FramePainter> painter;
};

void BM_BuildDrawList(benchmark::State& state) {
    House house(static_cast<int>(state.range(0)));
    if (!house.booted) return state.SkipWithError("the game did not boot");
    house.painter->Build();
    long allocations = 0;
    {
        testing::AllocationCounter::Scope counting;
        for (auto _ : state) benchmark::DoNotOptimize(house.painter->Build().ops().data());
        allocations = testing::AllocationCounter::count;
    }
    state.counters["items"] = static_cast<double>(house.painter->list().ops().size());
    state.counters["allocs/frame"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_BuildDrawList)->Arg(0)->Arg(8)->Arg(100)->Unit(benchmark::kMicrosecond);

void BM_DrawFrameSoftware(benchmark::State& state) {
    House house(static_cast<int>(state.range(0)));
    if (!house.booted) return state.SkipWithError("the game did not boot");
    app::WindowMapping mapping;
    house.raster->Draw(house.painter->Build(), mapping);
    for (auto _ : state) {
        house.raster->Draw(house.painter->Build(), mapping);
        SDL_RenderPresent(house.renderer);
    }
    state.counters["items"] = static_cast<double>(house.painter->list().ops().size());
}
BENCHMARK(BM_DrawFrameSoftware)->Arg(0)->Arg(8)->Arg(100)->Unit(benchmark::kMicrosecond);

// One whole frame as the window runs it: the game's frame, then its draw list painted and shown.
void BM_WindowFrame(benchmark::State& state) {
    House house(static_cast<int>(state.range(0)));
    if (!house.booted) return state.SkipWithError("the game did not boot");
    app::WindowMapping mapping;
    for (auto _ : state) {
        house.frontEnd->Loop().Tick(platform::FrameLoop::kDefaultFrame);
        house.raster->Draw(house.painter->Build(), mapping);
        SDL_RenderPresent(house.renderer);
    }
}
BENCHMARK(BM_WindowFrame)->Arg(0)->Arg(8)->Arg(100)->Unit(benchmark::kMillisecond);

// The real-time loop of the window (SDL's dummy video driver, which paints with the software renderer
// into a window that shows nowhere): the HUD brought up by `until`, then two seconds of frames on the
// real clock, counted. Reports the frames per second and the longest gap between two frames.
void BM_WindowRealTime(benchmark::State& state) {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    for (auto _ : state) {
        BenchFolder folder;
        SessionReset reset;
        std::ostringstream out;
        app::WindowShell shell(LoadLooks());
        std::string error;
        if (!shell.Open(0.5f, error)) return state.SkipWithError(error.c_str());
        app::FrontEnd frontEnd(GameOptions(folder, static_cast<int>(state.range(0)), false), out, out);
        std::vector<Clock::time_point> frames;
        frames.reserve(100000);
        frontEnd.SetFrameHook([&] {
            shell.OnFrame();
            frames.push_back(Clock::now());
        });
        int input[2];
        if (!frontEnd.Boot(error) || ::pipe(input) != 0) return state.SkipWithError("the game did not boot");
        frontEnd.SetInput(input[0]);
        Clock::time_point from, to;
        std::thread player([&] {
            const std::string until = "until GO! 20\n", quit = "quit\n";
            (void)!::write(input[1], until.data(), until.size());
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            from = Clock::now();
            std::this_thread::sleep_for(std::chrono::seconds(2));
            to = Clock::now();
            (void)!::write(input[1], quit.data(), quit.size());
        });
        frontEnd.Run();
        player.join();
        ::close(input[0]);
        ::close(input[1]);
        double gap = 0;
        int counted = 0;
        for (std::size_t i = 1; i < frames.size(); ++i) {
            if (frames[i] < from || frames[i] > to) continue;
            ++counted;
            gap = std::max(gap, std::chrono::duration<double, std::milli>(frames[i] - frames[i - 1]).count());
        }
        state.SetIterationTime(std::chrono::duration<double>(to - from).count() / std::max(counted, 1));
        state.counters["fps"] = counted / std::chrono::duration<double>(to - from).count();
        state.counters["longest_ms"] = gap;
    }
}
BENCHMARK(BM_WindowRealTime)
    ->Arg(0)
    ->Arg(8)
    ->Arg(100)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
