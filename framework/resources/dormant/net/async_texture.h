// AsyncTexture: shows a texture loaded by resource name on a raw-image element, hidden while it
// loads (m_AutoHide). A later path replaces the earlier one, whose late result is ignored. The
// component holds its resources through its own loader. The m_ fields are set by the object's
// builder before the object is activated.
#pragma once
#include <memory>
#include <string>

#include "engine/assets/sprite.h"
#include "engine/ui/image.h"
#include "framework/resources/loading/i_res.h"

namespace Velorn {

class ResLoader;

class AsyncTexture : public engine::Component {
  public:
    // The element on the same object when left empty.
    engine::Ref<engine::RawImage> m_RawImage;
    std::string m_TexturePath;
    bool m_AutoHide = true;

    const std::string& texturePath() const { return m_TexturePath; }
    // A different path starts loading it.
    void texturePath(const std::string& value);
    // Shows the sprite's texture (null clears and hides the element); the loader is left alone.
    void sprite(const std::shared_ptr<engine::Sprite>& value);
    void LoadTexture(const std::string& path);

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void OnResLoadFinish(bool result, IRes* res);

    std::shared_ptr<ResLoader> m_ResLoader;
};

}  // namespace Velorn
