// Where a client or a server component of the binary protocol would derive from; neither has
// members of its own.
#pragma once
#include "engine/core/component.h"

namespace Velorn {

class AbstractClient : public engine::Component {};
class AbstractServer : public engine::Component {};

}  // namespace Velorn
