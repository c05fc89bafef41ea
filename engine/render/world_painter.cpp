/*
 * Paints sprites through each camera and directs the mesh and shape painters around them. Paint
 * sorts the cameras into those with a target texture and those without, and gathers the scene's
 * renderers once for all of them. PaintCamera then runs the same three steps for each camera:
 * meshes, textured sprites, remaining shapes. There is no depth test among the sprites here, so
 * whatever is painted later covers what came before.
 */
#include "engine/render/world_painter.h"

#include <algorithm>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/matrix4x4.h"
#include "engine/core/transform.h"
#include "engine/io/application.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_painter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/quad_painter.h"
#include "engine/render/shader.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture_sampler.h"
#include "engine/render/world_shape_painter.h"
#include "engine/ui/ui_camera.h"

namespace engine {

namespace {

// Pairs a sprite with its depth from the camera, so the sort needn't project it again for each
// comparison.
struct WorldItem {
    const SpriteRenderer* renderer;
    float distance;
};

// `screenHeight`: the height in pixels of what the camera draws into (the screen or its target).
void PaintSprite(RgbaImage& picture, float scale, float screenHeight, const Camera& camera,
                 const SpriteRenderer& r) {
    const Sprite& sprite = *r.sprite;
    // The lower limit keeps the divisions by ppu below from dividing by zero.
    const float ppu = std::max(1e-3f, sprite.pixelsPerUnit());
    const Rect sr = sprite.rect();
    // The sprite's rectangle in its object's space, in world units, around its pivot.
    const Rect area(-sprite.pivot().x * sr.width / ppu, -sprite.pivot().y * sr.height / ppu, sr.width / ppu,
                    sr.height / ppu);
    const Transform* t = r.transform();
    bool behind = false;
    auto toPicture = [&](Vector2 local) {
        Vector3 s = camera.WorldToScreenPoint(t->TransformPoint({local.x, local.y, 0}));
        // One point at or before the near plane is enough to drop the whole sprite, since its
        // projection can't be used to build the map.
        if (s.z <= camera.nearClipPlane) behind = true;
        // Screen y runs up and picture rows run down. With screenHeight 1080 and scale 0.5, a
        // point at y = 1000 lands on row 40.
        return Vector2{s.x * scale, (screenHeight - s.y) * scale};
    };
    // The origin and one unit along each axis fix the affine map. It is exact for an orthographic
    // view; under perspective the sprite's far side isn't drawn smaller.
    const Vector2 o = toPicture({0, 0}), x = toPicture({1, 0}), y = toPicture({0, 1});
    if (behind) return;
    const Affine2 map{x.x - o.x, x.y - o.y, y.x - o.x, y.y - o.y, o.x, o.y};
    const Texture* texture = sprite.texture().get();
    const float texHeight = texture ? static_cast<float>(texture->height()) : sr.height;
    // The sprite's rectangle counts y from the bottom and the sampler from the top. In a texture
    // 100 high, a rectangle from y = 10 to 30 becomes rows 70 to 90.
    TextureSampler sampler(texture, Rect(sr.x, texHeight - sr.yMax(), sr.width, sr.height));
    Color tint = r.color;
    const Material* material = r.material.get();
    if (material) tint = tint * material->color();
    const Shader::PixelProgram* program = material ? material->pixelProgram() : nullptr;
    const Matrix4x4 toWorld = t->localToWorldMatrix();
    // The callback gets p in the sprite's local units; it is turned into texture pixels for the
    // colour, and into viewport and world places for a pixel program.
    QuadPainter::Paint(picture, map, area, {0, 0, picture.width(), picture.height()}, [&](Vector2 p) {
        const float px = sr.x + (p.x - area.xMin()) * ppu;
        const float py = sr.y + (p.y - area.yMin()) * ppu;
        const Color painted = sampler.At(px, texHeight - py) * tint;
        if (!program) return painted;
        const PixelPlace at{PictureToViewport(picture, map.Map(p)), toWorld.MultiplyPoint3x4({p.x, p.y, 0})};
        return (*program)(*material, at, painted);
    });
}

// What `camera` shows of the scene's meshes and `sprites`: the meshes, then the textured sprites
// sorted by sorting order and then farthest first, then the rest.
void PaintCamera(RgbaImage& picture, float scale, float screenHeight, const Camera& camera,
                 const std::vector<MeshRenderer*>& meshes, const std::vector<SpriteRenderer*>& sprites) {
    MeshPainter::Paint(WorldView{picture, camera, scale, screenHeight}, meshes);
    std::vector<WorldItem> items;
    for (const SpriteRenderer* r : sprites) {
        if (!r->isVisible() || !r->sprite || !camera.DrawsLayer(r->gameObject()->layer)) continue;
        // Depth is taken at the object's position alone, so a large or tilted sprite sorts as a
        // single point.
        items.push_back({r, camera.WorldToViewportPoint(r->transform()->position()).z});
    }
    // Sorting order outranks distance: a far sprite of order 1 still covers a near one of order 0.
    // Full ties keep the order of the scene walk.
    std::stable_sort(items.begin(), items.end(), [](const WorldItem& a, const WorldItem& b) {
        if (a.renderer->sortingOrder != b.renderer->sortingOrder)
            return a.renderer->sortingOrder < b.renderer->sortingOrder;
        return a.distance > b.distance;
    });
    for (const WorldItem& item : items)
        PaintSprite(picture, scale, screenHeight, camera, *item.renderer);
    // Gets the whole list, because it skips the sprites painted above by itself.
    WorldShapePainter::Paint(picture, scale, screenHeight, camera, sprites);
}

}  // namespace

void WorldPainter::Paint(RgbaImage& picture, float scale) {
    std::vector<Camera*> cameras;
    std::vector<Camera*> targets;
    for (Camera* c : Camera::allCameras()) {
        if (dynamic_cast<UICamera*>(c)) continue;
        (c->targetTexture ? targets : cameras).push_back(c);
    }
    if (cameras.empty() && targets.empty()) return;
    // The lowest depth paints first, so a camera of higher depth covers it; equal depths keep the
    // order of allCameras.
    auto byDepth = [](Camera* a, Camera* b) { return a->depth < b->depth; };
    std::stable_sort(cameras.begin(), cameras.end(), byDepth);
    std::stable_sort(targets.begin(), targets.end(), byDepth);
    // One walk of the scene for every camera and target.
    const std::vector<MeshRenderer*> meshes = GameObject::FindObjectsOfType<MeshRenderer>();
    const std::vector<SpriteRenderer*> sprites = GameObject::FindObjectsOfType<SpriteRenderer>();
    // Targets first: an image that shows one in this same picture shows what its camera sees now.
    for (Camera* camera : targets) {
        RenderTexture& target = *camera->targetTexture;
        // Starts fully transparent, so places the camera paints nothing on stay clear in the
        // target. It has the target's own size because StorePicture ignores any other.
        RgbaImage drawn(target.width(), target.height(), {0, 0, 0, 0});
        PaintCamera(drawn, 1.0f, static_cast<float>(target.height()), *camera, meshes, sprites);
        target.StorePicture(drawn);
    }
    // These cameras share one picture, which is not cleared between them.
    for (Camera* camera : cameras)
        PaintCamera(picture, scale, static_cast<float>(Screen::height()), *camera, meshes, sprites);
}

// Uses the picture's height as the screen height at scale 1, so the picture must be as high as
// what the camera draws into. The camera's target texture is neither read nor changed.
void WorldPainter::PaintView(RgbaImage& picture, const Camera& camera) {
    if (dynamic_cast<const UICamera*>(&camera)) return;
    PaintCamera(picture, 1.0f, static_cast<float>(picture.height()), camera,
                GameObject::FindObjectsOfType<MeshRenderer>(), GameObject::FindObjectsOfType<SpriteRenderer>());
}

}  // namespace engine
