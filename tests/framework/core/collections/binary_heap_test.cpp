/*
 * Drives the binary heap through inserting, popping, bulk building, sorting, removal and repair,
 * using small items with a name, a score and a slot. The heap reads an item's score and writes
 * back its slot, so an owner can hand that slot to RemoveAt() or RebuildAtIndex() without
 * searching. Several tests check the slots and parent pairs first and then pop everything into one
 * string of names, which pins the whole order, ties included. Popping empties the heap, so it
 * comes last.
 */
#include "framework/core/collections/binary_heap.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using Velorn::BinaryHeap;
using Velorn::eBinaryHeapBuildMode;
using Velorn::eBinaryHeapSortMode;

namespace {

struct Item {
    std::string name;
    float score = 0;
    // Stays -1 until a heap stores the item; from then on the heap updates it through heapIndex().
    int slot = -1;
    float sortScore() const { return score; }
    void heapIndex(int index) { slot = index; }
};
using ItemPtr = std::shared_ptr<Item>;
using Heap = BinaryHeap<ItemPtr>;

ItemPtr Make(const std::string& name, float score) {
    return std::make_shared<Item>(Item{name, score});
}

std::string PopAll(Heap& heap) {
    std::string out;
    // A null from Pop() marks the empty heap. That is unambiguous because null elements are
    // refused on insertion.
    while (ItemPtr top = heap.Pop())
        out += top->name;
    return out;
}

// Every element knows its slot and no element is better than its parent.
void ExpectSound(const Heap& heap, eBinaryHeapSortMode mode) {
    for (int i = 1; i <= heap.count(); ++i) {
        ItemPtr e = heap.GetElement(i);
        // A failure here ends only this helper; the calling test goes on.
        ASSERT_TRUE(e);
        EXPECT_EQ(e->slot, i) << e->name;
        if (i > 1) {
            // Slots count from 1, so integer division finds the parent: slots 2 and 3 give 1, slot
            // 5 gives 2.
            float parent = heap.GetElement(i / 2)->score;
            if (mode == eBinaryHeapSortMode::kMin)
                EXPECT_GE(e->score, parent);
            else
                EXPECT_LE(e->score, parent);
        }
    }
}

}  // namespace

TEST(BinaryHeap, AnEmptyOrClearedHeapHasNoTop) {
    Heap heap(0, eBinaryHeapSortMode::kMin);
    EXPECT_FALSE(heap.HasValue());
    EXPECT_EQ(heap.Top(), nullptr);
    EXPECT_EQ(heap.Pop(), nullptr);
    heap.Insert(Make("a", 1));
    EXPECT_TRUE(heap.HasValue());
    heap.Clear();
    EXPECT_FALSE(heap.HasValue());
    EXPECT_EQ(heap.Top(), nullptr);
    // Clear() does not keep the old size: the one insert had grown the array from 0 to 4, and now
    // it is 10.
    EXPECT_EQ(heap.capacity(), 10);
    EXPECT_EQ(heap.GetElement(0), nullptr) << "slot 0 is never used";
}

TEST(BinaryHeap, PopsInScoreOrderForBothModes) {
    for (auto mode : {eBinaryHeapSortMode::kMin, eBinaryHeapSortMode::kMax}) {
        SCOPED_TRACE(static_cast<int>(mode));
        Heap heap(4, mode);
        for (auto [n, s] : std::vector<std::pair<std::string, float>>{{"5", 5}, {"3", 3}, {"8", 8}, {"1", 1}})
            heap.Insert(Make(n, s));
        ExpectSound(heap, mode);
        EXPECT_EQ(PopAll(heap), mode == eBinaryHeapSortMode::kMin ? "1358" : "8531");
    }
}

TEST(BinaryHeap, EqualScoresLeaveInTheHeapsOwnOrder) {
    Heap same(10, eBinaryHeapSortMode::kMin);
    for (const char* n : {"A", "B", "C", "D", "E"})
        same.Insert(Make(n, 1));
    // Pop() moves the last element to the top, and equal scores do not swap: A B C D E becomes E B
    // C D, then D B C, then C B.
    EXPECT_EQ(PopAll(same), "AEDCB");

    Heap mixed(10, eBinaryHeapSortMode::kMin);
    for (auto [n, s] :
         std::vector<std::pair<std::string, float>>{{"A", 1}, {"B", 2}, {"C", 2}, {"D", 1}, {"E", 2}})
        mixed.Insert(Make(n, s));
    // On insertion D (1) rises above B (2), giving A D C B E. When A leaves, E comes to the top
    // and sinks below D, giving D E C B. When D leaves, B takes the top, then C, then E.
    EXPECT_EQ(PopAll(mixed), "ADBCE");
}

TEST(BinaryHeap, TheArrayGrowsByTheFactorOrByFourAtLeast) {
    Heap fromZero(0, eBinaryHeapSortMode::kMin);
    std::vector<int> capacities;
    for (int i = 1; i <= 8; ++i) {
        fromZero.Insert(Make(std::to_string(i), static_cast<float>(i)));
        capacities.push_back(fromZero.capacity());
    }
    // The new capacity is the larger of 1.6 times the old one, rounded, and the old one plus 4.
    // Slot 0 uses up one place, so 4 holds three elements: the fourth insert gives max(6, 8) = 8,
    // and the eighth gives max(13, 12) = 13.
    EXPECT_EQ(capacities, (std::vector<int>{4, 4, 4, 8, 8, 8, 8, 13}));

    Heap fromOne(1, eBinaryHeapSortMode::kMin);
    fromOne.Insert(Make("a", 1));
    EXPECT_EQ(fromOne.capacity(), 5);

    Heap fromTen(10, eBinaryHeapSortMode::kMin);
    std::vector<int> sizes;
    for (int i = 0; i < 10; ++i) {
        // With -1 the heap picks the next size by the same rule: 10 gives 16, and 16 gives 25.6,
        // rounded to 26.
        fromTen.ResizeArray(-1);
        sizes.push_back(fromTen.capacity());
    }
    EXPECT_EQ(sizes, (std::vector<int>{16, 26, 42, 67, 107, 171, 274, 438, 701, 1122}));
}

TEST(BinaryHeap, InsertingNothingIsAnErrorAndChangesNothing) {
    Heap heap(4, eBinaryHeapSortMode::kMin);
    heap.Insert(Make("a", 1));
    try {
        heap.Insert(nullptr);
        FAIL() << "no error";
    } catch (const engine::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "BinaryHeap Not Support Insert Null Object");
    }
    // The null comes second, yet "b" must not stay behind: a batch is taken whole or not at all.
    EXPECT_THROW(heap.Insert(std::vector<ItemPtr>{Make("b", 2), nullptr}, eBinaryHeapBuildMode::kN),
                 engine::ArgumentException);
    EXPECT_EQ(heap.count(), 1);
    EXPECT_EQ(heap.Top()->name, "a");
}

TEST(BinaryHeap, BulkInsertKeepsEverySlotKnownInBothBuildModes) {
    for (auto build : {eBinaryHeapBuildMode::kN, eBinaryHeapBuildMode::kNLog}) {
        SCOPED_TRACE(static_cast<int>(build));
        Heap heap(2, eBinaryHeapSortMode::kMin);
        heap.Insert(Make("x", 4));
        std::vector<ItemPtr> data;
        for (int s : {9, 2, 7, 1, 8, 3, 6, 5})
            data.push_back(Make(std::to_string(s), static_cast<float>(s)));
        heap.Insert(data, build);
        EXPECT_EQ(heap.count(), 9);
        ExpectSound(heap, eBinaryHeapSortMode::kMin);
        // x has the score 4, so it comes out between 3 and 5.
        EXPECT_EQ(PopAll(heap), "123x56789");
    }
    // Built from an array: an element that did not move still has its slot.
    ItemPtr only = Make("only", 3);
    Heap built(std::vector<ItemPtr>{only, Make("b", 5)}, eBinaryHeapSortMode::kMin);
    EXPECT_EQ(only->slot, 1);
    ExpectSound(built, eBinaryHeapSortMode::kMin);
}

TEST(BinaryHeap, SortSwitchesTheModeOnce) {
    Heap heap(4, eBinaryHeapSortMode::kMin);
    for (int s : {1, 2, 3})
        heap.Insert(Make(std::to_string(s), static_cast<float>(s)));
    // The same elements go from 1 on top to 3 on top, and their recorded slots must follow.
    heap.Sort(eBinaryHeapSortMode::kMax);
    EXPECT_EQ(heap.Top()->name, "3");
    ExpectSound(heap, eBinaryHeapSortMode::kMax);
    heap.Sort(eBinaryHeapSortMode::kMax);
    EXPECT_EQ(heap.Top()->name, "3");
    EXPECT_EQ(PopAll(heap), "321");
}

TEST(BinaryHeap, RemoveAtAndRebuildKeepTheHeapSound) {
    Heap heap(4, eBinaryHeapSortMode::kMin);
    std::vector<ItemPtr> items;
    for (int s : {1, 5, 2, 8, 6, 3, 4}) {
        items.push_back(Make(std::to_string(s), static_cast<float>(s)));
        heap.Insert(items.back());
    }
    heap.RemoveAt(0);
    heap.RemoveAt(99);
    EXPECT_EQ(heap.count(), 7) << "indexes outside the elements do nothing";
    // Inserted in this order, the slots hold 1 5 2 8 6 3 4. The last element is therefore 4, a
    // leaf whose removal moves nothing else.
    ItemPtr last = heap.GetElement(heap.count());
    heap.RemoveAt(heap.count());
    EXPECT_EQ(heap.count(), 6);
    EXPECT_EQ(heap.GetElement(7), nullptr);
    ItemPtr five = items[1];
    // An inner slot this time: the gap must be filled, and the filler has to end up where its
    // score belongs.
    heap.RemoveAt(five->slot);
    ExpectSound(heap, eBinaryHeapSortMode::kMin);
    ItemPtr eight = items[3];
    eight->score = 0;  // its score changed while in the heap
    // The heap does not notice a changed score by itself, so the owner has to ask for the repair.
    // With the score 0 the item rises to the root and pops first, still under its name 8.
    heap.RebuildAtIndex(eight->slot);
    ExpectSound(heap, eBinaryHeapSortMode::kMin);
    EXPECT_EQ(PopAll(heap), "81236") << "4 and 5 were removed";
    EXPECT_EQ(last->name, "4");
}

TEST(BinaryHeap, RawPointerElementsWorkAsWell) {
    // With raw pointers the heap does not own its elements. These are declared before it, so they
    // outlive it.
    Item a{"a", 2}, b{"b", 1};
    BinaryHeap<Item*> heap(0, eBinaryHeapSortMode::kMin);
    heap.Insert(&a);
    heap.Insert(&b);
    EXPECT_EQ(heap.Pop(), &b);
    EXPECT_EQ(heap.Pop(), &a);
    EXPECT_EQ(heap.Pop(), nullptr);
}
