// AbstractSkill: the base of skills. It counts the seconds it has run since its release and keeps
// its record, system and releaser only while it runs; a removed skill can be released again.
#pragma once
#include <memory>

#include "framework/core/dormant/skills/i_skill.h"

namespace Velorn {

class AbstractSkill : public ISkill {
  public:
    float runTime() const { return m_RunTime; }
    const std::shared_ptr<SkillInfo>& skillInfo() const override { return m_SkillInfo; }
    void skillInfo(std::shared_ptr<SkillInfo> info) override { m_SkillInfo = std::move(info); }
    AbstractSkillSystem* skillSystem() const override { return m_SkillSystem; }
    const std::shared_ptr<ISkillReleaser>& skillReleaser() const override { return m_SkillReleaser; }

    // Asks the system to remove this skill; nothing when it does not run.
    void StopSelf();

    void DoSkillRelease(AbstractSkillSystem* system, std::shared_ptr<ISkillReleaser> releaser) override;
    void DoSkillRemove() override;
    void DoSkillUpdate(float deltaTime) override;

  protected:
    virtual void OnSkillUpdate(float deltaTime) {}
    virtual void OnSkillRelease() {}
    virtual void OnSkillRemove() {}

  private:
    float m_RunTime = 0;
    std::shared_ptr<SkillInfo> m_SkillInfo;
    AbstractSkillSystem* m_SkillSystem = nullptr;
    std::shared_ptr<ISkillReleaser> m_SkillReleaser;
};

}  // namespace Velorn
