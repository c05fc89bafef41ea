// The interfaces of the skill runner: a skill (a time-limited effect run by an
// AbstractSkillSystem), whoever released it, and a filter that may refuse a release. Pointers
// passed to a call are borrowed for that call only.
#pragma once
#include <memory>

namespace Velorn {

class AbstractSkillSystem;
class ISkillReleaser;
class SkillInfo;

class ISkill {
  public:
    virtual ~ISkill() = default;
    // The record of a running skill; null while it does not run.
    virtual const std::shared_ptr<SkillInfo>& skillInfo() const = 0;
    virtual void skillInfo(std::shared_ptr<SkillInfo> info) = 0;
    virtual AbstractSkillSystem* skillSystem() const = 0;
    virtual const std::shared_ptr<ISkillReleaser>& skillReleaser() const = 0;
    virtual void DoSkillRelease(AbstractSkillSystem* system, std::shared_ptr<ISkillReleaser> releaser) = 0;
    virtual void DoSkillRemove() = 0;
    virtual void DoSkillUpdate(float deltaTime) = 0;
};

class ISkillReleaser {
  public:
    virtual ~ISkillReleaser() = default;
    virtual void OnSkillRelease(ISkill* skill) = 0;
    virtual void OnSkillRemove(ISkill* skill) = 0;
};

class ISkillReleaseFilter {
  public:
    virtual ~ISkillReleaseFilter() = default;
    // Not used to order the filters.
    virtual int filterSort() const = 0;
    virtual bool CheckSkillReleaseAble(ISkill* skill, ISkillReleaser* releaser) = 0;
};

}  // namespace Velorn
