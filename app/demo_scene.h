// The demo scene (wendrix --demo): one canvas with a title, a counter text, two buttons (count and
// reset) and a sound toggle, so that the front ends can be tried before the game's panels exist.
// The back key writes a line in the hint text.
#pragma once
#include <string>

namespace app {

const std::string& DemoSceneName();
void RegisterDemoScene();

}  // namespace app
