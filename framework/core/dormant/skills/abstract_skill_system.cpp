#include "framework/core/dormant/skills/abstract_skill_system.h"

#include <algorithm>

#include "framework/core/log/log.h"

namespace Velorn {

AbstractSkillSystem::~AbstractSkillSystem() {
    // A running skill points back at this system; it must not outlive it still running.
    RemoveAllSkill();
}

void AbstractSkillSystem::RegisterSkillFilter(std::shared_ptr<ISkillReleaseFilter> filter) {
    if (!filter || !m_skillFilterMap.insert(filter.get()).second) return;
    m_SkillFilterList.push_back(std::move(filter));
}

void AbstractSkillSystem::UnRegisterSkillFilter(ISkillReleaseFilter* filter) {
    if (m_skillFilterMap.erase(filter) == 0) return;
    std::erase_if(m_SkillFilterList, [filter](const auto& f) { return f.get() == filter; });
}

bool AbstractSkillSystem::ReleaseSkill(std::shared_ptr<ISkill> skill,
                                       std::shared_ptr<ISkillReleaser> releaser) {
    if (!skill) return false;
    if (skill->skillInfo()) {
        Log::w("Skill Already Release.");
        return false;
    }
    // The latest filter is asked first; a filter may unregister filters while it is asked.
    for (int i = static_cast<int>(m_SkillFilterList.size()) - 1; i >= 0; --i) {
        if (i >= static_cast<int>(m_SkillFilterList.size())) continue;
        std::shared_ptr<ISkillReleaseFilter> filter = m_SkillFilterList[static_cast<size_t>(i)];
        if (!filter->CheckSkillReleaseAble(skill.get(), releaser.get())) return false;
    }
    std::shared_ptr<SkillInfo> info = SkillInfo::Allocate();
    if (!info) return false;
    info->skill(skill);
    skill->skillInfo(info);
    m_SkillInfoList.push_back(std::move(info));
    skill->DoSkillRelease(this, std::move(releaser));
    return true;
}

void AbstractSkillSystem::RemoveSkillInfo(std::shared_ptr<SkillInfo> info) {
    if (!info) return;
    info->skillState(SkillState::kRemove);
    if (std::shared_ptr<ISkill> skill = info->skill()) {
        skill->DoSkillRemove();
        skill->skillInfo(nullptr);
        info->skill(nullptr);
    }
}

void AbstractSkillSystem::RemoveSkill(ISkill* skill) {
    if (skill) RemoveSkillInfo(skill->skillInfo());
}

// Walks the records from the last to the first; removal hooks may release or remove skills.
template <class Match>
void AbstractSkillSystem::RemoveRunningSkills(Match match) {
    for (int i = static_cast<int>(m_SkillInfoList.size()) - 1; i >= 0; --i) {
        if (i >= static_cast<int>(m_SkillInfoList.size())) continue;
        std::shared_ptr<SkillInfo> info = m_SkillInfoList[static_cast<size_t>(i)];
        if (info->skill() && match(*info->skill())) RemoveSkillInfo(info);
    }
}

void AbstractSkillSystem::RemoveAllSkill() {
    RemoveRunningSkills([](const ISkill&) { return true; });
}

void AbstractSkillSystem::RemoveSkillByReleaser(ISkillReleaser* releaser) {
    if (!releaser) return;
    RemoveRunningSkills([releaser](const ISkill& skill) { return skill.skillReleaser().get() == releaser; });
}

void AbstractSkillSystem::Update(float time) {
    if (m_IsPause) return;
    // From the last record to the first: a skill released during the pass is appended behind the
    // walk and first updated in the next pass.
    for (int i = static_cast<int>(m_SkillInfoList.size()) - 1; i >= 0; --i) {
        if (i >= static_cast<int>(m_SkillInfoList.size())) continue;
        std::shared_ptr<SkillInfo> info = m_SkillInfoList[static_cast<size_t>(i)];
        if (info->skillState() != SkillState::kRemove && info->skill()) {
            std::shared_ptr<ISkill> skill = info->skill();
            skill->DoSkillUpdate(time);
            continue;
        }
        RemoveSkillInfo(info);
        m_SkillInfoList.erase(m_SkillInfoList.begin() + i);
        info->Recycle2Cache();
    }
}

}  // namespace Velorn
