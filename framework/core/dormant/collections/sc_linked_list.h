// SCLinkedList: a singly linked list without tail pointer or count; it owns its nodes. Elements are
// compared with their own ==. Operations on an empty list answer false, -1 or the type's default.
#pragma once
#include <memory>
#include <utility>

#include "framework/core/dormant/collections/sc_iterator.h"

namespace Velorn {

template <class T>
class ListNode {
  public:
    ListNode() = default;
    explicit ListNode(T data) : m_Data(std::move(data)) {}
    // A long chain is let go one node at a time, not by a recursion as deep as the chain; a node
    // that an iterator still holds stays alive with the rest of its chain.
    ~ListNode() {
        std::shared_ptr<ListNode> next = std::move(m_Next);
        while (next && next.use_count() == 1)
            next = std::move(next->m_Next);
    }
    ListNode(const ListNode&) = delete;
    ListNode& operator=(const ListNode&) = delete;

    const T& Data() const { return m_Data; }
    void Data(T value) { m_Data = std::move(value); }
    const std::shared_ptr<ListNode>& Next() const { return m_Next; }
    void Next(std::shared_ptr<ListNode> next) { m_Next = std::move(next); }

  private:
    T m_Data{};
    std::shared_ptr<ListNode> m_Next;
};

template <class T>
class SCLinkedList : public ISCList<T>, public Iteratable<T> {
  public:
    using Node = ListNode<T>;
    using NodePtr = std::shared_ptr<Node>;

    class LinkedListIterator : public Velorn::Iterator<T> {
      public:
        // m_CurrentNode starts as an extra node in front of the head, so that the first Next
        // answers the head's element.
        explicit LinkedListIterator(NodePtr head)
            : m_HeadNode(std::move(head)), m_CurrentNode(std::make_shared<Node>()) {
            m_CurrentNode->Next(m_HeadNode);
        }
        bool HasNext() override { return m_CurrentNode->Next() != nullptr; }
        // Past the end it answers the type's default and stays where it is.
        T Next() override {
            if (!HasNext()) return T{};
            m_CurrentNode = m_CurrentNode->Next();
            return m_CurrentNode->Data();
        }

      private:
        NodePtr m_HeadNode;
        NodePtr m_CurrentNode;
    };

    const NodePtr& HeadNode() const { return m_HeadNode; }

    NodePtr TailNode() const {
        NodePtr node = m_HeadNode;
        while (node && node->Next())
            node = node->Next();
        return node;
    }

    void InsertHead(T data) {
        auto node = std::make_shared<Node>(std::move(data));
        node->Next(std::move(m_HeadNode));
        m_HeadNode = std::move(node);
    }

    void InsertTail(T data) {
        auto node = std::make_shared<Node>(std::move(data));
        if (!m_HeadNode) {
            m_HeadNode = std::move(node);
            return;
        }
        TailNode()->Next(std::move(node));
    }

    void RemoveHead() {
        if (m_HeadNode) m_HeadNode = m_HeadNode->Next();
    }

    // An index of 0 or less removes the first element.
    bool RemoveAt(int index) {
        if (!m_HeadNode) return false;
        if (index <= 0) {
            RemoveHead();
            return true;
        }
        Node* previous = m_HeadNode.get();
        for (int i = 1; i < index; ++i) {
            previous = previous->Next().get();
            if (!previous) return false;
        }
        if (!previous->Next()) return false;
        previous->Next(previous->Next()->Next());
        return true;
    }

    bool Remove(const T& data) {
        if (!m_HeadNode) return false;
        if (m_HeadNode->Data() == data) {
            RemoveHead();
            return true;
        }
        for (Node* previous = m_HeadNode.get(); previous->Next(); previous = previous->Next().get()) {
            if (previous->Next()->Data() == data) {
                previous->Next(previous->Next()->Next());
                return true;
            }
        }
        return false;
    }

    int Query(const T& data) const {
        int index = 0;
        for (Node* node = m_HeadNode.get(); node; node = node->Next().get(), ++index) {
            if (node->Data() == data) return index;
        }
        return -1;
    }

    T HeadData() const { return m_HeadNode ? m_HeadNode->Data() : T{}; }
    T TailData() const {
        NodePtr tail = TailNode();
        return tail ? tail->Data() : T{};
    }
    bool IsEmpty() const { return !m_HeadNode; }

    void Accept(IListVisitor<T>& visitor) override {
        LinkedListIterator it(m_HeadNode);
        while (it.HasNext())
            visitor.Visit(it.Next());
    }
    void Accept(const ListVisitorDelegate<T>& visitor) override {
        LinkedListIterator it(m_HeadNode);
        while (it.HasNext())
            visitor(it.Next());
    }

    std::unique_ptr<Velorn::Iterator<T>> Iterator() override {
        return std::make_unique<LinkedListIterator>(m_HeadNode);
    }

  private:
    NodePtr m_HeadNode;
};

}  // namespace Velorn
