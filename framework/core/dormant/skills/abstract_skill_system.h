// AbstractSkillSystem: runs skills on behalf of their releasers. Registered filters may refuse a
// release; every Update advances the running skills and drops (and pools) the records of the
// skills removed since. A system that goes away removes the skills it still runs.
#pragma once
#include <memory>
#include <unordered_set>
#include <vector>

#include "framework/core/dormant/skills/i_skill.h"
#include "framework/core/dormant/skills/skill_info.h"

namespace Velorn {

class AbstractSkillSystem {
  public:
    virtual ~AbstractSkillSystem();
    AbstractSkillSystem(const AbstractSkillSystem&) = delete;
    AbstractSkillSystem& operator=(const AbstractSkillSystem&) = delete;

    // A filter is kept once, however often it is registered.
    void RegisterSkillFilter(std::shared_ptr<ISkillReleaseFilter> filter);
    void UnRegisterSkillFilter(ISkillReleaseFilter* filter);

    // False for a missing skill, one that runs already (with a warning) or one a filter refuses.
    bool ReleaseSkill(std::shared_ptr<ISkill> skill, std::shared_ptr<ISkillReleaser> releaser);
    void RemoveSkill(ISkill* skill);
    void RemoveAllSkill();
    void RemoveSkillByReleaser(ISkillReleaser* releaser);

    void Update(float time);

    bool isPause() const { return m_IsPause; }
    void isPause(bool value) { m_IsPause = value; }

  protected:
    AbstractSkillSystem() = default;

  private:
    // Marks the record removed and cuts the links between it and its skill; the record stays listed
    // until the next update. Taken by value: the skill's own link to it is cut on the way.
    static void RemoveSkillInfo(std::shared_ptr<SkillInfo> info);
    template <class Match>
    void RemoveRunningSkills(Match match);

    std::vector<std::shared_ptr<ISkillReleaseFilter>> m_SkillFilterList;
    std::unordered_set<ISkillReleaseFilter*> m_skillFilterMap;
    std::vector<std::shared_ptr<SkillInfo>> m_SkillInfoList;
    bool m_IsPause = false;
};

}  // namespace Velorn
