// The visitor and iterator interfaces of the framework's own containers (linked list, stack,
// search tree). An iterator is handed out fresh by Iterator() and lives as long as its caller
// keeps it; it keeps the nodes it stands on alive, so a container changed during a walk never
// leaves it on freed memory.
#pragma once
#include <memory>

#include "engine/core/delegate.h"

namespace Velorn {

template <class T>
class Iterator {
  public:
    virtual ~Iterator() = default;
    virtual bool HasNext() = 0;
    // The next element; the iterator advances.
    virtual T Next() = 0;
};

template <class T>
class Iteratable {
  public:
    virtual ~Iteratable() = default;
    // A fresh iterator positioned before the first element.
    virtual std::unique_ptr<Velorn::Iterator<T>> Iterator() = 0;
};

template <class T>
class IListVisitor {
  public:
    virtual ~IListVisitor() = default;
    virtual void Visit(T data) = 0;
};

template <class T>
using ListVisitorDelegate = engine::Delegate<void(T)>;

template <class T>
class ISCList {
  public:
    virtual ~ISCList() = default;
    virtual void Accept(IListVisitor<T>& visitor) = 0;
    virtual void Accept(const ListVisitorDelegate<T>& visitor) = 0;
};

}  // namespace Velorn
