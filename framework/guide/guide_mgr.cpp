#include "framework/guide/guide_mgr.h"

namespace Velorn {

void GuideMgr::StartGuideTrack() {}

}  // namespace Velorn
