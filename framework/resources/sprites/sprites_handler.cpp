/*
 * Asks each atlas in turn from the back, so a later atlas overrides an earlier one for the same
 * name.
 */
#include "framework/resources/sprites/sprites_handler.h"

namespace Velorn {

std::shared_ptr<engine::Sprite> SpritesHandler::FindSprite(const std::string& name) const {
    for (size_t i = m_SpritesData.size(); i-- > 0;) {
        if (!m_SpritesData[i]) continue;
        if (auto sprite = m_SpritesData[i]->Find(name)) return sprite;
    }
    return nullptr;
}

}  // namespace Velorn
