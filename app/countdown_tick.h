// Telling a countdown's tick from a change of the screen: the console does not reprint a screen
// on which only clocks moved while nobody types.
#pragma once
#include <string>

namespace app {

// Whether `after` is `before` with some numbers moved by one clock step each (one up or down, or
// seconds and minutes wrapping round between 0 and 59) and nothing else changed; a button's number
// ("[2]") is not a clock. False for equal texts.
bool OnlyCountdownsTicked(const std::string& before, const std::string& after);

}  // namespace app
