/*
 * Records the order in which command nodes start and finish, and compares that record with the
 * expected one. Each step writes its name on start and its name plus "done" on finish into the
 * fixture's trace, and a listener on the sequence or group under test adds "end" when that node
 * reports its own finish. One comparison of the trace therefore shows both the order and the
 * moment of completion. Steps hold the trace by reference, which works because the fixture
 * outlives the locals of a test body.
 */
#include "framework/core/dormant/fsm/command_sequence.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using Velorn::CommandGroup;
using Velorn::CommandNode;
using Velorn::CommandSequence;

namespace {

using Trace = std::vector<std::string>;

// Records its start; finishes at once when asked to, otherwise when the test says so.
class Step : public CommandNode {
  public:
    Step(Trace& trace, std::string name, bool finishAtOnce = false)
        : m_Trace(trace), m_Name(std::move(name)), m_FinishAtOnce(finishAtOnce) {}
    void Start() override {
        m_Trace.push_back(m_Name);
        // FinishCommand then runs while Start is still on the stack, which is how the tests reach
        // the nested case.
        if (m_FinishAtOnce) Finish();
    }
    void Finish() {
        // The entry goes in before FinishCommand, since that call may start the next step, whose
        // name must come later in the trace.
        m_Trace.push_back(m_Name + " done");
        FinishCommand();
    }

  private:
    Trace& m_Trace;
    std::string m_Name;
    bool m_FinishAtOnce;
};

class CommandSequenceTest : public ::testing::Test {
  protected:
    Trace trace;
    std::shared_ptr<Step> Make(const std::string& name, bool finishAtOnce = false) {
        return std::make_shared<Step>(trace, name, finishAtOnce);
    }
    template <class Node>
    void Listen(Node& node) {
        // The node passed in is ignored, so every listened node writes the same "end"; a test
        // listens only to the outermost one.
        node.SetCommandNodeEventListener([this](CommandNode*) { trace.push_back("end"); });
    }
};

}  // namespace

TEST_F(CommandSequenceTest, AnEmptySequenceFinishesAtOnce) {
    CommandSequence sequence;
    Listen(sequence);
    sequence.Start();
    EXPECT_EQ(trace, Trace{"end"});
}

TEST_F(CommandSequenceTest, JoinOnAnEmptySequenceMakesAGroupHoldingTheNode) {
    CommandSequence sequence;
    Listen(sequence);
    auto a = Make("a");
    sequence.Join(a);
    sequence.Start();
    EXPECT_EQ(trace, Trace{"a"});
    a->Finish();
    EXPECT_EQ(trace, (Trace{"a", "a done", "end"}));
}

TEST_F(CommandSequenceTest, AppendJoinAppendRunsTheFirstTwoTogetherThenTheThird) {
    CommandSequence sequence;
    Listen(sequence);
    auto a = Make("a"), b = Make("b"), c = Make("c");
    sequence.Append(a).Join(b).Append(c);
    sequence.Start();
    EXPECT_EQ(trace, (Trace{"a", "b"}));
    // The later member finishes first here, so the group must wait for both whatever their order.
    b->Finish();
    EXPECT_EQ(trace.back(), "b done") << "c waits for a as well";
    a->Finish();
    EXPECT_EQ(trace.back(), "c");
    c->Finish();
    EXPECT_EQ(trace, (Trace{"a", "b", "b done", "a done", "c", "c done", "end"}));
}

TEST_F(CommandSequenceTest, AppendAppendJoinRunsTheLastTwoTogetherAfterTheFirst) {
    CommandSequence sequence;
    Listen(sequence);
    auto a = Make("a"), b = Make("b"), c = Make("c");
    sequence.Append(a).Append(b).Join(c);
    sequence.Start();
    EXPECT_EQ(trace, Trace{"a"});
    a->Finish();
    EXPECT_EQ(trace, (Trace{"a", "a done", "b", "c"}));
    c->Finish();
    b->Finish();
    EXPECT_EQ(trace.back(), "end");
    // The last entry alone would not show an earlier "end"; the count proves that the listener
    // fired once.
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "end"), 1);
}

TEST_F(CommandSequenceTest, JoinAddsToAGroupOnlyWhenTheCurrentNodeIsExactlyAGroup) {
    // A class derived from CommandGroup counts as a plain node: it is wrapped, not joined.
    class SpecialGroup : public CommandGroup {};
    CommandSequence sequence;
    Listen(sequence);
    auto special = std::make_shared<SpecialGroup>();
    // The inner step finishes inside its start, so its two entries come before b, and after that
    // the sequence waits for b alone.
    special->Add(Make("inside", true));
    auto b = Make("b");
    sequence.Append(special).Join(b);
    sequence.Start();
    EXPECT_EQ(trace, (Trace{"inside", "inside done", "b"}));
    b->Finish();
    EXPECT_EQ(trace.back(), "end");
}

TEST_F(CommandSequenceTest, NodesFinishingInsideTheirStartRunTheWholeChainInOneCall) {
    CommandSequence sequence;
    Listen(sequence);
    // b and c form one group. b finishes before c has started, and the group must not take that
    // first finish for its end.
    sequence.Append(Make("a", true)).Append(Make("b", true)).Join(Make("c", true));
    sequence.Start();
    EXPECT_EQ(trace, (Trace{"a", "a done", "b", "b done", "c", "c done", "end"}));
}

TEST_F(CommandSequenceTest, SequencesNestAndRunAgain) {
    auto inner = std::make_shared<CommandSequence>();
    inner->Append(Make("x", true));
    CommandSequence outer;
    Listen(outer);
    outer.Append(Make("first", true)).Append(inner).Append(Make("last", true));
    outer.Start();
    // The second start comes after a complete run, so the position in both sequences must be back
    // at the beginning; the same seven entries follow again.
    outer.Start();
    EXPECT_EQ(trace, (Trace{"first", "first done", "x", "x done", "last", "last done", "end", "first",
                            "first done", "x", "x done", "last", "last done", "end"}));
}

TEST_F(CommandSequenceTest, AGroupWhoseMembersFinishInsideStartFinishesDuringItsOwnStart) {
    CommandGroup group;
    Listen(group);
    group.Add(Make("a", true));
    group.Add(Make("b", true));
    group.Start();
    EXPECT_EQ(trace, (Trace{"a", "a done", "b", "b done", "end"}));
}

TEST_F(CommandSequenceTest, AnEmptyGroupFinishesAtOnceAndAMemberFinishingTwiceCountsTwice) {
    CommandGroup empty;
    Listen(empty);
    empty.Start();
    EXPECT_EQ(trace, Trace{"end"});
    trace.clear();
    CommandGroup group;
    Listen(group);
    auto a = Make("a"), b = Make("b");
    group.Add(a);
    group.Add(b);
    group.Start();
    a->Finish();
    // Two finishes for two members end the group, although b never finished.
    a->Finish();
    EXPECT_EQ(trace.back(), "end") << "counted, not identified";
}

TEST_F(CommandSequenceTest, AMemberFinishingAfterItsSequenceIsGoneReachesNothing) {
    // Declared outside the block so that the step outlives the sequence that started it.
    auto a = Make("a");
    {
        CommandSequence sequence;
        Listen(sequence);
        sequence.Append(a);
        sequence.Start();
    }
    a->Finish();
    EXPECT_EQ(trace, (Trace{"a", "a done"}));
}
