// NetImageView: shows a picture fetched from a URL on a raw-image element. Each new address
// replaces the request before it; while the new picture loads the element is hidden, or (with
// m_HideWhenLoading off) keeps showing the previous picture until the new load ends. The view holds
// one reference on the current resource and one on the previous while it is still shown.
// A scene component; the m_ fields are set by the object's builder before the object is activated.
#pragma once
#include <string>

#include "engine/ui/image.h"
#include "framework/core/events/run.h"
#include "framework/resources/loading/i_res.h"

namespace Velorn {

class NetImageView : public engine::Component {
  public:
    // The element on the same object when left empty.
    engine::Ref<engine::RawImage> m_Image;
    std::string m_PrefixKey = "NetImage:";
    std::string m_Url;
    // The editor's switch to request the picture again (see OnValidate).
    bool m_Refresh = false;
    bool m_HideWhenLoading = true;

    engine::RawImage* RawImage() const { return m_Image.get(); }
    const std::string& prefixKey() const { return m_PrefixKey; }
    // Used by the next request.
    void prefixKey(const std::string& value) { m_PrefixKey = value; }
    const std::string& imageUrl() const { return m_Url; }
    // A different address is stored and requested; the same one does nothing.
    void imageUrl(const std::string& value);
    // Called each time a picture has been shown; replaces the one before.
    void RegisterShowCallback(const Run<>& callback) { m_ShowCallback = callback; }
    void RequestUpdateImage();
    // The editor's change of values: with m_Refresh set, clears it and requests again.
    void OnValidate();

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void OnResLoadFinish(bool result, IRes* res);
    // Drops the view's listener and reference and forgets the resource.
    void Release(IResPtr& res);
    ResListener Listener() { return engine::Bind(this, &NetImageView::OnResLoadFinish); }

    IResPtr m_Res;
    IResPtr m_PreRes;
    Run<> m_ShowCallback;
};

}  // namespace Velorn
