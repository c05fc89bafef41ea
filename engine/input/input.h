// Input: the state of touches, the mouse and keys for the current frame. A front end or a test
// feeds events (Simulate...); they take effect at the start of the next frame's input phase, one
// press or release per finger, mouse or key per frame (moves fed together come in one frame, before
// a release fed after them), so a press and a release fed together are seen in two frames.
// Finger 0 also drives mouse button 0 and the mouse position, as on a phone.
// Process-wide state, reset for each test.
#pragma once
#include <vector>

#include "engine/core/math.h"

namespace engine {

enum class KeyCode {
    None = 0,
    Backspace,
    Tab,
    Return,
    Escape,  // the Android back key
    Space,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    F1,
    F2,
    F3,
    F4,
    Mouse0,
    Mouse1,
    Mouse2,
    Count
};

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    float deltaTime = 0;
    int tapCount = 1;
    TouchPhase phase = TouchPhase::Began;
};

class Input {
  public:
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKey();
    static bool anyKeyDown();

    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 mousePosition();
    // True once a mouse event was fed (a pointer that hovers); touches alone never set it.
    static bool mousePresent();

    static int touchCount();
    // The touch at `index` in order of fingers (an ended touch is listed in the frame it ended).
    static Touch GetTouch(int index);
    static inline bool simulateMouseWithTouches = true;

    // Another app's full-screen overlay (an ad) in front of the game takes the pointer: until it
    // gives it back, touches and mouse buttons read as none, except for an OverlayReader, which
    // the UI event system holds so that the overlay's own buttons work.
    static void SetPointerTakenByOverlay(bool taken);
    struct OverlayReader {
        OverlayReader();
        ~OverlayReader();
        OverlayReader(const OverlayReader&) = delete;
        OverlayReader& operator=(const OverlayReader&) = delete;
    };

    // Feeding, by a front end or a test.
    static void SimulateTouchDown(int fingerId, Vector2 position);
    static void SimulateTouchMove(int fingerId, Vector2 position);
    static void SimulateTouchUp(int fingerId, Vector2 position);
    static void SimulateMouseMove(Vector2 position);
    static void SimulateMouseDown(int button, Vector2 position);
    static void SimulateMouseUp(int button, Vector2 position);
    static void SimulateKeyDown(KeyCode key);
    static void SimulateKeyUp(KeyCode key);
    // Down in one frame, up in the next.
    static void SimulateKeyPress(KeyCode key);
    // True while fed events wait for a frame.
    static bool HasPendingEvents();

    // The input phase: applies the waiting events for this frame.
    static void BeginFrame();
    static void Reset();
};

}  // namespace engine
