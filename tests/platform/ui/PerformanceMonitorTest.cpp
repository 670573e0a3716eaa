/*
 * Runs a performance monitor for two simulated seconds at a fixed frame length and checks its
 * frame rate, frame time, memory figure and label text, with the game clock running normally,
 * paused or sped up.
 */
#include "platform/ui/PerformanceMonitor.h"

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/ui/Text.h"

using namespace hw::platform;

namespace {

struct RateCase {
    // Real length of one frame: 1/60 s should read as 60 frames a second and about 16.7 ms.
    float frameSeconds;
    float timeScale;
    float fps;
};

class PerformanceMonitorRate : public ::testing::TestWithParam<RateCase> {};

}  // namespace

TEST_P(PerformanceMonitorRate, CountsUnscaledFrames) {
    FrameLoop loop;
    loop.SetTimeScale(GetParam().timeScale);
    GameObject& node = GameObject::Create("Monitor");
    auto& monitor = node.AddComponent<PerformanceMonitor>();
    monitor.label = &node.AddComponent<Text>();
    // At 1/60 s this is about 120 frames, at 1/30 s about 60, enough for the reading to settle
    // within the tolerance of 0.5.
    loop.RunFor(2.0, GetParam().frameSeconds);
    EXPECT_NEAR(monitor.Fps(), GetParam().fps, 0.5f);
    EXPECT_NEAR(monitor.FrameMilliseconds(), GetParam().frameSeconds * 1000, 0.5f);
    EXPECT_GT(monitor.MemoryBytes(), 0) << "this process holds memory";
    EXPECT_NE(monitor.label->text().find("FPS"), std::string::npos);
    EXPECT_NE(monitor.label->text().find("MB"), std::string::npos);
    GameObject::DestroyImmediate(&node);
}

// A paused or sped-up game clock leaves the frame rate alone.
INSTANTIATE_TEST_SUITE_P(Rates, PerformanceMonitorRate,
                         ::testing::Values(RateCase{1 / 60.0f, 1, 60}, RateCase{1 / 30.0f, 1, 30},
                                           RateCase{1 / 30.0f, 0, 30}, RateCase{1 / 60.0f, 60, 60}));
