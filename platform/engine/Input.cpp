/*
 * Turns raw input events, which may arrive at any moment, into a state that stays steady for a
 * whole frame. The injection calls only append to a pending queue, and AdvanceFrame applies it in
 * order, putting back what must wait for a later frame. The queries read the resulting state.
 * Almost every entry point goes through Sync, which ties the one shared state to the current frame
 * loop and hooks AdvanceFrame into its Input phase. Touches also drive a separate pointer state
 * that is merged into mouse button 0 when queried.
 */
#include "platform/engine/Input.h"

#include <array>
#include <memory>
#include <vector>

#include "platform/runtime/FrameLoop.h"

namespace hw::platform {
namespace {

constexpr int kMouseButtons = 3;
// KeyCode values index the key arrays directly, so this has to grow with the enum.
constexpr int kKeys = 1;

enum class EventKind { Begin, Move, End, Cancel, MouseDown, MouseUp, MousePosition, KeyDown, KeyUp };

struct Event {
    EventKind kind;
    int id;  // finger id, mouse button or key
    Vector2 position;
};

// What happened to a finger (or button) in the frame being built: at most one change each.
enum class Change { None, Moved, Switched, Blocked };

// held lasts across frames, while down and up are cleared at the start of each AdvanceFrame and so
// mark only the frame of the change.
struct ButtonState {
    bool held = false, down = false, up = false;
};

struct InputState {
    std::vector<Touch> touches;
    std::vector<Event> pending, deferred;
    std::vector<std::pair<int, Change>> fingerChanges;
    std::array<ButtonState, kMouseButtons> mouse{};
    std::array<ButtonState, kKeys> keys{};
    std::array<Change, kMouseButtons> mouseChanges{};
    std::array<Change, kKeys> keyChanges{};
    // Kept apart from mouse[0], so that lifting a finger does not release a mouse button that is
    // still pressed.
    ButtonState touchPointer;
    Vector2 mousePosition;
    bool touchSupported = true;

    FrameLoop* loop = nullptr;
    // Expires when the loop drops its hook, which shows that the loop is gone without touching the
    // loop pointer.
    std::weak_ptr<int> loopToken;
    FrameLoop::HookId hook = 0;

    InputState() {
        touches.reserve(Input::kMaxTouches);
        pending.reserve(32);
        deferred.reserve(32);
        fingerChanges.reserve(Input::kMaxTouches * 2);
    }
};

InputState& State() {
    static InputState* state = new InputState();  // never destroyed: hooks may outlive static teardown
    return *state;
}

// Leaves the loop, its hook and touchSupported alone, so a reset does not unhook the input. The
// change records can stay too, because AdvanceFrame clears them before use.
void ClearInput(InputState& s) {
    s.touches.clear();
    s.pending.clear();
    s.deferred.clear();
    s.mouse = {};
    s.keys = {};
    s.touchPointer = {};
    s.mousePosition = {};
}

// Follows the current frame loop: a session whose loop is gone leaves no stale touches behind.
InputState& Sync() {
    InputState& s = State();
    // Must come before the comparison below: a new loop could sit at the old one's address and
    // would then never be hooked. Clearing the pointer also keeps RemoveHook from being called on
    // a destroyed loop.
    if (s.loop && s.loopToken.expired()) {
        s.loop = nullptr;
        ClearInput(s);
    }
    FrameLoop* current = FrameLoop::Current();
    if (current == s.loop || !current) return s;
    if (s.loop) s.loop->RemoveHook(s.hook);
    // The hook's lambda holds the only lasting reference to the token, since the local one ends
    // with this call.
    auto token = std::make_shared<int>(0);
    s.loopToken = token;
    s.loop = current;
    s.hook = current->AddHook(FramePhase::Input, [token] { Input::AdvanceFrame(); });
    return s;
}

Touch* FindTouch(InputState& s, int fingerId) {
    for (auto& t : s.touches)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

// Finds or creates this frame's record for the finger. The reference is valid only until another
// finger's record is added, which may move the vector's storage.
Change& FingerChange(InputState& s, int fingerId) {
    for (auto& [id, change] : s.fingerChanges)
        if (id == fingerId) return change;
    s.fingerChanges.emplace_back(fingerId, Change::None);
    return s.fingerChanges.back().second;
}

// Applies a press or release to a button; false when it must wait for the next frame.
bool ApplyButton(ButtonState& b, Change& change, bool press) {
    // Press, release, press in one batch takes three frames: down, up, down. Without Blocked the
    // second press would find the button still held, count as done and be lost.
    if (change == Change::Blocked) return false;
    if (press == b.held) return true;  // already in that state: nothing to do
    if (change != Change::None) {
        change = Change::Blocked;
        return false;
    }
    b.held = press;
    (press ? b.down : b.up) = true;
    change = Change::Switched;
    return true;
}

// Applies one touch event; false when it must wait for the next frame.
bool ApplyTouch(InputState& s, const Event& e) {
    Change& change = FingerChange(s, e.id);
    bool isMove = e.kind == EventKind::Move;
    // A move can join earlier moves, but nothing can follow a landing or a lift in the same frame,
    // and a lift cannot follow a move. Begin, Move, End sent together therefore spread over three
    // frames.
    if (change == Change::Blocked || change == Change::Switched || (change == Change::Moved && !isMove)) {
        change = Change::Blocked;  // keeps this finger's later events in order
        return false;
    }
    Touch* touch = FindTouch(s, e.id);
    switch (e.kind) {
        case EventKind::Begin:
            // Returning true here means the event is consumed without effect, not put off. The
            // finger's change record stays None, so its next event can still apply in this frame.
            if (touch || static_cast<int>(s.touches.size()) >= Input::kMaxTouches) return true;
            s.touches.push_back(Touch{e.id, e.position, {}, TouchPhase::Began});
            change = Change::Switched;
            return true;
        case EventKind::Move:
            if (!touch) return true;
            // Adds up merged moves: from x = 10, moves to 12 and 15 in one frame give a delta of
            // 5.
            touch->deltaPosition += e.position - touch->position;
            touch->position = e.position;
            // A move that goes nowhere leaves a resting finger Stationary.
            if (!(touch->deltaPosition == Vector2{})) touch->phase = TouchPhase::Moved;
            change = Change::Moved;
            return true;
        default:
            if (!touch) return true;
            // The touch stays in the list so that this phase can be read for one frame; the next
            // AdvanceFrame removes it.
            touch->phase = e.kind == EventKind::End ? TouchPhase::Ended : TouchPhase::Canceled;
            change = Change::Switched;
            return true;
    }
}

bool IsDown(const Touch& t) {
    return t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
}

void Push(EventKind kind, int id, Vector2 position = {}) {
    Sync().pending.push_back(Event{kind, id, position});
}

const ButtonState* Mouse(int button) {
    return button >= 0 && button < kMouseButtons ? &Sync().mouse[static_cast<std::size_t>(button)] : nullptr;
}

}  // namespace

void Input::AdvanceFrame() {
    // Ended touches are removed and one-frame flags cleared before any event is applied, so what
    // the queries report belongs to this frame alone.
    InputState& s = State();
    // Lifted fingers are gone; the rest stand still unless this frame moves them.
    std::erase_if(s.touches, [](const Touch& t) { return !IsDown(t); });
    for (auto& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    for (auto& b : s.mouse) b.down = b.up = false;
    for (auto& b : s.keys) b.down = b.up = false;
    s.fingerChanges.clear();
    s.mouseChanges.fill(Change::None);
    s.keyChanges.fill(Change::None);

    s.deferred.clear();
    for (const Event& e : s.pending) {
        bool applied = true;
        switch (e.kind) {
            case EventKind::Begin:
            case EventKind::Move:
            case EventKind::End:
            case EventKind::Cancel:
                applied = ApplyTouch(s, e);
                break;
            case EventKind::MouseDown:
            case EventKind::MouseUp: {
                auto i = static_cast<std::size_t>(e.id);
                applied = ApplyButton(s.mouse[i], s.mouseChanges[i], e.kind == EventKind::MouseDown);
                break;
            }
            case EventKind::KeyDown:
            case EventKind::KeyUp: {
                auto i = static_cast<std::size_t>(e.id);
                applied = ApplyButton(s.keys[i], s.keyChanges[i], e.kind == EventKind::KeyDown);
                break;
            }
            case EventKind::MousePosition:
                s.mousePosition = e.position;
                break;
        }
        if (!applied) s.deferred.push_back(e);
    }
    // Events put off become the head of the queue, ahead of whatever is pushed before the next
    // frame, which keeps the order of arrival.
    std::swap(s.pending, s.deferred);

    // Compares this frame with the last one over all fingers together. A second finger landing
    // gives no new down, and one finger lifting while another lands gives neither up nor down.
    bool wasHeld = s.touchPointer.held;
    bool held = false;
    for (const auto& t : s.touches) held = held || IsDown(t);
    s.touchPointer = ButtonState{held, held && !wasHeld, wasHeld && !held};
    // Overrides a mouse position applied above. A finger that has just lifted still counts, so the
    // position is right in the frame of the up event.
    if (!s.touches.empty()) s.mousePosition = s.touches.front().position;
}

void Input::Reset() {
    InputState& s = Sync();
    ClearInput(s);
}

int Input::touchCount() {
    return static_cast<int>(Sync().touches.size());
}

Touch Input::GetTouch(int index) {
    InputState& s = Sync();
    if (index < 0 || index >= static_cast<int>(s.touches.size())) return Touch{};
    return s.touches[static_cast<std::size_t>(index)];
}

bool Input::touchSupported() {
    return Sync().touchSupported;
}
void Input::SetTouchSupported(bool supported) {
    Sync().touchSupported = supported;
}

bool Input::GetMouseButtonDown(int button) {
    const ButtonState* b = Mouse(button);
    // Mouse has already run Sync, so State is current here. Button 0 answers for the real button
    // or the touches.
    return b && (b->down || (button == 0 && State().touchPointer.down));
}
bool Input::GetMouseButton(int button) {
    const ButtonState* b = Mouse(button);
    return b && (b->held || (button == 0 && State().touchPointer.held));
}
bool Input::GetMouseButtonUp(int button) {
    const ButtonState* b = Mouse(button);
    return b && (b->up || (button == 0 && State().touchPointer.up));
}
Vector3 Input::mousePosition() {
    Vector2 p = Sync().mousePosition;
    return {p.x, p.y, 0.0f};
}

bool Input::GetKeyDown(KeyCode key) {
    return Sync().keys[static_cast<std::size_t>(key)].down;
}
bool Input::GetKey(KeyCode key) {
    return Sync().keys[static_cast<std::size_t>(key)].held;
}
bool Input::GetKeyUp(KeyCode key) {
    return Sync().keys[static_cast<std::size_t>(key)].up;
}

void Input::BeginTouch(int fingerId, Vector2 position) {
    Push(EventKind::Begin, fingerId, position);
}
void Input::MoveTouch(int fingerId, Vector2 position) {
    Push(EventKind::Move, fingerId, position);
}
void Input::EndTouch(int fingerId) {
    Push(EventKind::End, fingerId);
}
void Input::CancelTouch(int fingerId) {
    Push(EventKind::Cancel, fingerId);
}

void Input::Tap(Vector2 position) {
    InputState& s = Sync();
    // Ids that are only queued count as taken too, so two taps sent before one frame become
    // fingers 0 and 1 instead of the second being ignored.
    auto used = [&s](int id) {
        if (FindTouch(s, id)) return true;
        for (const auto& e : s.pending)
            if (e.kind == EventKind::Begin && e.id == id) return true;
        return false;
    };
    int id = 0;
    while (used(id)) ++id;
    BeginTouch(id, position);
    // Queued right behind the landing, this has to wait a frame, because a finger takes one such
    // change per frame.
    EndTouch(id);
}

void Input::SetMousePosition(Vector2 position) {
    Push(EventKind::MousePosition, 0, position);
}
void Input::PressMouseButton(int button) {
    // Checked on entry because AdvanceFrame uses the number as an array index.
    if (button >= 0 && button < kMouseButtons) Push(EventKind::MouseDown, button);
}
void Input::ReleaseMouseButton(int button) {
    if (button >= 0 && button < kMouseButtons) Push(EventKind::MouseUp, button);
}
void Input::PressKey(KeyCode key) {
    Push(EventKind::KeyDown, static_cast<int>(key));
}
void Input::ReleaseKey(KeyCode key) {
    Push(EventKind::KeyUp, static_cast<int>(key));
}

}  // namespace hw::platform
