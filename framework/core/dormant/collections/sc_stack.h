// SCStack: a stack on an SCLinkedList whose head is the top; the list is made on the first Push
// and kept. Pop and Top on an empty stack answer the type's default.
#pragma once
#include <memory>
#include <utility>

#include "framework/core/dormant/collections/sc_linked_list.h"

namespace Velorn {

template <class T>
class SCStack {
  public:
    void Push(T data) {
        if (!m_List) m_List = std::make_unique<SCLinkedList<T>>();
        m_List->InsertHead(std::move(data));
    }
    T Pop() {
        if (IsEmpty()) return T{};
        T top = m_List->HeadData();
        m_List->RemoveHead();
        return top;
    }
    T Top() const { return IsEmpty() ? T{} : m_List->HeadData(); }
    bool IsEmpty() const { return !m_List || m_List->IsEmpty(); }

  private:
    std::unique_ptr<SCLinkedList<T>> m_List;
};

}  // namespace Velorn
