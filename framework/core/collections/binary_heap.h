// BinaryHeap: an array-backed binary heap of elements that carry a float score (sortScore()) and
// are told their slot (heapIndex(int)). Slot 0 is unused; the children of slot i are 2i and 2i+1.
// Elements with equal scores never pass each other and a sift-down prefers the left child, which
// fixes the order in which equal scores leave the heap. E is a pointer-like element type.
#pragma once
#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/exceptions.h"

namespace Velorn {

// kMin keeps the lowest score in slot 1, kMax the highest.
enum class eBinaryHeapSortMode { kMin = 0, kMax = 1 };
// kNLog inserts the elements one by one; kN appends them all and then orders the whole array once.
enum class eBinaryHeapBuildMode { kNLog = 1, kN = 2 };

// Scores are read at each comparison and never stored. After an element's score changes, call
// RebuildAtIndex with its slot before using the heap further, or the order no longer holds.
template <class E>
class BinaryHeap {
  public:
    static constexpr int MaxSize = 0x40000000;

    BinaryHeap(int minSize, eBinaryHeapSortMode sortMode)
        : m_Array(static_cast<size_t>(std::max(minSize, 0))), m_SortMode(sortMode) {}
    // One slot more than the data, because slot 0 stays empty.
    BinaryHeap(const std::vector<E>& dataArray, eBinaryHeapSortMode sortMode)
        : m_Array(dataArray.size() + 1), m_SortMode(sortMode) {
        Insert(dataArray, eBinaryHeapBuildMode::kN);
    }

    void Clear() {
        // Lets go of all elements and leaves ten empty slots, whatever the size was before.
        m_Array.assign(10, E{});
        m_LastChildIndex = 0;
    }

    void Insert(E element) {
        if (!element) throw engine::ArgumentNullException("BinaryHeap Not Support Insert Null Object");
        ++m_LastChildIndex;
        if (m_LastChildIndex >= static_cast<int>(m_Array.size())) ResizeArray(-1);
        m_Array[static_cast<size_t>(m_LastChildIndex)] = std::move(element);
        ProcolateUp(m_LastChildIndex);
    }

    void Insert(const std::vector<E>& dataArray, eBinaryHeapBuildMode buildMode) {
        // All elements are checked before any is stored, so a null in the batch leaves the heap as
        // it was.
        for (const E& e : dataArray) {
            if (!e) throw engine::ArgumentNullException("BinaryHeap Not Support Insert Null Object");
        }
        // Counts slot 0 too: with 3 elements held and 4 to add, slots 0 to 7 are used and 8 are
        // needed.
        int needed = m_LastChildIndex + static_cast<int>(dataArray.size()) + 1;
        if (needed >= static_cast<int>(m_Array.size())) ResizeArray(needed);
        if (buildMode == eBinaryHeapBuildMode::kNLog) {
            for (const E& e : dataArray)
                Insert(e);
            return;
        }
        for (const E& e : dataArray) {
            ++m_LastChildIndex;
            m_Array[static_cast<size_t>(m_LastChildIndex)] = e;
            e->heapIndex(m_LastChildIndex);
        }
        SortAsCurrentMode();
    }

    E Pop() {
        if (m_LastChildIndex < 1) return E{};
        E top = std::move(m_Array[1]);
        // The last leaf fills the root and then sinks. With a single element both slots are slot
        // 1, which the next line empties.
        m_Array[1] = std::move(m_Array[static_cast<size_t>(m_LastChildIndex)]);
        m_Array[static_cast<size_t>(m_LastChildIndex)] = E{};
        --m_LastChildIndex;
        if (m_LastChildIndex >= 1) ProcolateDown(1);
        return top;
    }

    E Top() const { return m_LastChildIndex >= 1 ? m_Array[1] : E{}; }
    bool HasValue() const { return m_LastChildIndex > 0; }
    int count() const { return m_LastChildIndex; }
    int capacity() const { return static_cast<int>(m_Array.size()); }

    void Sort(eBinaryHeapSortMode sortMode) {
        if (sortMode == m_SortMode) return;
        m_SortMode = sortMode;
        SortAsCurrentMode();
    }

    void RebuildAtIndex(int index) {
        if (index > m_LastChildIndex || index < 1) return;
        // A changed score can break the order in one direction only, so one sift is enough. Slot 1
        // has no parent and can only sink.
        if (index > 1 &&
            Better(m_Array[static_cast<size_t>(index)], m_Array[static_cast<size_t>(index / 2)])) {
            ProcolateUp(index);
        } else {
            ProcolateDown(index);
        }
    }

    void SortAsCurrentMode() {
        if (m_LastChildIndex < 2) return;
        // Slots beyond the half are leaves and already in order. With 7 elements the sifts start
        // at 3, 2 and 1, so both subtrees are ordered before their parent.
        for (int i = m_LastChildIndex / 2; i >= 1; --i)
            ProcolateDown(i);
    }

    void RemoveAt(int index) {
        if (index < 1 || index > m_LastChildIndex) return;
        if (index == m_LastChildIndex) {
            m_Array[static_cast<size_t>(index)] = E{};
            --m_LastChildIndex;
            return;
        }
        m_Array[static_cast<size_t>(index)] = std::move(m_Array[static_cast<size_t>(m_LastChildIndex)]);
        m_Array[static_cast<size_t>(m_LastChildIndex)] = E{};
        --m_LastChildIndex;
        m_Array[static_cast<size_t>(index)]->heapIndex(index);
        // The last leaf may come from another branch and need to rise. In the min-heap 1, 10, 2,
        // 11, 12, 3, 4, removing slot 4 puts the 4 below the 10, and it climbs to slot 2.
        RebuildAtIndex(index);
    }

    E GetElement(int index) const {
        if (index < 0 || index > m_LastChildIndex) return E{};
        return m_Array[static_cast<size_t>(index)];
    }

    // Grows the array: to newSize slots, or (newSize negative) by the growth factor.
    void ResizeArray(int newSize) {
        int old = static_cast<int>(m_Array.size());
        if (newSize < 0) {
            int grown = static_cast<int>(std::lround(static_cast<float>(old) * m_GrowthFactor));
            // At least four slots are added, so small arrays grow too: 4 becomes 8 because 1.6
            // times gives only 6, while 10 becomes 16.
            newSize = std::max(old + 4, grown);
        }
        if (newSize > MaxSize) {
            throw engine::InvalidOperationException(
                "BinaryHeap: more than 2^30 slots asked for; a search is probably running in an endless "
                "loop");
        }
        m_Array.resize(static_cast<size_t>(newSize));
    }

    void ProcolateUp(int index) {
        if (!m_Array[static_cast<size_t>(index)]) return;
        // The element is lifted out and parents slide into the gap. In a min-heap, a 5 in slot 6
        // under an 8 in slot 3 moves the 8 down and lands in slot 3 if the root is smaller.
        E element = std::move(m_Array[static_cast<size_t>(index)]);
        int i = index;
        while (i > 1 && Better(element, m_Array[static_cast<size_t>(i / 2)])) {
            m_Array[static_cast<size_t>(i)] = std::move(m_Array[static_cast<size_t>(i / 2)]);
            m_Array[static_cast<size_t>(i)]->heapIndex(i);
            i /= 2;
        }
        // The slot is reported before the move, which may leave element empty.
        element->heapIndex(i);
        m_Array[static_cast<size_t>(i)] = std::move(element);
    }

    void ProcolateDown(int index) {
        if (!m_Array[static_cast<size_t>(index)]) return;
        E element = std::move(m_Array[static_cast<size_t>(index)]);
        int i = index;
        int c = 2 * i;
        while (c <= m_LastChildIndex) {
            // The right child is read only if it exists, and it must be strictly better to be
            // chosen over the left.
            if (c + 1 <= m_LastChildIndex &&
                Better(m_Array[static_cast<size_t>(c + 1)], m_Array[static_cast<size_t>(c)]))
                ++c;
            if (!Better(m_Array[static_cast<size_t>(c)], element)) break;
            m_Array[static_cast<size_t>(i)] = std::move(m_Array[static_cast<size_t>(c)]);
            m_Array[static_cast<size_t>(i)]->heapIndex(i);
            i = c;
            c = 2 * i;
        }
        element->heapIndex(i);
        m_Array[static_cast<size_t>(i)] = std::move(element);
    }

  private:
    bool Better(const E& a, const E& b) const {
        // Strict in both modes, so equal scores end a sift.
        return m_SortMode == eBinaryHeapSortMode::kMin ? a->sortScore() < b->sortScore()
                                                       : a->sortScore() > b->sortScore();
    }

    std::vector<E> m_Array;
    float m_GrowthFactor = 1.6f;
    // Slots 1 to this index hold the elements without gaps; it is also the element count.
    int m_LastChildIndex = 0;
    eBinaryHeapSortMode m_SortMode;
};

}  // namespace Velorn
