// The analytics back ends the hub can make by the class names of the SDK configuration's sections;
// the start-up registers them once.
#pragma once

namespace Velorn {

void RegisterDataAnalysisAdapters();

}  // namespace Velorn
