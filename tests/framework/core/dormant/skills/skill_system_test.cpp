/*
 * Drives a skill system through release, update and removal and compares the callbacks with an
 * expected journal. The skills, releasers and filters append to one shared list of strings, so a
 * single comparison covers both which hooks ran and in what order. Release attaches a record to a
 * skill; removal detaches it at once and marks it, and an update pass returns the record to its
 * pool. Update walks from the last record to the first, which decides what a change made inside a
 * callback affects in the same pass.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/dormant/skills/abstract_skill.h"
#include "framework/core/dormant/skills/abstract_skill_system.h"
#include "framework/core/dormant/skills/skill_info.h"
#include "support/world_fixture.h"

using engine::LogType;
using Velorn::AbstractSkill;
using Velorn::ISkill;
using Velorn::ISkillReleaser;
using Velorn::SkillInfo;
using Velorn::SkillState;

namespace {

using Journal = std::vector<std::string>;

// Writes its update entry before running onUpdate, so whatever the callback triggers appears after
// it, as in s.Update, s.Remove. The journal is a plain pointer and must outlive the skill's last
// hook.
class TestSkill : public AbstractSkill {
  public:
    TestSkill(std::string name, Journal* journal) : m_Name(std::move(name)), m_Journal(journal) {}
    std::function<void()> onUpdate;

  protected:
    void OnSkillUpdate(float dt) override {
        m_Journal->push_back(m_Name + ".Update");
        if (onUpdate) onUpdate();
    }
    void OnSkillRelease() override { m_Journal->push_back(m_Name + ".Release"); }
    void OnSkillRemove() override { m_Journal->push_back(m_Name + ".Remove"); }

  private:
    std::string m_Name;
    Journal* m_Journal;
};

class TestReleaser : public ISkillReleaser {
  public:
    explicit TestReleaser(Journal* journal) : m_Journal(journal) {}
    void OnSkillRelease(ISkill*) override { m_Journal->push_back("releaser.OnSkillRelease"); }
    void OnSkillRemove(ISkill*) override { m_Journal->push_back("releaser.OnSkillRemove"); }

  private:
    Journal* m_Journal;
};

class TestFilter : public Velorn::ISkillReleaseFilter {
  public:
    TestFilter(std::string name, bool allow, Journal* journal)
        : m_Name(std::move(name)), m_Allow(allow), m_Journal(journal) {}
    // Both test filters share this sort value, so the order they are asked in comes from their
    // registration.
    int filterSort() const override { return 0; }
    bool CheckSkillReleaseAble(ISkill*, ISkillReleaser*) override {
        m_Journal->push_back(m_Name);
        return m_Allow;
    }

  private:
    std::string m_Name;
    bool m_Allow;
    Journal* m_Journal;
};

class SkillSystem : public Velorn::AbstractSkillSystem {};

class SkillSystemTest : public testing_support::WorldTest {
  protected:
    std::shared_ptr<TestSkill> Skill(const std::string& name) {
        return std::make_shared<TestSkill>(name, &journal);
    }
    // The pool is reached through a shared instance, so tests compare this count with an earlier
    // reading instead of a fixed number.
    static int PooledRecords() { return Velorn::ObjectPool<SkillInfo>::S()->currentCount(); }

    // Declared before system and so destroyed after it: a system that goes away removes its
    // running skills, and their hooks still write here.
    Journal journal;
    SkillSystem system;
    std::shared_ptr<TestReleaser> releaser = std::make_shared<TestReleaser>(&journal);
};

}  // namespace

TEST_F(SkillSystemTest, AReleasedSkillRunsUntilItIsRemoved) {
    auto skill = Skill("s");
    ASSERT_TRUE(system.ReleaseSkill(skill, releaser));
    EXPECT_EQ(journal, (Journal{"s.Release", "releaser.OnSkillRelease"}));
    std::shared_ptr<SkillInfo> info = skill->skillInfo();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->skill(), skill);
    EXPECT_EQ(info->skillState(), SkillState::kUnInit);
    EXPECT_EQ(skill->skillSystem(), &system);
    EXPECT_EQ(skill->skillReleaser(), releaser);

    system.Update(0.25f);
    system.Update(0.5f);
    EXPECT_FLOAT_EQ(skill->runTime(), 0.75f);

    journal.clear();
    system.RemoveSkill(skill.get());
    EXPECT_EQ(journal, (Journal{"s.Remove", "releaser.OnSkillRemove"}));
    // The record outlives the removal: its state turns to kRemove and its skill link is cleared
    // now, while its ID stays until an update pass recycles it.
    EXPECT_EQ(info->skillState(), SkillState::kRemove);
    EXPECT_EQ(info->skill(), nullptr);
    EXPECT_EQ(skill->skillInfo(), nullptr);
    EXPECT_EQ(skill->skillSystem(), nullptr);
    EXPECT_EQ(skill->skillReleaser(), nullptr);

    // The skill is already detached, so this pass adds no run time to it; the pass recycles the
    // record, which sets the ID to -1.
    system.Update(1);
    EXPECT_FLOAT_EQ(skill->runTime(), 0.75f);
    EXPECT_EQ(info->skillID(), -1) << "the record went back to its pool";
    EXPECT_TRUE(system.ReleaseSkill(skill, nullptr)) << "a removed skill can be released again";
    EXPECT_FLOAT_EQ(skill->runTime(), 0);
}

TEST_F(SkillSystemTest, ARunningSkillOrNoSkillIsNotReleased) {
    auto skill = Skill("s");
    EXPECT_FALSE(system.ReleaseSkill(nullptr, releaser));
    ASSERT_TRUE(system.ReleaseSkill(skill, nullptr));
    journal.clear();
    // Refused because the skill is still running; the empty journal shows that neither its hook
    // nor the releaser was reached.
    EXPECT_FALSE(system.ReleaseSkill(skill, releaser));
    EXPECT_EQ(log().Messages(LogType::Warning), std::vector<std::string>{"Skill Already Release."});
    EXPECT_TRUE(journal.empty());
}

TEST_F(SkillSystemTest, FiltersAreAskedFromTheLatestAndTheFirstRefusalEndsTheRelease) {
    auto earlier = std::make_shared<TestFilter>("earlier", true, &journal);
    auto later = std::make_shared<TestFilter>("later", false, &journal);
    system.RegisterSkillFilter(earlier);
    system.RegisterSkillFilter(later);
    // The filter later refuses first, so earlier is not asked and no release hook runs.
    EXPECT_FALSE(system.ReleaseSkill(Skill("s"), releaser));
    EXPECT_EQ(journal, Journal{"later"});

    journal.clear();
    system.UnRegisterSkillFilter(later.get());
    system.RegisterSkillFilter(earlier);
    EXPECT_TRUE(system.ReleaseSkill(Skill("s"), nullptr));
    EXPECT_EQ(journal, (Journal{"earlier", "s.Release"})) << "a filter registered twice is asked once";
}

TEST_F(SkillSystemTest, StopSelfDuringAnUpdateRemovesAtOnceAndPoolsTheRecordNextPass) {
    auto skill = Skill("s");
    skill->onUpdate = [&] { skill->StopSelf(); };
    system.ReleaseSkill(skill, releaser);
    std::shared_ptr<SkillInfo> info = skill->skillInfo();
    const int pooled = PooledRecords();
    journal.clear();
    // The walk has already dealt with the record when its skill runs, so a mark set from inside
    // OnSkillUpdate is noticed on the following pass, which adds one to the pool.
    system.Update(0.1f);
    EXPECT_EQ(journal, (Journal{"s.Update", "s.Remove", "releaser.OnSkillRemove"}));
    EXPECT_EQ(info->skillState(), SkillState::kRemove);
    EXPECT_EQ(PooledRecords(), pooled) << "the walk had passed the record";
    system.Update(0.1f);
    EXPECT_EQ(PooledRecords(), pooled + 1);
    EXPECT_EQ(info->skillID(), -1);
    skill->onUpdate = nullptr;  // the lambda holds the skill
}

TEST_F(SkillSystemTest, ASkillRemovedAheadOfTheWalkIsDroppedInTheSamePass) {
    auto first = Skill("first");
    auto second = Skill("second");
    system.ReleaseSkill(first, nullptr);
    system.ReleaseSkill(second, nullptr);
    second->onUpdate = [&] { system.RemoveSkill(first.get()); };  // the walk runs from the last
    std::shared_ptr<SkillInfo> firstInfo = first->skillInfo();
    journal.clear();
    // second is updated first and marks first's record; the walk then reaches that record and
    // recycles it without an update call, hence no first.Update entry.
    system.Update(1);
    EXPECT_EQ(journal, (Journal{"second.Update", "first.Remove"}));
    EXPECT_EQ(firstInfo->skillID(), -1);
    // The callback refers to locals of this test, so it is cleared before they go out of scope.
    second->onUpdate = nullptr;
}

TEST_F(SkillSystemTest, ASkillReleasedDuringAPassIsFirstUpdatedInTheNext) {
    auto spawner = Skill("spawner");
    auto spawned = Skill("spawned");
    spawner->onUpdate = [&] {
        // The check limits the spawn to the first pass; releasing a skill that is still running
        // would be refused with a warning.
        if (!spawned->skillInfo()) system.ReleaseSkill(spawned, nullptr);
    };
    system.ReleaseSkill(spawner, nullptr);
    journal.clear();
    system.Update(1);
    EXPECT_EQ(journal, (Journal{"spawner.Update", "spawned.Release"}));
    journal.clear();
    // spawned sits after spawner in the list, so the backward walk now updates it first.
    system.Update(1);
    EXPECT_EQ(journal, (Journal{"spawned.Update", "spawner.Update"}));
    spawner->onUpdate = nullptr;
}

TEST_F(SkillSystemTest, APausedSystemNeitherAdvancesNorDrops) {
    auto running = Skill("running");
    auto removed = Skill("removed");
    system.ReleaseSkill(running, nullptr);
    system.ReleaseSkill(removed, nullptr);
    std::shared_ptr<SkillInfo> removedInfo = removed->skillInfo();
    system.RemoveSkill(removed.get());
    system.isPause(true);
    EXPECT_TRUE(system.isPause());
    // Pausing holds back both halves of a pass: no run time is added, and the record marked before
    // the pause keeps its ID.
    system.Update(1);
    EXPECT_FLOAT_EQ(running->runTime(), 0);
    EXPECT_NE(removedInfo->skillID(), -1);
    system.isPause(false);
    system.Update(1);
    EXPECT_FLOAT_EQ(running->runTime(), 1);
    EXPECT_EQ(removedInfo->skillID(), -1);
}

TEST_F(SkillSystemTest, RemovingByReleaserOrAllWalksFromTheLast) {
    // Both releasers write the same text, so the journal cannot tell them apart; the skill names
    // show which release was ended.
    auto other = std::make_shared<TestReleaser>(&journal);
    auto a = Skill("a");
    auto b = Skill("b");
    auto c = Skill("c");
    system.ReleaseSkill(a, releaser);
    system.ReleaseSkill(b, other);
    system.ReleaseSkill(c, releaser);
    journal.clear();
    system.RemoveSkillByReleaser(nullptr);
    EXPECT_TRUE(journal.empty());
    system.RemoveSkillByReleaser(releaser.get());
    EXPECT_EQ(journal, (Journal{"c.Remove", "releaser.OnSkillRemove", "a.Remove", "releaser.OnSkillRemove"}));
    EXPECT_TRUE(b->skillInfo());
    journal.clear();
    system.RemoveAllSkill();
    EXPECT_EQ(journal, (Journal{"b.Remove", "releaser.OnSkillRemove"}));
}

TEST_F(SkillSystemTest, RecordIdsRiseFromOneAndRestartAfterAReset) {
    std::vector<int> ids;
    for (int i = 0; i < 3; ++i) {
        auto skill = Skill("s");
        system.ReleaseSkill(skill, nullptr);
        ids.push_back(skill->skillInfo()->skillID());
    }
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3}));
    // The counter is independent of the running records: the three earlier skills were not
    // removed, yet the next ID is 1 again.
    SkillInfo::ResetSkillID();
    auto skill = Skill("s");
    system.ReleaseSkill(skill, nullptr);
    EXPECT_EQ(skill->skillInfo()->skillID(), 1);
}

TEST_F(SkillSystemTest, ASystemThatGoesAwayRemovesItsRunningSkills) {
    auto skill = Skill("s");
    {
        SkillSystem shortLived;
        shortLived.ReleaseSkill(skill, releaser);
    }
    EXPECT_EQ(skill->skillSystem(), nullptr);
    EXPECT_EQ(skill->skillInfo(), nullptr);
    skill->StopSelf();  // would reach a freed system otherwise
    EXPECT_EQ(journal,
              (Journal{"s.Release", "releaser.OnSkillRelease", "s.Remove", "releaser.OnSkillRemove"}));
}
