// Run: the framework's callback types with zero, one and two (or more) arguments and no result.
// Run<> is a plain callback, Run<int> takes an int; they are delegates, so equal callbacks (same
// object and member, same function) compare equal.
#pragma once
#include "engine/core/delegate.h"
#include "engine/core/object_array.h"

namespace Velorn {

template <class... A>
using Run = engine::Delegate<void(A...)>;

using engine::Bind;
using engine::ObjectArray;

}  // namespace Velorn
