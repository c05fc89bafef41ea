// RenderTextureConfig: the description of a temporary render target, set with the component that
// holds it; Allocate takes one from the engine's pool, which the caller gives back when done.
#pragma once
#include <memory>

#include "engine/core/math.h"
#include "engine/render/render_texture.h"

namespace Velorn {

struct RenderTextureConfig {
    engine::Vector2Int m_Size;
    int m_Depth = 0;
    engine::RenderTextureFormat m_Format = engine::RenderTextureFormat::ARGBHalf;
    engine::FilterMode m_FilterMode = engine::FilterMode::Bilinear;
    engine::TextureWrapMode m_WrapMode = engine::TextureWrapMode::Repeat;
    bool m_ReadWrite = false;

    std::shared_ptr<engine::RenderTexture> Allocate() const {
        auto texture = engine::RenderTexture::GetTemporary(m_Size.x, m_Size.y, m_Depth, m_Format);
        texture->filterMode = m_FilterMode;
        texture->wrapMode = m_WrapMode;
        return texture;
    }
};

}  // namespace Velorn
