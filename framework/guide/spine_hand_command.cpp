/*
 * Reads a finder and up to five optional settings from the cell; the start looks the node up once
 * and warns when there is none.
 */
#include "framework/guide/spine_hand_command.h"

#include <exception>

#include "engine/ui/rect_transform.h"
#include "framework/core/log.h"
#include "framework/guide/guide_param.h"

namespace Velorn {

void SpineHandCommand::SetParam(const engine::ObjectArray& pv) {
    if (pv.empty()) {
        Log::w("GuideHandCommand Init With Invalid Param.");
        return;
    }
    m_Finder = GuideParam::Finder(pv, 0);
    // The elements are read in order, so a throw keeps the values before it: if element 2 throws,
    // m_NeedClose is already set, while m_MoveTo and the rest stay as they were.
    try {
        if (pv.size() > 1) m_NeedClose = GuideParam::LenientBool(pv, 1);
        if (pv.size() > 2) m_Offset = GuideParam::Vector(pv, 2);
        if (pv.size() > 3) m_MoveTo = GuideParam::Vector(pv, 3);
        if (pv.size() > 4) m_AnimationName = GuideParam::Text(pv, 4);
        if (pv.size() > 5) m_ShowButton = GuideParam::LenientBool(pv, 5);
    } catch (const std::exception& e) {
        Log::e(e);
    }
}

void SpineHandCommand::OnStart() {
    if (!m_Finder || !m_Finder->FindNode(false)) Log::w("======transform is null=======");
}

}  // namespace Velorn
