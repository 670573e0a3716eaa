/*
 * Tests simulated touch, mouse and key input as game code sees it from frame to frame. Calls such
 * as BeginTouch or PressMouseButton only queue events; a later Tick applies them before the Update
 * hooks run. Events that would hide one another, such as a press and its release, are spread over
 * successive frames. Input is static, so the fixture resets it before and after each test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/Input.h"
#include "platform/runtime/FrameLoop.h"

namespace hw::platform {
namespace {

class InputTest : public ::testing::Test {
  protected:
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }

    struct Pointer {
        bool down, held, up;
    };
    // Folds all fingers and the mouse into button 0, in the order down, held, up. Down and up each
    // last one frame, and held is already false in the frame that reports up.
    static Pointer Primary() {
        return {Input::GetMouseButtonDown(0), Input::GetMouseButton(0), Input::GetMouseButtonUp(0)};
    }
    static void ExpectPointer(Pointer expected) {
        Pointer p = Primary();
        EXPECT_EQ(p.down, expected.down);
        EXPECT_EQ(p.held, expected.held);
        EXPECT_EQ(p.up, expected.up);
    }

    FrameLoop loop;
};

TEST_F(InputTest, TapBeginsThenEndsThenIsGone) {
    // What the game sees during its Update of each frame.
    std::vector<int> counts;
    std::vector<TouchPhase> phases;
    // The hook records what Update sees, which proves the queued events are applied before that
    // phase and not at the end of the frame. Phases are read only while a touch exists, so the
    // third frame adds a count of 0 and no phase.
    loop.AddHook(FramePhase::Update, [&] {
        counts.push_back(Input::touchCount());
        if (Input::touchCount() > 0) phases.push_back(Input::GetTouch(0).phase);
    });
    Input::Tap({100, 200});
    EXPECT_EQ(Input::touchCount(), 0);  // not before the next frame

    loop.Tick();
    ExpectPointer({true, true, false});
    EXPECT_EQ(Input::mousePosition(), (Vector3{100, 200, 0}));
    loop.Tick();
    ExpectPointer({false, false, true});
    loop.Tick();
    ExpectPointer({false, false, false});
    EXPECT_EQ(counts, (std::vector<int>{1, 1, 0}));
    EXPECT_EQ(phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Ended}));
}

TEST_F(InputTest, DragMovesStandsStillAndEndsWithDeltas) {
    Input::BeginTouch(3, {100, 100});
    Input::MoveTouch(3, {110, 100});  // waits: the touch begins this frame
    // One row for each tick. The begin uses up the first frame, so the move queued along with it
    // appears in the second, and the third has no event and reports Stationary.
    const struct {
        TouchPhase phase;
        Vector2 position, delta;
    } frames[] = {
        {TouchPhase::Began, {100, 100}, {0, 0}},
        {TouchPhase::Moved, {110, 100}, {10, 0}},
        {TouchPhase::Stationary, {110, 100}, {0, 0}},
        {TouchPhase::Moved, {125, 130}, {15, 30}},  // two moves in one frame merge
        {TouchPhase::Ended, {125, 130}, {0, 0}},
    };
    for (std::size_t i = 0; i < std::size(frames); ++i) {
        // Queued before the fourth tick. The delta is measured from the last reported position:
        // (125, 130) - (110, 100) = (15, 30). The end waits for the fifth tick and adds no
        // movement.
        if (i == 3) {
            Input::MoveTouch(3, {120, 130});
            Input::MoveTouch(3, {125, 130});
            Input::EndTouch(3);  // after the moves: seen in the frame after
        }
        loop.Tick();
        ASSERT_EQ(Input::touchCount(), 1) << i;
        // The argument is an index into the current touches, not a finger id; the touch at index 0
        // here is finger 3.
        Touch t = Input::GetTouch(0);
        EXPECT_EQ(t.fingerId, 3);
        EXPECT_EQ(t.phase, frames[i].phase) << i;
        EXPECT_EQ(t.position, frames[i].position) << i;
        EXPECT_EQ(t.deltaPosition, frames[i].delta) << i;
        EXPECT_EQ(Input::mousePosition(), (Vector3{frames[i].position.x, frames[i].position.y, 0})) << i;
    }
    loop.Tick();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, PrimaryPointerSpansEveryFingerAndTheMouse) {
    Input::BeginTouch(0, {10, 10});
    loop.Tick();
    Input::BeginTouch(1, {50, 50});
    loop.Tick();
    // The second finger does not report down again, because the pointer was already held by the
    // first.
    ExpectPointer({false, true, false});
    EXPECT_EQ(Input::touchCount(), 2);
    Input::EndTouch(0);
    loop.Tick();
    ExpectPointer({false, true, false});  // another finger is still down
    Input::CancelTouch(1);
    loop.Tick();
    // Finger 0 left the list after its Ended frame, so finger 1 has moved up to index 0. A
    // cancelled touch releases the primary pointer just as an ended one does.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    ExpectPointer({false, false, true});

    Input::SetMousePosition({300, 400});
    Input::PressMouseButton(0);
    Input::ReleaseMouseButton(0);  // released in the following frame
    loop.Tick();
    ExpectPointer({true, true, false});
    EXPECT_EQ(Input::mousePosition(), (Vector3{300, 400, 0}));
    EXPECT_FALSE(Input::GetMouseButton(1));
    loop.Tick();
    ExpectPointer({false, false, true});

    Input::PressKey(KeyCode::Escape);
    loop.Tick();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    loop.Tick();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    // No release was queued, so the key remains held while its down signal has lasted for one
    // frame only.
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
}

TEST_F(InputTest, ANewLoopStartsWithoutTheOldTouches) {
    {
        FrameLoop session;
        // This touch is deliberately never ended, so it would still be listed in the next loop if
        // input state were carried over from one loop to another.
        Input::BeginTouch(0, {1, 1});
        session.Tick();
        EXPECT_EQ(Input::touchCount(), 1);
    }
    FrameLoop next;
    EXPECT_EQ(Input::touchCount(), 0);
    Input::Tap({5, 5});
    next.Tick();
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
}

}  // namespace
}  // namespace hw::platform
