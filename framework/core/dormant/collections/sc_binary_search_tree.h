// SCBinarySearchTree: an unbalanced binary search tree of elements ordered by their float
// SortScore(); equal scores go right, so they come out of an in-order walk in insertion order. The
// tree owns its nodes. T is a pointer-like element type (a null element is refused).
#pragma once
#include <iostream>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/exceptions.h"
#include "framework/core/dormant/collections/sc_iterator.h"
#include "framework/core/dormant/collections/sc_stack.h"

namespace Velorn {

class IBinarySearchTreeElement {
  public:
    virtual ~IBinarySearchTreeElement() = default;
    virtual float SortScore() const = 0;
};

template <class T>
class SCBinarySearchTree : public Iteratable<T> {
  public:
    enum class eNodeType { kLeft = 0, kRight = 1, kRoot = 2 };

    class Node {
      public:
        Node(T data, Node* parent, eNodeType nodeType)
            : m_Parent(parent), m_NodeType(nodeType), m_Data(std::move(data)) {}
        // A tree made a chain by sorted input is let go node by node, not by a recursion as deep as
        // the chain; nodes an iterator still holds stay alive.
        ~Node() {
            std::vector<std::shared_ptr<Node>> pending;
            pending.push_back(std::move(LeftChild));
            pending.push_back(std::move(RightChild));
            while (!pending.empty()) {
                std::shared_ptr<Node> node = std::move(pending.back());
                pending.pop_back();
                if (node && node.use_count() == 1) {
                    pending.push_back(std::move(node->LeftChild));
                    pending.push_back(std::move(node->RightChild));
                }
            }
        }
        Node(const Node&) = delete;
        Node& operator=(const Node&) = delete;

        Node* Parent() const { return m_Parent; }
        eNodeType NodeType() const { return m_NodeType; }
        const T& Data() const { return m_Data; }
        float SortScore() const { return m_Data->SortScore(); }
        bool IsLeaf() const { return !LeftChild && !RightChild; }
        void SetParent(Node* parent, eNodeType nodeType) {
            m_Parent = parent;
            m_NodeType = nodeType;
        }

        std::shared_ptr<Node> LeftChild;
        std::shared_ptr<Node> RightChild;

      private:
        Node* m_Parent;
        eNodeType m_NodeType;
        T m_Data;
    };
    using NodePtr = std::shared_ptr<Node>;
    using DataVisitor = engine::Delegate<void(T)>;

    class BinarySearchTreeIterator : public Velorn::Iterator<T> {
      public:
        explicit BinarySearchTreeIterator(NodePtr head) : m_HeadNode(head), m_Current(std::move(head)) {}
        bool HasNext() override { return m_Current || !m_Stack.IsEmpty(); }
        // Past the end it answers the type's default.
        T Next() override {
            NodePtr node = NextInOrder(m_Current, m_Stack);
            return node ? node->Data() : T{};
        }

      private:
        NodePtr m_HeadNode;
        NodePtr m_Current;
        SCStack<NodePtr> m_Stack;
    };

    const NodePtr& HeadNode() const { return m_HeadNode; }

    void Insert(T data) {
        if (!data) throw engine::ArgumentNullException(kNullElementMessage);
        if (!m_HeadNode) {
            m_HeadNode = std::make_shared<Node>(std::move(data), nullptr, eNodeType::kRoot);
            return;
        }
        const float score = data->SortScore();
        Node* node = m_HeadNode.get();
        for (;;) {
            NodePtr& child = score < node->SortScore() ? node->LeftChild : node->RightChild;
            if (!child) {
                eNodeType type = &child == &node->LeftChild ? eNodeType::kLeft : eNodeType::kRight;
                child = std::make_shared<Node>(std::move(data), node, type);
                return;
            }
            node = child.get();
        }
    }

    // All elements or none: a null among them is refused before the first is added.
    void Insert(const std::vector<T>& dataArray) {
        for (const T& data : dataArray) {
            if (!data) throw engine::ArgumentNullException(kNullElementMessage);
        }
        for (const T& data : dataArray)
            Insert(data);
    }

    NodePtr Find(const NodePtr& head, const T& data) const {
        if (!data) return nullptr;
        const float score = data->SortScore();
        NodePtr node = head;
        while (node && !(node->Data() == data))
            node = score < node->SortScore() ? node->LeftChild : node->RightChild;
        return node;
    }

    void Remove(const T& data) {
        if (!data) return;
        NodePtr node = Find(m_HeadNode, data);
        if (!node) {
            std::cout << "Not Find DeleteNode" << std::endl;
            return;
        }
        NodePtr replacement = node->RightChild ? node->RightChild : node->LeftChild;
        if (node->RightChild && node->LeftChild) {
            NodePtr leftmost = GetMinNode(node->RightChild);
            leftmost->LeftChild = node->LeftChild;
            leftmost->LeftChild->SetParent(leftmost.get(), eNodeType::kLeft);
        }
        if (replacement) replacement->SetParent(node->Parent(), node->NodeType());
        // The removed node keeps its links, so an iterator standing on it walks on into the tree.
        PlaceOf(*node) = std::move(replacement);
    }

    void Accept(const DataVisitor& visitor) {
        NodePtr current = m_HeadNode;
        SCStack<NodePtr> stack;
        while (NodePtr node = NextInOrder(current, stack))
            visitor(node->Data());
    }

    std::unique_ptr<Velorn::Iterator<T>> Iterator() override {
        return std::make_unique<BinarySearchTreeIterator>(m_HeadNode);
    }

    NodePtr GetMinNode(NodePtr head) const {
        while (head && head->LeftChild)
            head = head->LeftChild;
        return head;
    }

  private:
    static constexpr const char* kNullElementMessage = "BinarySearchTree Not Support Insert Null Object";

    // One step of the in-order walk shared by Accept and the iterator: descend left from `current`
    // pushing every node, pop the next node and continue with its right subtree.
    static NodePtr NextInOrder(NodePtr& current, SCStack<NodePtr>& stack) {
        while (current) {
            stack.Push(current);
            current = current->LeftChild;
        }
        NodePtr node = stack.Pop();
        if (node) current = node->RightChild;
        return node;
    }

    // The link that holds `node`: the root or one of its parent's children.
    NodePtr& PlaceOf(const Node& node) {
        switch (node.NodeType()) {
            case eNodeType::kLeft:
                return node.Parent()->LeftChild;
            case eNodeType::kRight:
                return node.Parent()->RightChild;
            case eNodeType::kRoot:
                break;
        }
        return m_HeadNode;
    }

    NodePtr m_HeadNode;
};

}  // namespace Velorn
