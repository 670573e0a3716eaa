// Parse and bind of a settings asset of about 10 KB (the size of the larger catalogues in content/).
#include <benchmark/benchmark.h>

#include <string>

#include "platform/runtime/Json.h"

namespace hw::bench_settings {

// Measures both directions of the JSON binding on one synthetic catalogue. MakeText builds nested
// records and dumps them to text; one benchmark parses that text into a new catalogue each time,
// the other parses it once and then dumps the result repeatedly.
enum class RewardKind { Money = 0, HardCurrency = 1, Furniture = 2 };

struct Reward {
    RewardKind kind = RewardKind::Money;
    int amount = 0;
    float chance = 1.0f;
    std::string itemGuid;
};
HW_JSON_RECORD(Reward, kind, amount, chance, itemGuid)

struct Stage {
    std::string name;
    int cost = 0;
    float buildSeconds = 0;
    bool premium = false;
    std::vector<Reward> rewards;
    std::vector<int> unlocks;
};
HW_JSON_RECORD(Stage, name, cost, buildSeconds, premium, rewards, unlocks)

struct AreaCatalogue {
    std::string title = "Areas";
    float costMultiplier = 1.0f;
    std::vector<Stage> stages;
    std::map<std::string, int> limits;
};
HW_JSON_RECORD(AreaCatalogue, title, costMultiplier, stages, limits)

std::string MakeText(std::size_t targetBytes) {
    // Stages are added until the dump reaches targetBytes, so the text overshoots by at most one
    // stage. Dumping the whole catalogue at every step is slow, but callers do it before their
    // timed loop.
    AreaCatalogue catalogue;
    for (int i = 0; i < 8; ++i) catalogue.limits["limit_" + std::to_string(i)] = i * 10;
    for (int s = 0; platform::Dump(catalogue).size() < targetBytes; ++s) {
        // Values are positional, so they must follow the field order of Stage. For s = 3: cost
        // 750, 4.5 build seconds, premium, unlocks 3, 4, 5, and rewards of 30, 31 and 32.
        Stage stage{"Stage " + std::to_string(s), 250 * s, 1.5f * s, s % 3 == 0, {}, {s, s + 1, s + 2}};
        for (int r = 0; r < 3; ++r)
            stage.rewards.push_back({static_cast<RewardKind>(r), 10 * s + r, 0.25f * r,
                                     "9f1c2e4a-0b7d-4c3e-8a51-" + std::to_string(s)});
        catalogue.stages.push_back(std::move(stage));
    }
    return platform::Dump(catalogue);
}

void BM_ParseAndBindSettings(benchmark::State& state) {
    const std::string text = MakeText(10 * 1024);
    for (auto _ : state) {
        // Created inside the loop so that every pass pays for allocating its vectors and strings,
        // instead of reusing the last pass's storage.
        AreaCatalogue catalogue;
        bool ok = platform::TryParse(text, catalogue);
        benchmark::DoNotOptimize(ok);
        benchmark::DoNotOptimize(catalogue.stages.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_ParseAndBindSettings);

void BM_DumpSettings(benchmark::State& state) {
    AreaCatalogue catalogue;
    platform::TryParse(MakeText(10 * 1024), catalogue);
    for (auto _ : state) benchmark::DoNotOptimize(platform::Dump(catalogue));
}
BENCHMARK(BM_DumpSettings);

}  // namespace hw::bench_settings

BENCHMARK_MAIN();
