// SkillInfo: the pooled record of one running skill, with a numeric id given out from 1 upwards
// (-1 while the record lies in its pool). The record and its skill hold each other while the skill
// runs; removing the skill cuts both links.
#pragma once
#include <memory>

#include "framework/core/dormant/skills/i_skill.h"
#include "framework/core/pools/object_pool.h"

namespace Velorn {

enum class SkillState { kUnInit = 0, kReleased = 1, kRunning = 2, kRemove = 4 };

class SkillInfo : public PooledRecord<SkillInfo> {
  public:
    // A record from the pool with the next id; null when the pool may make no more records.
    static std::shared_ptr<SkillInfo> Allocate();
    // Ids start again at 1.
    static void ResetSkillID();

    void OnCacheReset() override;

    int skillID() const { return m_SkillID; }
    const std::shared_ptr<ISkill>& skill() const { return m_Skill; }
    void skill(std::shared_ptr<ISkill> value) { m_Skill = std::move(value); }
    SkillState skillState() const { return m_SkillState; }
    void skillState(SkillState value) { m_SkillState = value; }

  private:
    int m_SkillID = -1;
    SkillState m_SkillState = SkillState::kUnInit;
    std::shared_ptr<ISkill> m_Skill;
    static int s_NextSkillID;
};

}  // namespace Velorn
