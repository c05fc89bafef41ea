// IGameObjectPoolStrategy: how a pool of scene objects shows and hides its root and the copies it
// holds as they enter and leave the pool.
#pragma once

namespace engine {
class GameObject;
}

namespace Velorn {

class IGameObjectPoolStrategy {
  public:
    virtual ~IGameObjectPoolStrategy() = default;
    // Once, with the pool's new root object.
    virtual void ProcessContainer(engine::GameObject* container) = 0;
    // With every object the pool hands out.
    virtual void OnAllocate(engine::GameObject* result) = 0;
    // With every object the pool takes back into its cache.
    virtual void OnRecycle(engine::GameObject* result) = 0;
};

}  // namespace Velorn
