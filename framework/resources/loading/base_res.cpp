#include "framework/resources/loading/base_res.h"

#include "engine/assets/resources.h"

namespace Velorn {

void BaseRes::OnReleaseRes() {
    if (!m_Asset || m_Asset->IsDestroyed()) return;
    if (!dynamic_cast<engine::PrefabAsset*>(m_Asset.get())) engine::Resources::UnloadAsset(m_Asset.get());
    m_Asset.reset();
}

}  // namespace Velorn
