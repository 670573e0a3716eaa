#include <benchmark/benchmark.h>

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TweenManager.h"
#include "platform/runtime/FrameLoop.h"

namespace {

using namespace hw::platform;

class Spinner : public Component {
  public:
    float angle = 0;

  protected:
    void Update() override { angle += 1.0f; }
};

// One frame of a busy scene: 1,000 live components with an Update each and 100 running tweens.
void BM_FrameTick(benchmark::State& state) {
    FrameLoop loop;
    std::vector<float> values(100);
    for (int i = 0; i < 1000; ++i) GameObject::Create("Spinner").AddComponent<Spinner>();
    for (auto& v : values)
        TweenManager::To<float>([&v] { return v; }, [&v](float x) { v = x; }, 1, 1)
            ->SetLoops(-1, LoopType::Yoyo)
            .SetEase(Ease::OutQuad);
    loop.Tick();  // first frame: Awake/Start and the tweens join
    for (auto _ : state) {
        loop.Tick();
        benchmark::DoNotOptimize(values.data());
    }
    state.counters["tweens"] = TweenManager::ActiveCount();
    TweenManager::KillEverything();
}
BENCHMARK(BM_FrameTick);

}  // namespace

BENCHMARK_MAIN();
