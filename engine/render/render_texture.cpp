/*
 * Lends out temporary render targets from two lists, free and used, and holds the active target.
 * GetTemporary moves a target from free to used or makes a new one there, and ReleaseTemporary
 * moves it back. The lists own shared pointers, so a released target stays alive for reuse until
 * the reset hook empties the pool.
 */
#include "engine/render/render_texture.h"

#include <algorithm>
#include <vector>

#include "engine/core/reset_hooks.h"

namespace engine {
namespace {

struct Pool {
    std::vector<std::shared_ptr<RenderTexture>> free;
    std::vector<std::shared_ptr<RenderTexture>> used;
};

Pool& ThePool() {
    // Built once and never deleted, so the pointer the hook keeps stays valid; the hook empties
    // the pool in place.
    static Pool* pool = [] {
        auto* p = new Pool();
        ResetHooks::AddPersistent([p] { *p = Pool(); });
        return p;
    }();
    return *pool;
}

std::shared_ptr<RenderTexture>& Active() {
    static auto* active = [] {
        auto* a = new std::shared_ptr<RenderTexture>();
        ResetHooks::AddPersistent([a] { a->reset(); });
        return a;
    }();
    return *active;
}

}  // namespace

std::shared_ptr<RenderTexture> RenderTexture::active() {
    return Active();
}

void RenderTexture::active(std::shared_ptr<RenderTexture> texture) {
    Active() = std::move(texture);
}

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depth,
                                                           RenderTextureFormat format) {
    Pool& pool = ThePool();
    // All four values must match. A reused target keeps the filtering, wrapping and pixels it was
    // left with.
    auto it = std::find_if(pool.free.begin(), pool.free.end(), [&](const std::shared_ptr<RenderTexture>& t) {
        return t->width() == width && t->height() == height && t->depth() == depth && t->format() == format;
    });
    std::shared_ptr<RenderTexture> texture;
    if (it != pool.free.end()) {
        texture = *it;
        pool.free.erase(it);
    } else {
        texture = std::make_shared<RenderTexture>(width, height, depth, format);
        texture->name("TempBuffer");
    }
    pool.used.push_back(texture);
    return texture;
}

void RenderTexture::ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture) {
    Pool& pool = ThePool();
    auto it = std::find(pool.used.begin(), pool.used.end(), texture);
    // A target not in use, such as one given back twice, is ignored, so it can't stand in the free
    // list twice.
    if (it == pool.used.end()) return;
    pool.used.erase(it);
    pool.free.push_back(texture);
}

int RenderTexture::temporaryInUse() {
    return static_cast<int>(ThePool().used.size());
}

void RenderTexture::StorePicture(const RgbaImage& picture) {
    if (picture.width() != width() || picture.height() != height()) return;
    mutablePixels() = picture.pixels();
}

}  // namespace engine
