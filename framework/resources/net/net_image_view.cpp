/*
 * Requests a picture through ResMgr and swaps it onto the element when the load ends. Awake,
 * OnValidate and the address setter lead to RequestUpdateImage, and OnResLoadFinish completes the
 * swap. The current and the kept previous resource each pair one AddRef with one listener, and
 * Release undoes both.
 */
#include "framework/resources/net/net_image_view.h"

#include "engine/assets/texture.h"
#include "framework/resources/loading/res_mgr.h"

namespace Velorn {

void NetImageView::Awake() {
    if (!m_Image) m_Image = GetComponent<engine::RawImage>();
    RequestUpdateImage();
}

void NetImageView::OnValidate() {
    if (!m_Refresh) return;
    m_Refresh = false;
    RequestUpdateImage();
}

void NetImageView::imageUrl(const std::string& value) {
    if (value == m_Url) return;
    m_Url = value;
    RequestUpdateImage();
}

void NetImageView::Release(IResPtr& res) {
    if (!res) return;
    // The field is emptied first, so a call back into the view during the two calls below finds
    // nothing to release twice.
    IResPtr held = std::move(res);
    held->UnRegisteResListener(Listener());
    held->SubRef();
}

void NetImageView::RequestUpdateImage() {
    Release(m_PreRes);
    if (m_Res) {
        if (!m_HideWhenLoading) {
            m_PreRes = std::move(m_Res);
        } else {
            Release(m_Res);
        }
    }
    engine::RawImage* image = m_Image.get();
    if (image && !m_PreRes) image->enabled(false);
    if (m_Url.empty()) return;
    ResMgr* mgr = ResMgr::TryS();
    IResPtr res = mgr ? mgr->GetRes(m_PrefixKey + m_Url, true) : nullptr;
    if (!res) return;
    m_Res = res;
    // Reference and listener are in place before the load starts, so even an immediate finish is
    // reported.
    res->AddRef();
    res->RegisteResListener(Listener());
    res->LoadAsync();
}

void NetImageView::OnResLoadFinish(bool result, IRes* res) {
    Release(m_PreRes);
    engine::RawImage* image = m_Image.get();
    if (!image || !result) return;
    image->enabled(true);
    image->texture = std::dynamic_pointer_cast<engine::Texture>(res->asset());
    if (m_ShowCallback) m_ShowCallback();
}

void NetImageView::OnDestroy() {
    Release(m_Res);
    Release(m_PreRes);
}

}  // namespace Velorn
