/*
 * Shows one configuration entry in whichever widgets are assigned and opens its download page on a
 * click. Both SetIdentifyer forms end in the same place, which stores the entry before UpdateUI
 * reads it.
 */
#include "framework/ui/panels/cross_extension_view.h"

#include <string_view>

#include "framework/core/log/log.h"
#include "framework/resources/net/net_image_view.h"
#include "framework/tables/remote_config_mgr.h"

namespace Velorn {

namespace {
// The browser is handed only addresses that cannot be read or changed on their way; the address
// comes with the downloaded configuration.
bool IsHttpsAddress(std::string_view url) {
    constexpr std::string_view scheme = "https://";
    if (url.size() <= scheme.size()) return false;
    for (size_t i = 0; i < scheme.size(); ++i) {
        char c = url[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != scheme[i]) return false;
    }
    return true;
}
}  // namespace

void CrossExtensionView::Awake() {
    if (engine::Button* button = m_DownloadButton.get())
        button->onClick += engine::Bind(this, &CrossExtensionView::OnClickDownloadButton);
    if (m_AutoShow) SetIdentifyer(TDAppConfigTable::GetRandomExtensionConfig());
}

void CrossExtensionView::SetIdentifyer(const std::shared_ptr<TDAppConfigTable::ConfigHandler>& data) {
    // Null keeps the entry already shown. The comparison is by pointer, so another object with
    // equal content is drawn again.
    if (!data || data == m_ConfigHandler) return;
    m_ConfigHandler = data;
    UpdateUI();
}

void CrossExtensionView::SetIdentifyer(const std::string& identifyer) {
    SetIdentifyer(TDAppConfigTable::GetConfigHandler(identifyer));
}

// Needs m_ConfigHandler to be set, which SetIdentifyer ensures before calling.
void CrossExtensionView::UpdateUI() {
    const TDAppConfigTable::ConfigHandler& entry = *m_ConfigHandler;
    if (NetImageView* icon = m_IconImage.get()) icon->imageUrl(entry.icon());
    if (NetImageView* preview = m_PreviewImage.get()) preview->imageUrl(entry.preview_image());
    if (engine::Text* desc = m_DescLabel.get()) desc->text = entry.desc();
    if (engine::Text* label = m_NameLabel.get()) label->text = entry.name();
}

void CrossExtensionView::OnClickDownloadButton() {
    if (!m_ConfigHandler) return;
    std::string url = m_ConfigHandler->download_url();
    // An empty address skips the scheme check and is left to OpenAppDownloadUrl.
    if (!url.empty() && !IsHttpsAddress(url)) {
        Log::e("Refused to open a download page that is not an https address: {0}", url);
        return;
    }
    RemoteConfigMgr::S()->OpenAppDownloadUrl(m_ConfigHandler);
}

}  // namespace Velorn
