/*
 * Loads an asset by name and turns it into a sprite, either through one shared loader or through a
 * fresh loader for each image. Both public methods go through SpriteOf and differ in which loader
 * they hand it.
 */
#include "game/shell/loaders/sprite_loader.h"

#include "engine/core/debug_log.h"
#include "engine/ui/image.h"
#include "framework/resources/loading/res_loader.h"

namespace Halvane::Game {

std::shared_ptr<engine::Sprite> SpriteLoader::SpriteOf(Velorn::ResLoader& loader, const std::string& name) {
    engine::AssetPtr asset = loader.LoadSync(name);
    // A 256 by 128 texture gives the rect (0, 0, 256, 128). Anything else falls through to the
    // sprite cast, which yields null for other types.
    if (auto texture = std::dynamic_pointer_cast<engine::Texture>(asset)) {
        engine::Rect rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
        return std::make_shared<engine::Sprite>(texture->name(), texture, rect, engine::Vector2(0.5f, 0.5f));
    }
    return std::dynamic_pointer_cast<engine::Sprite>(asset);
}

std::shared_ptr<engine::Sprite> SpriteLoader::GetSpriteByName(const std::string& name) {
    // Allocated on the first request, then reused.
    if (!m_UILoader) {
        m_UILoader = Velorn::ResLoader::Allocate("UI_UpgradePreviewLoader");
        engine::Debug::Log("loaded init upgrade panel");
    }
    return SpriteOf(*m_UILoader, name);
}

void SpriteLoader::ResetImageSprite(const std::string& name, engine::Image* image) {
    auto loader = Velorn::ResLoader::Allocate("SpriteLoader");
    m_ImageLoaders.push_back(loader);
    std::shared_ptr<engine::Sprite> sprite = SpriteOf(*loader, name);
    // A failed load clears the image's sprite; a null image is skipped after loading.
    if (image) image->sprite = sprite;
}

}  // namespace Halvane::Game
