// GUI: the immediate-mode overlay. During a GUI pass code draws read-only text fields at screen
// rectangles; the fields of the last pass stay until the next pass begins, for a front end or a
// test to show. The frame loop runs no pass of its own: whoever shows the overlay runs it.
#pragma once
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// How a label's text looks; the default is the overlay's own look.
struct GUIStyle {
    int fontSize = 0;
    Color textColor = Color::white();
};

class GUI {
  public:
    struct Field {
        Rect position;
        std::string text;
        GUIStyle style;
    };

    static void BeginPass();
    static void TextField(const Rect& position, const std::string& text);
    static void Label(const Rect& position, const std::string& text, const GUIStyle& style);
    static const std::vector<Field>& fields();
};

}  // namespace engine
