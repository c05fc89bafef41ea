/*
 * Runs a skill's life from release through updates to removal, calling the skill's own hook before
 * its releaser's.
 */
#include "framework/core/dormant/skills/abstract_skill.h"

#include "framework/core/dormant/skills/abstract_skill_system.h"
#include "framework/core/dormant/skills/skill_info.h"

namespace Velorn {

void AbstractSkill::StopSelf() {
    if (m_SkillSystem) m_SkillSystem->RemoveSkill(this);
}

void AbstractSkill::DoSkillRelease(AbstractSkillSystem* system, std::shared_ptr<ISkillReleaser> releaser) {
    m_RunTime = 0;
    m_SkillSystem = system;
    m_SkillReleaser = std::move(releaser);
    OnSkillRelease();
    // The local copy keeps the releaser alive during the call, even if the skill is removed from
    // within it.
    if (std::shared_ptr<ISkillReleaser> r = m_SkillReleaser) r->OnSkillRelease(this);
}

void AbstractSkill::DoSkillRemove() {
    OnSkillRemove();
    // Moving the member out first means a nested removal finds no releaser to notify twice.
    if (std::shared_ptr<ISkillReleaser> releaser = std::move(m_SkillReleaser)) releaser->OnSkillRemove(this);
    m_SkillInfo.reset();
    // Cleared after the hooks, so they can still use it; from here on StopSelf does nothing.
    m_SkillSystem = nullptr;
}

void AbstractSkill::DoSkillUpdate(float deltaTime) {
    m_RunTime += deltaTime;
    OnSkillUpdate(deltaTime);
}

}  // namespace Velorn
