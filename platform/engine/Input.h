#pragma once

#include "platform/engine/Math.h"

namespace hw::platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;       // screen pixels, origin bottom-left
    Vector2 deltaPosition;  // moved since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

// The keys the game reads; Escape is the phone's back button.
enum class KeyCode { Escape };

// The input of the current frame. The front end and the tests feed raw events through the injection
// calls at any time; they take effect at the start of the next frame (its Input phase), so every phase
// is seen for exactly one frame: Began in the frame a finger lands, Moved or Stationary while it stays,
// Ended (or Canceled) in the frame it lifts, and the touch is gone in the frame after. Per finger, one
// change is applied per frame (moves in between are merged); the rest waits for the following frames.
//
// The primary pointer (mouse button 0) is the left mouse button or the touches: down in the frame the
// first finger lands, held while any finger is down, up in the frame the last one lifts; mousePosition
// follows the first touch.
class Input {
  public:
    static constexpr int kMaxTouches = 10;

    static int touchCount();
    static Touch GetTouch(int index);  // index in [0, touchCount())
    static bool touchSupported();
    static void SetTouchSupported(bool supported);

    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 mousePosition();

    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    static bool GetKeyUp(KeyCode key);

    // Injection. A finger id that is already down is ignored by BeginTouch; unknown ids are ignored by
    // the others.
    static void BeginTouch(int fingerId, Vector2 position);
    static void MoveTouch(int fingerId, Vector2 position);
    static void EndTouch(int fingerId);
    static void CancelTouch(int fingerId);
    // A finger (the lowest free id) lands at position and lifts one frame later.
    static void Tap(Vector2 position);
    static void SetMousePosition(Vector2 position);
    static void PressMouseButton(int button);
    static void ReleaseMouseButton(int button);
    static void PressKey(KeyCode key);
    static void ReleaseKey(KeyCode key);

    // Applies the pending events as one new frame. Runs in the Input phase of the current frame loop
    // (hooked on first use, and again when the current loop changes); tests without a loop may call it
    // directly.
    static void AdvanceFrame();
    // Forgets every touch, button and pending event (the state of a fresh start).
    static void Reset();
};

}  // namespace hw::platform
