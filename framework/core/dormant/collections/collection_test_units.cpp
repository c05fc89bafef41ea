/*
 * Exercises the heap, the search tree and the linked list on small inputs and writes each step to
 * the console, to be checked by reading. No result reaches the caller as a pass or a failure. The
 * heap and list tests draw their values from RandomHelper, while the tree test uses fixed scores,
 * so its expected output can be worked out in advance. Both list tests share one template and
 * differ in how a drawn number becomes an element.
 */
#include "framework/core/dormant/collections/collection_test_units.h"

#include <string>
#include <vector>

#include "framework/core/collections/binary_heap.h"
#include "framework/core/numbers/random_helper.h"
#include "framework/core/dormant/collections/sc_linked_list.h"
#include "framework/core/format/string_format.h"

namespace Velorn {

void BinaryHeapTest::StartTest() {
    WriteBegin("BinaryHeapTest");
    BinaryHeap<std::shared_ptr<IntWrap>> heap(10, eBinaryHeapSortMode::kMin);
    std::vector<std::shared_ptr<IntWrap>> elements;
    for (int i = 0; i < 30; ++i) {
        elements.push_back(std::make_shared<IntWrap>(RandomHelper::Range(0, 1000)));
        heap.Insert(elements.back());
    }
    std::shared_ptr<IntWrap> chosen = elements[static_cast<size_t>(RandomHelper::Range(0, 30))];
    int oldIndex = chosen->heapIndex();
    // A match prints a line and a mismatch prints nothing, so a missing success line is the sign
    // of failure.
    if (heap.GetElement(oldIndex) == chosen) WriteLine("## Success: Find Old Element In Index");
    // The values were drawn from 0 upwards, so -1 sorts below all the others. The heap cannot
    // notice a change made directly in the element, which is why the rebuild follows, at the index
    // read before the change.
    chosen->m_SortValue = -1;
    heap.RebuildAtIndex(oldIndex);
    int newIndex = chosen->heapIndex();
    WriteLine("## InserTest: OldIndex:{0}, newIndex:{1}", {oldIndex, newIndex});
    if (heap.GetElement(newIndex) == chosen) WriteLine("## Success: Find New Element In Index");
    heap.Sort(eBinaryHeapSortMode::kMax);
    WriteLine("## InsertTest: NewIndex After Sort:{0}", {chosen->heapIndex()});
    WriteEnd("BinaryHeapTest");
}

void BinarySearchTreeTest::StartTest() {
    WriteBegin("BinarySearchTreeTest");
    SCBinarySearchTree<std::shared_ptr<IntWrap>> tree;
    std::vector<std::shared_ptr<IntWrap>> elements;
    for (int score : {50, 30, 70, 20, 40, 60, 80, 35, 45, 65})
        elements.push_back(std::make_shared<IntWrap>(score));
    tree.Insert(elements);
    auto writeAll = [this](const char* title, SCBinarySearchTree<std::shared_ptr<IntWrap>>& t) {
        Write(title);
        t.Accept([this](std::shared_ptr<IntWrap> e) { Write(" " + std::to_string(e->m_Score)); });
        WriteLine("");
    };
    // Expected order: 20 30 35 40 45 50 60 65 70 80.
    writeAll("Visit:", tree);
    // The indices pick 50, 30, 40 and 65. Removing the root 50 lifts its right child 70 into its
    // place and hangs the subtree of 30 under 60, the smallest node on that side. The walk
    // afterwards gives 20 35 45 60 70 80.
    for (size_t i : {0u, 1u, 4u, 9u})
        tree.Remove(elements[i]);
    writeAll("After removing 50, 30, 40, 65:", tree);
    Write("Iterator:");
    // The iterator and Accept share the same in-order step, so this line must show the same order
    // as the visit above.
    for (auto it = tree.Iterator(); it->HasNext();) {
        if (std::shared_ptr<IntWrap> e = it->Next()) Write(" " + std::to_string(e->m_Score));
    }
    WriteLine("");
    WriteEnd("BinarySearchTreeTest");
}

namespace {

// Fills a list with random values, removes by index and by value, visits it and looks values up.
template <class T, class MakeValue>
void RunListTest(BaseTestUnit& unit, const char* title, MakeValue makeValue) {
    unit.WriteBegin(title);
    SCLinkedList<T> list;
    std::vector<T> values;
    for (int i = 0; i < 10; ++i) {
        values.push_back(makeValue(RandomHelper::Range(0, 100)));
        list.InsertTail(values.back());
    }
    auto writeAll = [&](const std::string& caption) {
        unit.Write(caption);
        list.Accept(ListVisitorDelegate<T>([&](T v) { unit.Write(" " + Format("{0}", v)); }));
        unit.WriteLine("");
    };
    writeAll("List:");
    list.RemoveAt(3);
    writeAll("After removing index 3:");
    // The head still holds values[0], since only index 3 has gone, so this removes the head even
    // if an equal value follows.
    unit.WriteLine("Remove {0}: {1}", {values[0], list.Remove(values[0])});
    writeAll("After removing the first value:");
    // With original positions 0 and 3 removed, values[5] now stands at index 3; an equal value
    // earlier in the list gives a smaller index.
    unit.WriteLine("Find {0}: {1}", {values[5], list.Query(values[5])});
    unit.WriteEnd(title);
}

}  // namespace

void LinkedListTest::IntTest() {
    RunListTest<int>(*this, "LinkedListTest Int", [](int v) { return v; });
}

void LinkedListTest::StringTest() {
    RunListTest<std::string>(*this, "LinkedListTest String", [](int v) { return "s" + std::to_string(v); });
}

int TestEnter::Main() {
    BinarySearchTreeTest().StartTest();
    return 0;
}

}  // namespace Velorn
