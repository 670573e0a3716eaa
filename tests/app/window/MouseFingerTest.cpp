/*
 * Feeds mouse events in window pixels to a MouseFinger and checks the touches Input then reports
 * in screen pixels. Events take effect through Frame, which steps the finger before Input
 * advances. Input's state is global, so the fixture resets it before and after each test.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "app/window/MouseFinger.h"
#include "platform/engine/Input.h"
#include "platform/runtime/FrameLoop.h"

namespace hw::app {
namespace {

using platform::Input;
using platform::TouchPhase;
using platform::Vector2;

class MouseFingerTest : public ::testing::Test {
  protected:
    MouseFingerTest() { Input::Reset(); }
    ~MouseFingerTest() override { Input::Reset(); }
    // One frame: the window's events are in, the pinch moves on, Input takes them.
    void Frame() {
        finger_.Step();
        Input::AdvanceFrame();
    }

    WindowMapping mapping_;
    // Declared after mapping_ because members are built in that order and this one is constructed
    // from it.
    MouseFinger finger_{mapping_};
};

TEST_F(MouseFingerTest, TheLeftButtonIsFingerZeroAtTheMappedPoint) {
    // In screen pixels this is x = 270 * 2 = 540 and y = (960 - 840) * 2 = 240.
    finger_.Press({270, 840});
    Frame();
    ASSERT_EQ(1, Input::touchCount());
    EXPECT_EQ(TouchPhase::Began, Input::GetTouch(0).phase);
    EXPECT_EQ((Vector2{540, 240}), Input::GetTouch(0).position);
    finger_.Move({300, 840});
    Frame();
    EXPECT_EQ(TouchPhase::Moved, Input::GetTouch(0).phase);
    EXPECT_EQ((Vector2{600, 240}), Input::GetTouch(0).position);
    finger_.Release({300, 840});
    Frame();
    EXPECT_EQ(TouchPhase::Ended, Input::GetTouch(0).phase);
    // The ended touch is reported for one frame and is gone in the next.
    Frame();
    EXPECT_EQ(0, Input::touchCount());
    // Moving with the button up touches nothing.
    finger_.Move({10, 10});
    Frame();
    EXPECT_EQ(0, Input::touchCount());
}

TEST_F(MouseFingerTest, AWheelStepIsAShortPinchAroundTheCursorThatOpensToZoomIn) {
    // The cursor is at the window's middle, so the pinch centres on screen height (960 - 480) * 2
    // = 960.
    finger_.Wheel({270, 480}, 1);
    Frame();
    ASSERT_EQ(2, Input::touchCount());
    auto span = [] { return std::fabs(Input::GetTouch(1).position.x - Input::GetTouch(0).position.x); };
    float start = span();
    EXPECT_FLOAT_EQ(960, (Input::GetTouch(0).position.y + Input::GetTouch(1).position.y) / 2);
    // A press during the pinch is not a third finger.
    finger_.Press({100, 100});
    // After these frames both fingers are still down and further apart; the next frame lifts them
    // and the one after clears them.
    for (int i = 0; i < MouseFinger::kPinchFrames; ++i) Frame();
    ASSERT_EQ(2, Input::touchCount());
    EXPECT_GT(span(), start);
    Frame();
    EXPECT_EQ(TouchPhase::Ended, Input::GetTouch(0).phase);
    Frame();
    EXPECT_EQ(0, Input::touchCount());
    EXPECT_FALSE(finger_.pinching());
}

}  // namespace
}  // namespace hw::app
