// BasicHandler: the base of objects made by class name (GameExtensions::CreateHandler).
#pragma once

namespace Halvane::Game {

class BasicHandler {
  public:
    virtual ~BasicHandler() = default;
};

}  // namespace Halvane::Game
