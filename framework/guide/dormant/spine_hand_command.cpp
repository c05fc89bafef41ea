/*
 * Fills the hand's settings from a parameter list and warns on start when the finder or its node
 * is absent.
 */
#include "framework/guide/dormant/spine_hand_command.h"

#include "engine/ui/rect_transform.h"
#include "framework/core/log/log.h"
#include "framework/guide/guide_param.h"

namespace Velorn {

void SpineHandCommand::SetParam(const engine::ObjectArray& pv) {
    GuideParam::ReadHand(pv, m_Finder, m_NeedClose, m_Offset, [&] {
        // Cells 3 to 5 are optional: a list of four replaces the move-to but keeps the animation
        // name and button flag.
        if (pv.size() > 3) m_MoveTo = GuideParam::Vector(pv, 3);
        if (pv.size() > 4) m_AnimationName = GuideParam::Text(pv, 4);
        if (pv.size() > 5) m_ShowButton = GuideParam::LenientBool(pv, 5);
    });
}

void SpineHandCommand::OnStart() {
    if (!m_Finder || !m_Finder->FindNode(false)) Log::w("======transform is null=======");
}

}  // namespace Velorn
