// SpriteLoader: sprites by resource name, a plain texture becoming a whole-texture sprite with its
// pivot at the centre. Its loader is kept for the process, so what it loaded stays referenced.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/sprite.h"
#include "framework/core/singletons/singleton.h"

namespace engine {
class Image;
}
namespace Velorn {
class ResLoader;
}

namespace Halvane::Game {

class SpriteLoader : public Velorn::TSingleton<SpriteLoader> {
  public:
    // nullptr when the name loads nothing or neither a texture nor a sprite.
    std::shared_ptr<engine::Sprite> GetSpriteByName(const std::string& name);
    // The same through a loader of its own for each call; the result (possibly none) goes on the image.
    void ResetImageSprite(const std::string& name, engine::Image* image);

  private:
    static std::shared_ptr<engine::Sprite> SpriteOf(Velorn::ResLoader& loader, const std::string& name);
    std::shared_ptr<Velorn::ResLoader> m_UILoader;
    std::vector<std::shared_ptr<Velorn::ResLoader>> m_ImageLoaders;
};

}  // namespace Halvane::Game
