// IUINodeFinder: how a guide command or trigger finds the UI node it aims at, when it starts and
// whenever it polls.
#pragma once

namespace engine {
class RectTransform;
}

namespace Velorn {

class IUINodeFinder {
  public:
    virtual ~IUINodeFinder() = default;
    // The node, or null while it cannot be found (or is not to be aimed at).
    virtual engine::RectTransform* FindNode(bool search) = 0;
};

}  // namespace Velorn
