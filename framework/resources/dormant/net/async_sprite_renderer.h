// AsyncSpriteRenderer: shows a sprite loaded by resource name on a sprite renderer, synchronously
// unless m_IsAsync is set. The component holds its resources through its own loader. The m_ fields
// are set by the object's builder before the object is activated.
#pragma once
#include <memory>
#include <string>

#include "engine/render/sprite_renderer.h"
#include "framework/resources/loading/i_res.h"

namespace Velorn {

class ResLoader;

class AsyncSpriteRenderer : public engine::Component {
  public:
    // The renderer on the same object when left empty.
    engine::Ref<engine::SpriteRenderer> m_SpriteRenderer;
    std::string m_SpriteName;
    bool m_IsAsync = false;

    void Load(const std::string& name);

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void OnResLoadFinish(bool result, IRes* res);

    std::shared_ptr<ResLoader> m_Loader;
};

}  // namespace Velorn
