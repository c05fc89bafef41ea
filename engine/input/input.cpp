/*
 * Turns fed input events into per-frame state that the game polls. The Simulate calls only append
 * to one pending queue; BeginFrame drains it once per frame through Apply, which updates the touch
 * list, the mouse and the key table, and leaves in the queue what must wait for a later frame.
 * Presses and releases are stamped with the frame number, and the Down and Up queries compare that
 * stamp with the current frame. All of it lives in one static State, which has no locking.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <array>

#include "engine/core/time.h"

namespace engine {

namespace {

enum class Kind { TouchDown, TouchMove, TouchUp, MouseMove, MouseDown, MouseUp, KeyDown, KeyUp };

struct Pending {
    Kind kind;
    int id = 0;  // finger, mouse button or key
    Vector2 position;
};

// A stamp of -1 matches no frame, so a key never pressed does not read as down or up in frame 0.
struct KeyState {
    bool held = false;
    int downFrame = -1;
    int upFrame = -1;
};

// An ended touch stays in the list so the game can see its last phase; the next BeginFrame erases
// it.
struct TouchState {
    Touch touch;
    bool active = false;
    bool ended = false;
};

struct State {
    std::vector<Pending> pending;
    std::array<KeyState, static_cast<size_t>(KeyCode::Count)> keys{};
    std::vector<TouchState> touches;  // ordered by finger id
    Vector2 mouse;
    bool mousePresent = false;
    int frame = 0;
    bool pointerTaken = false;  // by another app's full-screen overlay
    // A count rather than a flag, so nested readers work: the pointer is hidden again only when
    // the last one is destroyed.
    int overlayReaders = 0;
};

State& S() {
    static State s;
    return s;
}

// While another app's overlay holds the pointer, the game's own reads of it see no touch and no
// button; the UI event system, which delivers to the overlay's buttons, still reads it.
bool PointerHidden() {
    return S().pointerTaken && S().overlayReaders == 0;
}

// The index is not checked, so the key must lie below KeyCode::Count.
KeyState& Key(KeyCode k) {
    return S().keys[static_cast<size_t>(k)];
}

// Button numbers other than 0 and 1 share Mouse2.
KeyCode MouseKey(int button) {
    switch (button) {
        case 0:
            return KeyCode::Mouse0;
        case 1:
            return KeyCode::Mouse1;
        default:
            return KeyCode::Mouse2;
    }
}

// A repeated press of a held key is ignored, so downFrame keeps the frame of the first press and
// GetKeyDown does not fire again.
void Press(KeyCode k, int frame) {
    KeyState& ks = Key(k);
    if (ks.held) return;
    ks.held = true;
    ks.downFrame = frame;
}

void Release(KeyCode k, int frame) {
    KeyState& ks = Key(k);
    if (!ks.held) return;
    ks.held = false;
    ks.upFrame = frame;
}

// The pointer goes into the vector: adding, sorting or erasing touches makes it stale.
TouchState* FindTouch(int finger) {
    for (TouchState& t : S().touches) {
        if (t.touch.fingerId == finger) return &t;
    }
    return nullptr;
}

// What a fed event belongs to: a finger, the mouse or a key. Events of one of them keep their order.
int Channel(const Pending& p) {
    switch (p.kind) {
        case Kind::TouchDown:
        case Kind::TouchMove:
        case Kind::TouchUp:
            // Fingers have separate channels, so two fingers can go down in the same frame. The
            // mouse buttons share one, so presses of buttons 0 and 1 fed together land in two
            // frames.
            return 1000 + p.id;
        case Kind::MouseMove:
        case Kind::MouseDown:
        case Kind::MouseUp:
            return 2000;
        case Kind::KeyDown:
        case Kind::KeyUp:
            return 3000 + p.id;
    }
    return 0;
}

bool IsChange(const Pending& p) {
    return p.kind != Kind::TouchMove && p.kind != Kind::MouseMove;
}

void Apply(const Pending& p, int frame) {
    State& s = S();
    switch (p.kind) {
        case Kind::TouchDown: {
            TouchState* t = FindTouch(p.id);
            if (!t) {
                s.touches.push_back(TouchState{});
                t = &s.touches.back();
            }
            t->active = true;
            t->ended = false;
            t->touch = Touch{p.id, p.position, {}, Time::unscaledDeltaTime(), 1, TouchPhase::Began};
            // GetTouch indexes by finger order, so the list is sorted again after an insertion.
            // The sort moves elements, so t must not be used past this point.
            std::sort(s.touches.begin(), s.touches.end(), [](const TouchState& x, const TouchState& y) {
                return x.touch.fingerId < y.touch.fingerId;
            });
            if (Input::simulateMouseWithTouches && p.id == 0) {
                s.mouse = p.position;
                Press(KeyCode::Mouse0, frame);
            }
            break;
        }
        case Kind::TouchMove:
        case Kind::TouchUp: {
            TouchState* t = FindTouch(p.id);
            if (!t || !t->active || t->ended) break;
            // Deltas add up over the moves of one frame: from x 10, moves to 13 and then 15 leave
            // a delta of 5.
            t->touch.deltaPosition = t->touch.deltaPosition + (p.position - t->touch.position);
            t->touch.position = p.position;
            bool up = p.kind == Kind::TouchUp;
            if (up) {
                t->touch.phase = TouchPhase::Ended;
                t->ended = true;
            } else if (t->touch.phase != TouchPhase::Began) {
                t->touch.phase = TouchPhase::Moved;
            }
            if (Input::simulateMouseWithTouches && p.id == 0) {
                s.mouse = p.position;
                if (up) Release(KeyCode::Mouse0, frame);
            }
            break;
        }
        case Kind::MouseMove:
            s.mouse = p.position;
            s.mousePresent = true;
            break;
        case Kind::MouseDown:
            s.mouse = p.position;
            s.mousePresent = true;
            Press(MouseKey(p.id), frame);
            break;
        case Kind::MouseUp:
            s.mouse = p.position;
            Release(MouseKey(p.id), frame);
            break;
        case Kind::KeyDown:
            Press(static_cast<KeyCode>(p.id), frame);
            break;
        case Kind::KeyUp:
            Release(static_cast<KeyCode>(p.id), frame);
            break;
    }
}

void Feed(Pending p) {
    S().pending.push_back(p);
}

}  // namespace

// Call it once per frame, after Time has advanced, because its stamps come from
// Time::frameCount(). Old touches are aged first, so that events applied below can overwrite the
// Stationary phase and the zero delta.
void Input::BeginFrame() {
    State& s = S();
    s.frame = Time::frameCount();
    // Touches that ended last frame are gone; the others are stationary until they move.
    std::erase_if(s.touches, [](const TouchState& t) { return t.ended; });
    for (TouchState& t : s.touches) {
        t.touch.deltaPosition = {};
        t.touch.deltaTime = Time::unscaledDeltaTime();
        t.touch.phase = TouchPhase::Stationary;
    }
    // A press or release waits while anything of its finger, mouse or key happened this frame, so
    // that moves before it are seen first; a move waits only behind a press or release.
    std::vector<int> touched;
    // Channels that take no further event this frame, because a press or release was applied or an
    // event was held back.
    std::vector<int> changed;
    auto has = [](const std::vector<int>& v, int ch) { return std::find(v.begin(), v.end(), ch) != v.end(); };
    size_t kept = 0;
    for (size_t i = 0; i < s.pending.size(); ++i) {
        Pending p = s.pending[i];
        int ch = Channel(p);
        // Down, move and up of one finger fed together take three frames: the down closes the
        // channel, the move comes in the second frame, and the up waits behind that move until the
        // third.
        if (has(changed, ch) || (IsChange(p) && has(touched, ch))) {
            // Waiting events are packed to the front in their old order. kept never exceeds i, so
            // no unread event is overwritten.
            s.pending[kept++] = p;
            changed.push_back(ch);
            continue;
        }
        Apply(p, s.frame);
        touched.push_back(ch);
        if (IsChange(p)) changed.push_back(ch);
    }
    s.pending.resize(kept);
}

// Drops waiting events and zeroes the overlay reader count as well, so no OverlayReader may be
// alive across this call. The mouse simulation switch is a static member outside State and is
// restored separately.
void Input::Reset() {
    S() = State{};
    simulateMouseWithTouches = true;
}

bool Input::HasPendingEvents() {
    return !S().pending.empty();
}

bool Input::GetKey(KeyCode key) {
    return Key(key).held;
}
bool Input::GetKeyDown(KeyCode key) {
    // The second comparison stops an old press from being reported again when Time has moved on
    // but BeginFrame has not yet run.
    return Key(key).downFrame == S().frame && S().frame == Time::frameCount();
}
bool Input::GetKeyUp(KeyCode key) {
    return Key(key).upFrame == S().frame && S().frame == Time::frameCount();
}
// The table includes the mouse buttons, so a held button counts, and so does finger 0 while it
// simulates the mouse.
bool Input::anyKey() {
    for (const KeyState& k : S().keys) {
        if (k.held) return true;
    }
    return false;
}
bool Input::anyKeyDown() {
    // Starts at 1 to skip KeyCode::None.
    for (size_t i = 1; i < S().keys.size(); ++i) {
        if (GetKeyDown(static_cast<KeyCode>(i))) return true;
    }
    return false;
}

bool Input::GetMouseButton(int button) {
    return !PointerHidden() && GetKey(MouseKey(button));
}
bool Input::GetMouseButtonDown(int button) {
    return !PointerHidden() && GetKeyDown(MouseKey(button));
}
bool Input::GetMouseButtonUp(int button) {
    return !PointerHidden() && GetKeyUp(MouseKey(button));
}
// Not masked while an overlay has the pointer; only buttons and touches are.
Vector3 Input::mousePosition() {
    return {S().mouse.x, S().mouse.y, 0};
}
bool Input::mousePresent() {
    return S().mousePresent;
}

int Input::touchCount() {
    return PointerHidden() ? 0 : static_cast<int>(S().touches.size());
}

// A bad index or a hidden pointer yields a default Touch, which looks like finger 0 in phase
// Began, so check touchCount first.
Touch Input::GetTouch(int index) {
    if (PointerHidden()) return Touch{};
    auto& t = S().touches;
    if (index < 0 || static_cast<size_t>(index) >= t.size()) return Touch{};
    return t[static_cast<size_t>(index)].touch;
}

void Input::SetPointerTakenByOverlay(bool taken) {
    S().pointerTaken = taken;
}

Input::OverlayReader::OverlayReader() {
    ++S().overlayReaders;
}

Input::OverlayReader::~OverlayReader() {
    --S().overlayReaders;
}

void Input::SimulateTouchDown(int fingerId, Vector2 position) {
    Feed({Kind::TouchDown, fingerId, position});
}
void Input::SimulateTouchMove(int fingerId, Vector2 position) {
    Feed({Kind::TouchMove, fingerId, position});
}
void Input::SimulateTouchUp(int fingerId, Vector2 position) {
    Feed({Kind::TouchUp, fingerId, position});
}
void Input::SimulateMouseMove(Vector2 position) {
    Feed({Kind::MouseMove, 0, position});
}
void Input::SimulateMouseDown(int button, Vector2 position) {
    Feed({Kind::MouseDown, button, position});
}
void Input::SimulateMouseUp(int button, Vector2 position) {
    Feed({Kind::MouseUp, button, position});
}
void Input::SimulateKeyDown(KeyCode key) {
    Feed({Kind::KeyDown, static_cast<int>(key), {}});
}
void Input::SimulateKeyUp(KeyCode key) {
    Feed({Kind::KeyUp, static_cast<int>(key), {}});
}
// Both events share the key's channel, so BeginFrame holds the release back for the following
// frame.
void Input::SimulateKeyPress(KeyCode key) {
    SimulateKeyDown(key);
    SimulateKeyUp(key);
}

}  // namespace engine
