// The user-interface framework's classes that tables and guide steps choose by name: only these
// can be made from a name. The start-up registers them before the first frame.
#pragma once

namespace Velorn {

void RegisterFrameworkUITypes();

}  // namespace Velorn
