// The rich-text package's text elements: RichText on a canvas (measured like Text) and WorldText,
// a text shown in the scene outside any canvas. Markup is kept in the text as it was given.
#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/text.h"

namespace engine {

class RichText : public Text {};

class WorldText : public Component {
  public:
    std::string text;
    float fontSize = 36;
    Color color = Color::white();
};

}  // namespace engine
