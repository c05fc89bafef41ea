/*
 * Awake finds the renderer and hands the configured name to Load, which queues the resource on the
 * component's loader; OnResLoadFinish then puts the sprite on the renderer.
 */
#include "framework/resources/dormant/net/async_sprite_renderer.h"

#include "framework/resources/loading/res_loader.h"

namespace Velorn {

void AsyncSpriteRenderer::Awake() {
    if (!m_SpriteRenderer) m_SpriteRenderer = GetComponent<engine::SpriteRenderer>();
    if (m_SpriteRenderer) Load(m_SpriteName);
}

void AsyncSpriteRenderer::Load(const std::string& name) {
    if (!m_SpriteRenderer || name.empty()) return;
    // One loader is reused, giving up the previous sprite's resources before the next name is
    // queued.
    if (m_Loader)
        m_Loader->ReleaseAllRes();
    else
        m_Loader = ResLoader::Allocate("AsyncSpriteRenderer");
    m_SpriteName = name;
    m_Loader->Add2Load(name, engine::Bind(this, &AsyncSpriteRenderer::OnResLoadFinish), true);
    if (m_IsAsync)
        m_Loader->LoadAsync();
    else
        m_Loader->LoadSync();
}

void AsyncSpriteRenderer::OnResLoadFinish(bool result, IRes* res) {
    engine::SpriteRenderer* renderer = m_SpriteRenderer.get();
    // A failed load leaves the renderer's sprite as it was.
    if (!result || !renderer) return;
    renderer->sprite = std::dynamic_pointer_cast<engine::Sprite>(res->asset());
}

void AsyncSpriteRenderer::OnDestroy() {
    if (!m_Loader) return;
    m_Loader->Recycle2Cache();
    m_Loader.reset();
}

}  // namespace Velorn
