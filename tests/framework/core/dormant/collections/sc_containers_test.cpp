/*
 * Covers a linked list, a stack and a binary search tree by turning their contents into vectors or
 * strings and comparing those. Visitors and iterators are two separate ways through the same
 * elements, and the tests hold both to the same order. Reading from an empty container gives a
 * default value instead of failing. The tree orders by score but tells elements apart by identity,
 * so equal scores are allowed. Two tests release chains of about 200,000 nodes to show that
 * destruction does not recurse once per node.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "framework/core/dormant/collections/sc_binary_search_tree.h"
#include "framework/core/dormant/collections/sc_linked_list.h"
#include "framework/core/dormant/collections/sc_stack.h"

using Velorn::SCBinarySearchTree;
using Velorn::SCLinkedList;
using Velorn::SCStack;

namespace {

SCLinkedList<int> ListOf(const std::vector<int>& values) {
    SCLinkedList<int> list;
    for (int v : values)
        list.InsertTail(v);
    return list;
}

std::vector<int> Elements(SCLinkedList<int>& list) {
    std::vector<int> out;
    list.Accept(Velorn::ListVisitorDelegate<int>([&](int v) { out.push_back(v); }));
    return out;
}

struct Scored : Velorn::IBinarySearchTreeElement {
    Scored(std::string n, float s) : name(std::move(n)), score(s) {}
    std::string name;
    float score;
    // The tree orders by this value; the name only serves the tests' output.
    float SortScore() const override { return score; }
};
using ScoredPtr = std::shared_ptr<Scored>;
using Tree = SCBinarySearchTree<ScoredPtr>;

ScoredPtr Make(const std::string& name, float score) {
    return std::make_shared<Scored>(name, score);
}

std::string InOrder(Tree& tree) {
    std::string out;
    tree.Accept(Tree::DataVisitor([&](ScoredPtr e) { out += e->name + " "; }));
    return out;
}

// Takes the iterator interface instead of the tree, so the walk depends on Iterator() alone and
// can be compared with the visitor walk of InOrder().
std::string Iterated(Velorn::Iteratable<ScoredPtr>& tree) {
    std::string out;
    auto it = tree.Iterator();
    while (it->HasNext())
        out += it->Next()->name + " ";
    return out;
}

// A walk's text without one name.
std::string Without(const std::string& walk, const std::string& name) {
    std::istringstream words(walk);
    std::string out;
    for (std::string word; words >> word;) {
        // Compares whole words, so leaving out "1" keeps "10" and "11".
        if (word != name) out += word + " ";
    }
    return out;
}

}  // namespace

TEST(SCLinkedList, RemoveAndQueryFindTheFirstEqualElement) {
    SCLinkedList<int> list = ListOf({1, 2, 3, 2});
    // Positions count from 0. The value 2 stands at 1 and at 3, and the first one is reported; -1
    // means absent.
    EXPECT_EQ(list.Query(3), 2);
    EXPECT_EQ(list.Query(2), 1);
    EXPECT_EQ(list.Query(9), -1);
    EXPECT_TRUE(list.Remove(1));
    EXPECT_EQ(Elements(list), (std::vector<int>{2, 3, 2}));
    EXPECT_FALSE(list.Remove(4));
    EXPECT_TRUE(list.Remove(2));
    EXPECT_EQ(Elements(list), (std::vector<int>{3, 2}));
    // This takes out the tail node, so the list must move its tail back to 3. With a stale tail, a
    // later InsertTail() would hang its node on one that is no longer in the list.
    EXPECT_TRUE(list.Remove(2));
    EXPECT_EQ(list.TailData(), 3) << "removing the last node leaves its predecessor as the tail";
}

TEST(SCLinkedList, RemoveAtTakesTheFirstForIndexesUpToZeroAndRefusesPastTheEnd) {
    struct Case {
        int index;
        bool removed;
        std::vector<int> left;
    };
    // With three elements the last valid index is 2; for 3 and above the list must stay whole.
    for (const Case& c : std::vector<Case>{{-5, true, {2, 3}},
                                           {0, true, {2, 3}},
                                           {1, true, {1, 3}},
                                           {2, true, {1, 2}},
                                           {3, false, {1, 2, 3}},
                                           {7, false, {1, 2, 3}}}) {
        SCOPED_TRACE(c.index);
        SCLinkedList<int> list = ListOf({1, 2, 3});
        EXPECT_EQ(list.RemoveAt(c.index), c.removed);
        EXPECT_EQ(Elements(list), c.left);
    }
}

TEST(SCLinkedList, AnEmptyListAnswersDefaultsAndVisitsNothing) {
    SCLinkedList<int> list;
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_FALSE(list.Iterator()->HasNext());
    // The 0 is the default of int and cannot be told from a stored 0, so callers need HasNext() or
    // IsEmpty() to know the difference.
    EXPECT_EQ(list.Iterator()->Next(), 0);
    EXPECT_TRUE(Elements(list).empty());
    EXPECT_EQ(list.HeadData(), 0);
    EXPECT_EQ(list.TailData(), 0);
    EXPECT_EQ(list.HeadNode(), nullptr);
    EXPECT_EQ(list.TailNode(), nullptr);
    EXPECT_FALSE(list.RemoveAt(0));
    EXPECT_FALSE(list.Remove(0));
    list.RemoveHead();
    EXPECT_TRUE(list.IsEmpty());

    // For pointer elements the same default is null.
    SCLinkedList<std::shared_ptr<int>> pointers;
    EXPECT_EQ(pointers.HeadData(), nullptr);
}

TEST(SCLinkedList, InsertTailOnAnEmptyListMakesHeadAndTailOneNode) {
    SCLinkedList<int> list;
    list.InsertTail(7);
    // With one element both ends must be the same node; otherwise the two inserts that follow
    // would extend separate chains.
    EXPECT_EQ(list.HeadNode(), list.TailNode());
    EXPECT_EQ(list.HeadData(), 7);
    list.InsertHead(6);
    list.InsertTail(8);
    EXPECT_EQ(Elements(list), (std::vector<int>{6, 7, 8}));
    EXPECT_EQ(list.HeadData(), 6);
    EXPECT_EQ(list.TailData(), 8);
}

TEST(SCLinkedList, VisitorsAndIteratorsSeeHeadToTail) {
    struct Collect : Velorn::IListVisitor<int> {
        std::vector<int> seen;
        void Visit(int v) override { seen.push_back(v); }
    } visitor;
    SCLinkedList<int> list = ListOf({4, 5, 6});
    // Here the visitor is a class of its own; Elements() wraps a function in ListVisitorDelegate
    // instead.
    list.Accept(visitor);
    EXPECT_EQ(visitor.seen, (std::vector<int>{4, 5, 6}));

    auto it = list.Iterator();
    std::vector<int> iterated;
    while (it->HasNext())
        iterated.push_back(it->Next());
    EXPECT_EQ(iterated, visitor.seen);
}

TEST(SCLinkedList, AnIteratorSurvivesTheRemovalOfTheNodeItStandsOn) {
    SCLinkedList<int> list = ListOf({1, 2, 3});
    auto it = list.Iterator();
    EXPECT_EQ(it->Next(), 1);
    // The iterator has given out 1 and is to give 2 next when both nodes leave the list. Removal
    // must therefore keep a node's data and its link to the next one intact, and the node must
    // stay alive while the iterator needs it.
    list.RemoveHead();
    list.Remove(2);
    ASSERT_TRUE(it->HasNext());
    EXPECT_EQ(it->Next(), 2) << "the removed node still leads on";
    EXPECT_EQ(it->Next(), 3);
    EXPECT_FALSE(it->HasNext());
}

TEST(SCLinkedList, AVeryLongListIsLetGoWithoutDeepRecursion) {
    auto list = std::make_unique<SCLinkedList<int>>();
    for (int i = 0; i < 200'000; ++i)
        list->InsertHead(i);
    // If each node's destructor released the next node, this would nest 200,000 calls and could
    // exhaust the stack.
    list.reset();
    SUCCEED();
}

TEST(SCStack, PopsInReverseOrderAndDefaultsWhenEmpty) {
    SCStack<int> stack;
    EXPECT_TRUE(stack.IsEmpty());
    EXPECT_EQ(stack.Pop(), 0);
    EXPECT_EQ(stack.Top(), 0);
    for (int v : {1, 2, 3})
        stack.Push(v);
    EXPECT_FALSE(stack.IsEmpty());
    EXPECT_EQ(stack.Top(), 3);
    EXPECT_EQ(stack.Pop(), 3);
    EXPECT_EQ(stack.Pop(), 2);
    EXPECT_EQ(stack.Pop(), 1);
    // One pop more than was pushed: the stack answers 0 and stays empty, so it can be used again.
    EXPECT_EQ(stack.Pop(), 0);
    EXPECT_TRUE(stack.IsEmpty());
}

TEST(SCBinarySearchTree, WalksInScoreOrderWithEqualScoresInInsertionOrder) {
    Tree tree;
    tree.Insert({Make("5a", 5), Make("3", 3), Make("8", 8), Make("5b", 5)});
    // 5b was placed to the right of 5a although their scores are equal, which is what keeps
    // insertion order in the walk.
    EXPECT_EQ(InOrder(tree), "3 5a 5b 8 ");
    EXPECT_EQ(Iterated(tree), "3 5a 5b 8 ");
    EXPECT_EQ(tree.GetMinNode(tree.HeadNode())->Data()->name, "3");
    EXPECT_EQ(tree.HeadNode()->NodeType(), Tree::eNodeType::kRoot);
    EXPECT_EQ(tree.HeadNode()->Parent(), nullptr);
}

TEST(SCBinarySearchTree, RemovingTheRootHangsItsLeftSubtreeUnderTheRightSubtree) {
    Tree tree;
    ScoredPtr first5 = Make("5a", 5);
    // 5a becomes the root, with 3 on its left and 8 on its right. 5b goes right at 5a and then
    // left under 8.
    tree.Insert({first5, Make("3", 3), Make("8", 8), Make("5b", 5)});
    // 8 moves up as the root, and 3 is hung under 5b, the leftmost node of that right subtree. All
    // of the right subtree scores at least as much as 3, so the order of the walk holds.
    tree.Remove(first5);
    EXPECT_EQ(InOrder(tree), "3 5b 8 ");
    const auto& root = tree.HeadNode();
    ASSERT_EQ(root->Data()->name, "8");
    EXPECT_EQ(root->NodeType(), Tree::eNodeType::kRoot);
    EXPECT_EQ(root->Parent(), nullptr);
    ASSERT_EQ(root->LeftChild->Data()->name, "5b");
    // Moving a node changes more than the child links: its parent pointer and its node type have
    // to be updated with them.
    EXPECT_EQ(root->LeftChild->Parent(), root.get());
    EXPECT_EQ(root->LeftChild->NodeType(), Tree::eNodeType::kLeft);
    ASSERT_EQ(root->LeftChild->LeftChild->Data()->name, "3");
    EXPECT_EQ(root->LeftChild->LeftChild->Parent(), root->LeftChild.get());
    EXPECT_TRUE(root->LeftChild->LeftChild->IsLeaf());
    EXPECT_EQ(tree.Find(root, first5), nullptr);
}

TEST(SCBinarySearchTree, RemovalKeepsTheOrderOfTheRest) {
    // Every element removed in turn from a tree with inner nodes, leaves and one-sided nodes.
    const std::vector<float> scores{50, 30, 70, 20, 40, 60, 80, 35, 45, 65, 30, 10};
    // The score 30 occurs twice, at 1 and at 10, so removal has to pick the right one of two
    // equals. Element 0 is the root, 5 (score 60) has only a right child, and 3 and 7 (scores 20
    // and 35) have only a left one.
    for (size_t victim = 0; victim < scores.size(); ++victim) {
        SCOPED_TRACE(victim);
        Tree tree;
        std::vector<ScoredPtr> elements;
        for (size_t i = 0; i < scores.size(); ++i)
            elements.push_back(Make(std::to_string(i), scores[i]));
        tree.Insert(elements);
        // Taken from the tree's own walk before the removal, so the expected text already includes
        // how ties were placed.
        const std::string expected = Without(InOrder(tree), std::to_string(victim));
        tree.Remove(elements[victim]);
        EXPECT_EQ(InOrder(tree), expected);
        EXPECT_EQ(Iterated(tree), expected);
        for (size_t i = 0; i < elements.size(); ++i) {
            if (i == victim) continue;
            // Find() is guided by the score, so a node hung on the wrong side during the removal
            // would no longer be reached.
            EXPECT_EQ(tree.Find(tree.HeadNode(), elements[i])->Data(), elements[i]);
        }
    }
}

TEST(SCBinarySearchTree, RemovingWhatIsNotThereOnlySaysSo) {
    Tree tree;
    tree.Insert({Make("a", 1), Make("b", 2)});
    testing::internal::CaptureStdout();
    // Same name and score, but a new object: identity decides, so nothing is removed.
    tree.Remove(Make("a", 1));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Not Find DeleteNode\n");
    EXPECT_EQ(InOrder(tree), "a b ");
    tree.Remove(nullptr);
    EXPECT_EQ(InOrder(tree), "a b ");
}

TEST(SCBinarySearchTree, NullElementsAreRefusedAndChangeNothing) {
    Tree tree;
    tree.Insert(Make("a", 1));
    try {
        tree.Insert(ScoredPtr{});
        FAIL() << "a null element was taken";
    } catch (const engine::ArgumentNullException& e) {
        EXPECT_STREQ(e.what(), "BinarySearchTree Not Support Insert Null Object");
    }
    // The good element comes first in the batch and still must not be added, as the walk below
    // shows.
    EXPECT_THROW(tree.Insert(std::vector<ScoredPtr>{Make("b", 2), nullptr}), engine::ArgumentNullException);
    EXPECT_EQ(InOrder(tree), "a ");
    EXPECT_EQ(tree.Find(tree.HeadNode(), nullptr), nullptr);
}

TEST(SCBinarySearchTree, AnEmptyTreeYieldsNothing) {
    Tree tree;
    auto it = tree.Iterator();
    EXPECT_FALSE(it->HasNext());
    EXPECT_EQ(it->Next(), nullptr);
    EXPECT_EQ(InOrder(tree), "");
    EXPECT_EQ(tree.GetMinNode(tree.HeadNode()), nullptr);
}

TEST(SCBinarySearchTree, AChainOfManyNodesIsLetGoWithoutDeepRecursion) {
    // Sorted input makes the tree a chain; it is built here by hand, as inserting would take
    // quadratic time.
    auto tree = std::make_unique<Tree>();
    ScoredPtr element = Make("x", 0);
    tree->Insert(element);
    // A plain pointer to the end of the chain. Each node is owned by its parent's RightChild, so
    // the pointer stays valid while the chain grows.
    Tree::Node* last = tree->HeadNode().get();
    for (int i = 0; i < 200'000; ++i) {
        last->RightChild = std::make_shared<Tree::Node>(element, last, Tree::eNodeType::kRight);
        last = last->RightChild.get();
    }
    // Left to the shared pointers alone, each node would release the next from inside its own
    // destructor, 200,000 calls deep.
    tree.reset();
    SUCCEED();
}
