// The sprite lookup of CustomExtensions, which reaches into the resource loaders.
#include "engine/core/resettable.h"
#include "framework/core/extensions/custom_extensions.h"
#include "framework/resources/loading/res_loader.h"
#include "framework/resources/sprites/sprites_data.h"
#include "framework/resources/sprites/sprites_handler.h"

namespace Velorn {
namespace {

struct SpriteHandlerTag {};

}  // namespace

std::shared_ptr<engine::Sprite> CustomExtensions::FindSprite(ResLoader* loader, const std::string& assetName,
                                                             const std::string& spriteName) {
    if (!loader) return nullptr;
    if (auto sprite = loader->LoadSync<engine::Sprite>(spriteName)) return sprite;
    auto atlas = loader->LoadSync<SpritesData>(assetName);
    if (!atlas) return nullptr;
    // One handler shared by every lookup, re-pointed at the atlas just loaded.
    SpritesHandler& handler = engine::Resettable<SpriteHandlerTag, SpritesHandler>();
    handler.SetData({atlas});
    return handler.FindSprite(spriteName);
}

}  // namespace Velorn
