// Console test units of the binary heap, the search tree and the linked list, run by hand; each
// writes what it did and what it found. TestEnter is their entry point.
#pragma once
#include <memory>

#include "framework/core/dormant/collections/base_test_unit.h"
#include "framework/core/dormant/collections/sc_binary_search_tree.h"

namespace Velorn {

class BinaryHeapTest : public BaseTestUnit {
  public:
    class IntWrap {
      public:
        explicit IntWrap(int value) : m_SortValue(value) {}
        float sortScore() const { return static_cast<float>(m_SortValue); }
        void heapIndex(int index) { m_HeapIndex = index; }
        int heapIndex() const { return m_HeapIndex; }
        int m_SortValue;
        int m_HeapIndex = 0;
    };
    void StartTest() override;
};

class BinarySearchTreeTest : public BaseTestUnit {
  public:
    class IntWrap : public IBinarySearchTreeElement {
      public:
        explicit IntWrap(int score) : m_Score(score) {}
        float SortScore() const override { return static_cast<float>(m_Score); }
        int m_Score;
    };
    void StartTest() override;
};

class LinkedListTest : public BaseTestUnit {
  public:
    void StartTest() override { IntTest(); }
    void IntTest();
    void StringTest();
};

class TestEnter {
  public:
    // Runs the search-tree test.
    static int Main();
};

}  // namespace Velorn
