/*
 * Builds tasks from table rows held in memory and checks how their text columns become condition
 * checkers, event subscriptions and reward handlers. A column is a list split at "|", and its type
 * names are looked up among registered classes, so tables and classes must be registered before a
 * task is made. A listed event makes the task go through its conditions, log and report the
 * result, and stop listening once it is finished. Rows, coins and payments are globals because the
 * table accessors are static and the task itself creates the checkers and handlers by name.
 */
#include "game/shell/dormant/tasks/task_item.h"

#include <array>
#include <map>

#include "framework/core/events/event_system.h"
#include "game/shell/tasks/task_classes.h"
#include "support/world_fixture.h"

using namespace Halvane::Game;
using engine::LogType;

namespace {

struct Row {
    std::string conditionType, conditionValue, event, rewardType, rewardValue;
};
std::map<int, Row> g_rows;
int g_coins = 0;
std::vector<int> g_paid;

struct TestTaskTable {
    // at() throws when the id has no row, so the row has to be stored before the task that reads
    // it is constructed.
    static std::string GetConditionType(int id) { return g_rows.at(id).conditionType; }
    static std::string GetConditionValue(int id) { return g_rows.at(id).conditionValue; }
    static std::string GetEvent(int id) { return g_rows.at(id).event; }
    static std::string GetRewardType(int id) { return g_rows.at(id).rewardType; }
    static std::string GetRewardValue(int id) { return g_rows.at(id).rewardValue; }
};
// A table class that lacks the events column.
struct TableWithoutEvents {
    static std::string GetConditionType(int id) { return g_rows.at(id).conditionType; }
    static std::string GetConditionValue(int id) { return g_rows.at(id).conditionValue; }
    static std::string GetRewardType(int id) { return g_rows.at(id).rewardType; }
    static std::string GetRewardValue(int id) { return g_rows.at(id).rewardValue; }
};

// Met once the player holds the target number of coins.
class CoinsChecker : public ConditionCheckerBase<int> {
  public:
    // The coin count is read at the moment of the call, so a test can change g_coins and see it at
    // the next check without making a new task.
    std::string GetCurrentValue() override { return std::to_string(g_coins); }
    bool IsFinished() override { return g_coins >= m_TargetValue; }
};
// Wants a text target, so a value such as "5", which parses to an integer, is refused by its Init.
// The error cases below rely on that.
class NameChecker : public ConditionCheckerBase<std::string> {};
class DistanceChecker : public ConditionCheckerBase<double> {};
class CoinRewardHandler : public RewardHandlerBase<int> {
  public:
    // Appending keeps the order of payment as well as the amounts.
    void OnRewardClaimed() override { g_paid.push_back(m_Value); }
};
// A condition class without an Init.
class BareChecker : public IConditionChecker {
  public:
    bool IsFinished() override { return true; }
    float GetProgressPercent() override { return 0; }
    std::string GetTargetValue() override { return ""; }
    std::string GetCurrentValue() override { return ""; }
};

class TaskItemTest : public testing_support::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        // The globals outlive a test, so they are emptied here to keep one test's rows, coins and
        // payments out of the next.
        g_rows.clear();
        g_coins = 0;
        g_paid.clear();
        RegisterTaskClasses();
        RegisterTaskTable<TestTaskTable>("TDTaskTable");
        RegisterTaskTable<TableWithoutEvents>("TDNoEventTable");
        // The name given here is the short one used in a column. The lookup puts the namespace
        // before it and the kind after it: "Coins" among the conditions is sought as
        // "Halvane.Game.CoinsChecker", "Coin" among the rewards as
        // "Halvane.Game.CoinRewardHandler".
        RegisterConditionChecker<CoinsChecker>("Coins");
        RegisterConditionChecker<NameChecker>("Name");
        RegisterConditionChecker<DistanceChecker>("Distance");
        RegisterConditionChecker<BareChecker>("Bare");
        RegisterRewardHandler<CoinRewardHandler>("Coin");
        // A reward class under a condition's name.
        Velorn::TypeRegistry::Register<CoinRewardHandler, IRewardHandler>("Halvane.Game.WrongChecker");
    }

    // A task of row `id` whose every report is counted.
    std::unique_ptr<TaskItem> Make(int id, const Row& row, const std::string& table = "TDTaskTable") {
        // The TaskItem constructor already reads the columns, so the row must be in place first.
        g_rows[id] = row;
        return std::make_unique<TaskItem>(
            id, table, TaskItem::StateChanged([this](TaskItem* task) { reports.push_back(task->GetId()); }));
    }
    static void Send(EventID id) { Velorn::EventSystem::S()->Send(id); }

    // Holds the id of the reporting task for each report, in order, so that reports of several
    // tasks can be told apart.
    std::vector<int> reports;
};

TEST_F(TaskItemTest, AConditionTypeWithoutClassIsLoggedAndSkippedAndTheNextGetsItsOwnValue) {
    auto task = Make(1, {"Missing|Coins", "5|7", "OnAddCoinNum", "Default", "0"});
    EXPECT_EQ(log().Count("ParseTaskConditions but class not found: Halvane.Game.MissingChecker"), 1u);
    ASSERT_EQ(task->conditionCheckers().size(), 1u);
    // Values go with types by position in the column, not by the number of checkers made: "5" is
    // dropped together with Missing, and Coins takes "7".
    EXPECT_EQ(task->GetTargetValue(), "7");
    EXPECT_NE(dynamic_cast<CoinsChecker*>(task->conditionCheckers()[0].get()), nullptr);
}

// An empty piece is a type of its own: the values after it stay with their types.
TEST_F(TaskItemTest, EmptyPiecesOfAColumnKeepTheirPlace) {
    // The split gives three types. The empty one in the middle finds no class and uses up the "2",
    // so the second checker made gets "3".
    auto task = Make(2, {"Coins||Coins", "1|2|3", "OnAddCoinNum", "", "0"});
    EXPECT_EQ(log().Count("ParseTaskConditions but class not found: Halvane.Game.Checker"), 1u);
    ASSERT_EQ(task->conditionCheckers().size(), 2u);
    EXPECT_EQ(task->conditionCheckers()[1]->GetTargetValue(), "3");
    EXPECT_EQ(log().Count("ParseRewards but class not found: Halvane.Game.RewardHandler"), 1u)
        << "an empty column is one empty piece";
}

TEST_F(TaskItemTest, ValueTextsBecomeTextDoubleFloatOrInteger) {
    struct Case {
        const char* text;
        TaskValue value;
    };
    // The form of the text picks the type. An underscore makes it text even where the rest looks
    // like a number, as in "1.5_2"; an exponent gives a double, a plain decimal point a float, and
    // digits with or without a sign an integer.
    for (const Case& c :
         {Case{"10", 10}, Case{"0.5", 0.5f}, Case{"1E+20", 1e20}, Case{"a_b", std::string("a_b")},
          Case{"-3", -3}, Case{"1.5_2", std::string("1.5_2")}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseTaskValue(c.text), c.value);
    }
    // With no underscore, "ten" is not taken as text. It is read as a number and fails.
    EXPECT_THROW(ParseTaskValue("ten"), engine::FormatException);
    // The value is above 2147483647, the largest 32-bit integer, and is refused rather than
    // widened to a larger type.
    EXPECT_THROW(ParseTaskValue("3000000000"), engine::OverflowException);
    EXPECT_THROW(ParseTaskValue(""), engine::FormatException);
}

TEST_F(TaskItemTest, AnIntegerWidensToADoubleTarget) {
    auto task = Make(1, {"Distance", "10", "OnAddCoinNum", "Default", "0"});
    ASSERT_EQ(task->conditionCheckers().size(), 1u);
    // "10" parses to an integer while the target is a double, so Init has to convert it. The cast
    // relies on "Distance" being registered for this very class.
    EXPECT_EQ(static_cast<DistanceChecker*>(task->conditionCheckers()[0].get())->m_TargetValue, 10.0);
}

TEST_F(TaskItemTest, ADefaultConditionFinishesOnTheFirstEventAndStopsListening) {
    auto task = Make(3, {"DefaultCondition", "0", "OnLevelPassed", "Default", "0"});
    // Making the task does not check it: even a default condition stays unmet until an event
    // arrives.
    EXPECT_FALSE(task->IsFinished());
    Send(EventID::OnLevelPassed);
    EXPECT_TRUE(task->IsFinished());
    EXPECT_TRUE(log().Contains(LogType::Log, "Task:3 is finished: True"));
    EXPECT_TRUE(task->isEventUnregistered());
    EXPECT_EQ(reports, (std::vector<int>{3}));
    // The finished task has left the event, so sending it again adds neither a report nor a log
    // line.
    Send(EventID::OnLevelPassed);
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_EQ(log().Count("Task:3 is finished"), 1u);
}

TEST_F(TaskItemTest, EveryCheckIsReportedAndProgressFollowsTheFirstCondition) {
    auto task = Make(5, {"Coins|DefaultCondition", "10|0", "OnAddCoinNum|OnLevelPassed", "Default", "0"});
    g_coins = 4;
    // The first condition stands at 4 of 10, so the check fails there, yet it is still logged and
    // reported. The progress is 4 / 10 = 0.4.
    Send(EventID::OnAddCoinNum);
    EXPECT_FALSE(task->IsFinished());
    EXPECT_TRUE(log().Contains("Task:5 is finished: False"));
    EXPECT_EQ(task->GetCurValue(), "4");
    EXPECT_EQ(task->GetTargetValue(), "10");
    EXPECT_FLOAT_EQ(task->GetProgressPercent(), 0.4f);
    g_coins = 10;
    // Any of the listed events checks all the conditions, whichever event it is: the level event
    // is what notices that the coins have reached 10.
    Send(EventID::OnLevelPassed);
    EXPECT_TRUE(task->IsFinished());
    EXPECT_FLOAT_EQ(task->GetProgressPercent(), 1.0f);
    Send(EventID::OnAddCoinNum);
    // Two entries for three events, one for the failed check and one for the finishing one. The
    // third event finds no listener.
    EXPECT_EQ(reports, (std::vector<int>{5, 5}));
}

TEST_F(TaskItemTest, TheConditionsAreTakenInOrderAndStopAtTheFirstUnmet) {
    auto task = Make(6, {"DefaultCondition|Coins|DefaultCondition", "0|1|0", "OnAddCoinNum", "Default", "0"});
    // The check passes the first condition and stops at Coins with 0 of 1, so the last condition
    // is not reached. The second event, with one coin, goes through all three.
    Send(EventID::OnAddCoinNum);
    EXPECT_FALSE(task->IsFinished());
    g_coins = 1;
    Send(EventID::OnAddCoinNum);
    EXPECT_TRUE(task->IsFinished());
}

TEST_F(TaskItemTest, ClaimingPaysEveryRewardInColumnOrder) {
    auto task = Make(7, {"DefaultCondition", "0", "OnAddCoinNum", "Coin|Default|Coin", "5|0|7"});
    ASSERT_EQ(task->rewardHandlers().size(), 3u);
    task->ClaimReward();
    // The default handler between the two adds nothing to the list, but it uses up its own value
    // "0", so the coin handlers pay 5 and 7.
    EXPECT_EQ(g_paid, (std::vector<int>{5, 7}));
}

TEST_F(TaskItemTest, ATaskWhoseConditionsAllLackAClassIsFinishedByItsFirstEvent) {
    auto task = Make(8, {"Missing", "1", "OnAddCoinNum", "Default", "0"});
    // With no first condition to ask, the texts fall back to empty and the progress to 0.
    EXPECT_EQ(task->GetCurValue(), "");
    EXPECT_EQ(task->GetTargetValue(), "");
    EXPECT_EQ(task->GetProgressPercent(), 0.0f);
    // A check over an empty list of conditions finds none unmet, so it succeeds.
    Send(EventID::OnAddCoinNum);
    EXPECT_TRUE(task->IsFinished());
}

TEST_F(TaskItemTest, AnUnknownTableLeavesAnEmptyTaskThatListensToNothing) {
    // The row exists, but without its table class no column is read, so nothing is made and no
    // event is subscribed to.
    auto task = Make(9, {"DefaultCondition", "0", "OnAddCoinNum", "Coin", "1"}, "TDNoSuchTable");
    EXPECT_TRUE(log().Contains(LogType::Error, "TaskTableType is null"));
    EXPECT_TRUE(task->conditionCheckers().empty());
    EXPECT_TRUE(task->events().empty());
    EXPECT_TRUE(task->rewardHandlers().empty());
    Send(EventID::OnAddCoinNum);
    EXPECT_TRUE(reports.empty());
}

// Without the game's registration.
class TaskRegistryTest : public testing_support::WorldTest {};

TEST_F(TaskRegistryTest, OnlyRegisteredTaskClassesCanBeNamed) {
    // Only the table is registered. The default condition and reward are not built into the
    // lookup: they too are found only after RegisterTaskClasses.
    RegisterTaskTable<TestTaskTable>("TDTaskTable");
    g_rows[10] = {"DefaultCondition", "0", "OnAddCoinNum", "Default", "0"};
    TaskItem task(10, "TDTaskTable", {});
    EXPECT_TRUE(log().Contains(
        LogType::Error, "ParseTaskConditions but class not found: Halvane.Game.DefaultConditionChecker"));
    EXPECT_TRUE(log().Contains(LogType::Error,
                               "ParseRewards but class not found: Halvane.Game.DefaultRewardHandler"));
}

// An error ends the column where it happens; what was made before stays and the next column is read.
TEST_F(TaskItemTest, AnErrorInAColumnEndsThatColumnOnly) {
    struct Case {
        const char* what;
        Row row;
        // Conditions, events and rewards made.
        std::array<size_t, 3> made;
        const char* table = "TDTaskTable";
    };
    // An unregistered class is merely skipped, but the errors here end their column. In the first
    // case "OnLevelPassed" is kept, "NoSuchEvent" fails and "OnAddCoinNum" is never read, which
    // leaves one event. With Bare in first place the failure comes before anything is made, so the
    // count is 0 although Coins follows. The missing events accessor costs all the events, while
    // the rewards, read after them, are still made.
    const Case cases[] = {
        {"an unknown event name",
         {"Coins", "1", "OnLevelPassed|NoSuchEvent|OnAddCoinNum", "Coin", "2"},
         {1, 1, 1}},
        {"a value list shorter than the types",
         {"Coins|Coins", "1", "OnLevelPassed", "Coin", "2"},
         {1, 1, 1}},
        {"an Init that refuses the value",
         {"Coins|Name|Coins", "1|5|2", "OnLevelPassed", "Coin", "3"},
         {1, 1, 1}},
        {"a reward Init that refuses the value",
         {"Coins", "1", "OnLevelPassed", "Coin|Coin", "3|0.5"},
         {1, 1, 1}},
        {"a class without Init", {"Bare|Coins", "1|2", "OnLevelPassed", "Coin", "3"}, {0, 1, 1}},
        {"a class of the wrong kind", {"Coins|Wrong", "1|2", "OnLevelPassed", "Coin", "3"}, {1, 1, 1}},
        {"an unreadable number", {"Coins|Coins", "1|x", "OnLevelPassed", "Coin", "3"}, {1, 1, 1}},
        {"an unreadable decimal number", {"Coins", "1", "OnLevelPassed", "Coin|Coin", "3|4.5.6"}, {1, 1, 1}},
        {"a missing column accessor",
         {"Coins", "1", "OnLevelPassed", "Coin", "3"},
         {1, 0, 1},
         "TDNoEventTable"},
    };
    int id = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The exceptions are counted for each case, so those of the case before must go first.
        log().Clear();
        auto task = Make(++id, c.row, c.table);
        EXPECT_EQ(task->conditionCheckers().size(), c.made[0]);
        EXPECT_EQ(task->events().size(), c.made[1]);
        EXPECT_EQ(task->rewardHandlers().size(), c.made[2]);
        // The error is caught and logged inside the constructor. It does not reach the caller, and
        // one failing column gives exactly one entry.
        EXPECT_EQ(log().Messages(LogType::Exception).size(), 1u);
    }
}

TEST_F(TaskItemTest, ReleasingTwiceLeavesTheEventOnceAndOtherTasksStillHearIt) {
    auto first = Make(20, {"Coins", "5", "OnAddCoinNum", "Default", "0"});
    auto second = Make(21, {"Coins", "5", "OnAddCoinNum", "Default", "0"});
    first->Release();
    // Both tasks listen to the same event. A repeated release must not take away the subscription
    // of the second one, which is why only 21 reports below.
    first->Release();
    EXPECT_TRUE(first->isEventUnregistered());
    Send(EventID::OnAddCoinNum);
    EXPECT_EQ(reports, (std::vector<int>{21}));
}

TEST_F(TaskItemTest, ADestroyedTaskNoLongerListens) {
    // With 0 of 5 coins the task is unfinished and still subscribed when it is destroyed, so its
    // destruction has to end the subscription. Otherwise the event would call into a dead object.
    Make(30, {"Coins", "5", "OnAddCoinNum", "Default", "0"}).reset();
    Send(EventID::OnAddCoinNum);
    EXPECT_TRUE(reports.empty());
}

TEST_F(TaskItemTest, ATaskMayBeMadeWithoutACallback) {
    g_rows[40] = {"DefaultCondition", "0", "OnAddCoinNum", "Default", "0"};
    TaskItem task(40, "TDTaskTable", {});
    // The check that finishes the task is also the one that reports, so an empty callback has to
    // be passed over there.
    Send(EventID::OnAddCoinNum);
    EXPECT_TRUE(task.IsFinished());
}

}  // namespace
