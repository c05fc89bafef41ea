#include "framework/core/dormant/skills/skill_info.h"

#include "engine/core/reset_hooks.h"

namespace Velorn {

int SkillInfo::s_NextSkillID = 0;

std::shared_ptr<SkillInfo> SkillInfo::Allocate() {
    static const bool resetWithTheWorld = [] {
        engine::ResetHooks::AddPersistent(&SkillInfo::ResetSkillID);
        return true;
    }();
    (void)resetWithTheWorld;
    std::shared_ptr<SkillInfo> info = AllocateRecord();
    if (info) info->m_SkillID = ++s_NextSkillID;
    return info;
}

void SkillInfo::ResetSkillID() {
    s_NextSkillID = 0;
}

void SkillInfo::OnCacheReset() {
    m_SkillID = -1;
    m_SkillState = SkillState::kUnInit;
}

}  // namespace Velorn
