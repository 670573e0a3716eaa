// One frame of the first house with the HUD, as the window draws it: the draw list (the house through
// the main camera, then the canvases), and that list painted by SDL's software renderer at the window's
// 540 x 960. Well under a 60 Hz frame (16.7 ms) is the goal.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <sstream>

#include "app/FrontEnd.h"
#include "app/window/FramePainter.h"
#include "app/window/SdlRaster.h"
#include "platform/engine/ContentPaths.h"
#include "platform/render/Looks.h"
#include "tests/support/AllocationCounter.h"

namespace {

using namespace hw;

// The game booted once on the virtual clock in a scratch data folder, at rest in the house.
struct House {
    House() {
        data = std::filesystem::temp_directory_path() / "hw_window_bench";
        std::filesystem::remove_all(data);
        app::Options options;
        options.dataDir = data.string();
        options.script = "-";
        options.now = "2026-01-05T09:00:00Z";
        options.seed = 7;
        frontEnd = std::make_unique<app::FrontEnd>(options, out, out);
        std::string error;
        booted = frontEnd->Boot(error) && frontEnd->Execute("until GO! 20") && frontEnd->Execute("wait 2");
        looks.Load(platform::ContentPaths::Resolve("looks/placeholders.json"), error);
        surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGBA32);
        renderer = SDL_CreateSoftwareRenderer(surface);
        raster = std::make_unique<app::SdlRaster>(renderer, looks);
        painter = std::make_unique<app::FramePainter>(looks);
    }
    std::filesystem::path data;
    std::ostringstream out;
    std::unique_ptr<app::FrontEnd> frontEnd;
    bool booted = false;
    platform::Looks looks;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<app::SdlRaster> raster;
    std::unique_ptr<app::FramePainter> painter;
};

House& TheHouse() {
    static House house;
    return house;
}

void BM_BuildDrawList(benchmark::State& state) {
    House& house = TheHouse();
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
BENCHMARK(BM_BuildDrawList)->Unit(benchmark::kMicrosecond);

void BM_DrawFrameSoftware(benchmark::State& state) {
    House& house = TheHouse();
    if (!house.booted) return state.SkipWithError("the game did not boot");
    app::WindowMapping mapping;
    house.raster->Draw(house.painter->Build(), mapping);
    for (auto _ : state) {
        house.raster->Draw(house.painter->Build(), mapping);
        SDL_RenderPresent(house.renderer);
    }
    state.counters["items"] = static_cast<double>(house.painter->list().ops().size());
}
BENCHMARK(BM_DrawFrameSoftware)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
