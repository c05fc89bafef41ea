/*
 * Keeps a sprite list together with an optional name map that stays unset until AddSprite or Find
 * needs it. From then on AddSprite and ClearAllSprites change both, so lookups match the list.
 */
#include "framework/resources/sprites/sprites_data.h"

namespace Velorn {

void SpritesData::AddSprite(const SpritePtr& sprite) {
    if (!sprite) return;
    // The map is built from the stored sprites first, so that adding one keeps the others.
    if (!m_SpritesMap) BuildMap();
    if (m_SpritesMap->contains(sprite->name())) return;
    m_SpritesMap->emplace(sprite->name(), sprite);
    m_SpriteList.push_back(sprite);
}

void SpritesData::ClearAllSprites() {
    if (m_SpritesMap) m_SpritesMap->clear();
    m_SpriteList.clear();
}

void SpritesData::BuildMap() {
    m_SpritesMap.emplace();
    // Walking backwards lets try_emplace keep the later duplicate: for A1, B, A2, where both A's
    // share a name, A2 is entered first and A1 is ignored.
    for (size_t i = m_SpriteList.size(); i-- > 0;) {
        const SpritePtr& sprite = m_SpriteList[i];
        if (sprite) m_SpritesMap->try_emplace(sprite->name(), sprite);
    }
}

SpritesData::SpritePtr SpritesData::Find(const std::string& name) {
    if (name.empty() || m_SpriteList.empty()) return nullptr;
    if (!m_SpritesMap) BuildMap();
    auto it = m_SpritesMap->find(name);
    return it == m_SpritesMap->end() ? nullptr : it->second;
}

}  // namespace Velorn
