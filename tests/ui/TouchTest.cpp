#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Input.h"
#include "platform/runtime/FrameLoop.h"
#include "ui/input/TouchController.h"
#include "ui/views/UIClickChecker.h"

namespace hw::ui {
namespace {

using platform::FrameLoop;
using platform::FramePhase;
using platform::Input;
using platform::Vector2;

constexpr float kFrame = 0.05f;  // 20 frames per second keeps the timings readable

// Pumps a touch controller in each frame's Update and records its events as short words.
class TouchTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Input::Reset();
        ui::UIClickChecker::ResetPointOverUi();
    }
    void TearDown() override {
        Input::Reset();
        ui::UIClickChecker::ResetPointOverUi();
    }

    void Start() { Start(TouchControllerSettings()); }
    void Start(const TouchControllerSettings& settings) {
        touch = std::make_unique<TouchController>(settings);
        touch->OnClick().Add([this] { events.push_back("click"); });
        touch->OnHoldClick().Add([this] { events.push_back("hold"); });
        touch->OnSwipe().Add([this](bool first) { events.push_back(first ? "swipe1" : "swipe"); });
        touch->OnZoom().Add([this](bool first) { events.push_back(first ? "zoom1" : "zoom"); });
        touch->OnNoClick().Add([this] { ++noClicks; });
        loop.AddHook(FramePhase::Update, [this] { touch->Handle(); });
    }
    std::vector<std::string> Frame() {
        events.clear();
        loop.Tick(kFrame);
        return events;
    }
    // Runs frames and returns every event of them.
    std::vector<std::string> Frames(int count) {
        std::vector<std::string> all;
        for (int i = 0; i < count; ++i)
            for (auto& e : Frame()) all.push_back(e);
        return all;
    }

    using Events = std::vector<std::string>;
    FrameLoop loop;
    std::unique_ptr<TouchController> touch;
    Events events;
    int noClicks = 0;
};

struct TapCase {
    const char* name;
    int heldFrames;  // frames the finger stays down after landing, before it lifts
    float travel;    // pixels moved on the first held frame
    bool hasHold;
    bool clicks;
};

class TouchTapTest : public TouchTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(TouchTapTest, ClickOnlyForShortStillPresses) {
    const TapCase& c = GetParam();
    TouchControllerSettings settings;
    settings.HasHoldClick = c.hasHold;
    Start(settings);
    Input::BeginTouch(0, {100, 100});
    Events all = Frames(1);
    for (int i = 0; i < c.heldFrames; ++i) {
        if (i == 0 && c.travel > 0) Input::MoveTouch(0, {100 + c.travel, 100});
        for (auto& e : Frames(1)) all.push_back(e);
    }
    Input::EndTouch(0);
    for (auto& e : Frames(2)) all.push_back(e);
    const bool clicked = std::count(all.begin(), all.end(), "click") == 1;
    EXPECT_EQ(clicked, c.clicks) << c.name;
    EXPECT_EQ(std::count(all.begin(), all.end(), "click"), c.clicks ? 1 : 0) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Taps, TouchTapTest,
    ::testing::Values(
        // Released on the frame after landing (0.05 s held) with 10 px travel: a click.
        TapCase{"quick small travel", 1, 10, true, true}, TapCase{"quick no travel", 0, 0, true, true},
        // Three held frames pass 0.1 s: no click on release.
        TapCase{"held 0.15 s", 3, 0, true, false}, TapCase{"held 0.15 s without hold", 3, 0, false, false},
        // 80 px is already too far, even released quickly.
        TapCase{"quick at 80 px", 1, 80, true, false}, TapCase{"quick at 79 px", 1, 79, true, true}),
    [](const auto& info) {
        std::string n = info.param.name;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST_F(TouchTest, WithoutHoldAStillPressBecomesADragAfterTheClickWindow) {
    TouchControllerSettings settings;
    settings.HasHoldClick = false;
    Start(settings);
    Input::BeginTouch(0, {100, 100});
    EXPECT_EQ(Frame(), Events{});  // lands
    EXPECT_EQ(Frame(), Events{});  // 0.05 s
    EXPECT_EQ(Frame(), Events{});  // 0.10 s: the click window closes
    EXPECT_EQ(Frame(), Events{"swipe1"});
    EXPECT_EQ(Frame(), Events{"swipe"});
    Input::EndTouch(0);
    EXPECT_EQ(Frames(2), Events{});
}

TEST_F(TouchTest, AStillPressHoldsOnceThenDrags) {
    Start();
    Input::BeginTouch(0, {100, 100});
    EXPECT_EQ(Frame(), Events{});
    const double landed = loop.Time();
    Events before;
    while (events.empty() && loop.Time() - landed < 2.0) before = Frame();
    EXPECT_EQ(before, Events{"hold"});
    EXPECT_GT(loop.Time() - landed, 1.0);
    EXPECT_LT(loop.Time() - landed, 1.0 + 2 * kFrame);
    EXPECT_EQ(Frame(), Events{"swipe1"});
    EXPECT_EQ(Frame(), Events{"swipe"});
    Input::EndTouch(0);
    EXPECT_EQ(Frames(2), Events{});  // neither a click nor a second hold
}

TEST_F(TouchTest, MovingPastTheClickOffsetNeverHoldsAndSwipesFromTheNextFrame) {
    Start();
    Input::BeginTouch(0, {100, 100});
    Frame();
    Input::MoveTouch(0, {100, 180});
    EXPECT_EQ(Frame(), Events{});  // threshold frame: no swipe yet
    EXPECT_EQ(Frame(), Events{"swipe1"});
    Input::MoveTouch(0, {100, 100});  // back where it started: still a drag
    Events rest = Frames(30);
    EXPECT_EQ(std::count(rest.begin(), rest.end(), "hold"), 0);
    EXPECT_EQ(std::count(rest.begin(), rest.end(), "swipe1"), 0);
    Input::EndTouch(0);
    EXPECT_EQ(Frames(2), Events{});
}

TEST_F(TouchTest, APressThatBeginsOverTheInterfaceProducesNothing) {
    ui::UIClickChecker::SetPointOverUi([](Vector2 p) { return p.y < 200; });
    Start();
    Input::BeginTouch(0, {100, 100});  // on a HUD button
    Events all = Frames(2);
    Input::MoveTouch(0, {100, 900});  // slides over the scene
    for (auto& e : Frames(30)) all.push_back(e);
    Input::EndTouch(0);
    for (auto& e : Frames(2)) all.push_back(e);
    EXPECT_EQ(all, Events{});

    // The next press over the world works again.
    Input::BeginTouch(0, {100, 900});
    Frame();
    Input::EndTouch(0);
    EXPECT_EQ(Frame(), Events{"click"});
}

TEST_F(TouchTest, TwoFingersZoomAndTheRemainingFingerDragsAtOnce) {
    Start();
    Input::BeginTouch(0, {100, 100});
    Frame();
    Input::BeginTouch(1, {300, 300});
    EXPECT_EQ(Frame(), Events{"zoom1"});
    EXPECT_EQ(Frame(), Events{"zoom"});
    EXPECT_EQ(Frame(), Events{"zoom"});
    Input::EndTouch(1);
    EXPECT_EQ(Frame(), Events{"zoom"});  // still two touches in the lifting frame
    // One finger left, no new press: a drag from the first frame, and never a click.
    EXPECT_EQ(Frame(), Events{"swipe1"});
    EXPECT_EQ(Frame(), Events{"swipe"});
    Input::EndTouch(0);
    EXPECT_EQ(Frames(2), Events{});
    // A new two-finger gesture starts over.
    Input::BeginTouch(0, {100, 100});
    Input::BeginTouch(1, {300, 300});
    EXPECT_EQ(Frame(), Events{"zoom1"});
}

TEST_F(TouchTest, NoTouchRaisesNoClickEveryFrameOnly) {
    Start();
    Frames(3);
    EXPECT_EQ(noClicks, 3);
    Input::BeginTouch(0, {100, 100});
    Frames(3);
    EXPECT_EQ(noClicks, 3);
    Input::EndTouch(0);
    Frames(1);  // the lifting frame still has its touch
    EXPECT_EQ(noClicks, 3);
    Frames(2);
    EXPECT_EQ(noClicks, 5);
}

}  // namespace
}  // namespace hw::ui
