/*
 * Each load clears the element, lets the former resources go, records the new path and queues it;
 * OnResLoadFinish fills the element and enables it again. m_TexturePath links the two halves, as a
 * result counts only if its name equals the path recorded last.
 */
#include "framework/resources/dormant/net/async_texture.h"

#include "engine/assets/texture.h"
#include "framework/core/singletons/singleton.h"
#include "framework/resources/loading/res_loader.h"

namespace Velorn {

void AsyncTexture::Awake() {
    if (!m_RawImage) m_RawImage = GetComponent<engine::RawImage>();
    LoadTexture(m_TexturePath);
}

void AsyncTexture::texturePath(const std::string& value) {
    // Setting the current path again does nothing, while a direct LoadTexture call reloads it.
    if (value != m_TexturePath) LoadTexture(value);
}

void AsyncTexture::sprite(const std::shared_ptr<engine::Sprite>& value) {
    engine::RawImage* image = m_RawImage.get();
    if (!image) return;
    image->texture = value ? value->texture() : nullptr;
    image->enabled(value != nullptr);
}

void AsyncTexture::LoadTexture(const std::string& path) {
    engine::RawImage* image = m_RawImage.get();
    if (!image) return;
    image->texture = nullptr;
    if (m_AutoHide) image->enabled(false);
    if (m_ResLoader) m_ResLoader->ReleaseAllRes();
    // Recorded before the load starts, because the result is compared with it: after A and then B
    // are requested, a late A is dropped. An empty path stops here with the texture cleared.
    m_TexturePath = path;
    if (path.empty()) return;
    if (!m_ResLoader) m_ResLoader = ResLoader::Allocate("AyncTexture");
    m_ResLoader->Add2Load(path, engine::Bind(this, &AsyncTexture::OnResLoadFinish), true);
    m_ResLoader->LoadAsync();
}

void AsyncTexture::OnResLoadFinish(bool result, IRes* res) {
    // A result for a path that has since been replaced is stale.
    if (!result || !res || res->name() != m_TexturePath || !res->asset()) return;
    engine::RawImage* image = m_RawImage.get();
    if (!image) return;
    image->texture = std::dynamic_pointer_cast<engine::Texture>(res->asset());
    image->enabled(true);
}

void AsyncTexture::OnDestroy() {
    // During application quit the loader is not handed back to the cache.
    if (MonoSingleton::isApplicationQuit() || !m_ResLoader) return;
    m_ResLoader->Recycle2Cache();
    m_ResLoader.reset();
}

}  // namespace Velorn
