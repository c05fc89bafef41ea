// Remapping attachments onto sprites and repacking skins into one atlas.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/anim/skeleton_data.h"
#include "engine/core/debug_log.h"

namespace engine {
namespace {

// A copy of the texture with its colours multiplied by their alpha; the texture itself when it
// holds no pixels.
std::shared_ptr<Texture> Premultiplied(const std::shared_ptr<Texture>& texture) {
    if (!texture || texture->pixels().empty()) return texture;
    std::vector<uint8_t> rgba = texture->pixels();
    for (size_t i = 0; i + 3 < rgba.size(); i += 4) {
        // Adding 127 rounds to the nearest: 201 at alpha 128 gives (25728 + 127) / 255 = 101,
        // where plain division gives 100. Alpha itself is kept.
        for (size_t c = 0; c < 3; ++c)
            rgba[i + c] = static_cast<uint8_t>((rgba[i + c] * rgba[i + 3] + 127) / 255);
    }
    return std::make_shared<Texture>(texture->name(), texture->width(), texture->height(), std::move(rgba));
}

struct Placement {
    int x = 0, y = 0, width = 0, height = 0;  // in atlas pixels, rows from the bottom
};

// Shelves from the bottom left; false when the pictures do not fit at that scale.
bool Pack(const std::vector<std::shared_ptr<Sprite>>& sprites, float scale, const RepackOptions& options,
          std::vector<Placement>& out, int& atlasWidth, int& atlasHeight) {
    // Starts afresh because the caller retries at smaller scales. After a false return the outputs
    // are only partly filled and must not be used.
    out.clear();
    int x = 0, y = 0, shelf = 0;
    atlasWidth = 1;
    atlasHeight = 1;
    for (const auto& sprite : sprites) {
        // Rounds up, to at least one pixel, so that no picture vanishes: 5 pixels at scale 0.25
        // take 2.
        int w = std::max(1, static_cast<int>(std::ceil(sprite->rect().width * scale)));
        int h = std::max(1, static_cast<int>(std::ceil(sprite->rect().height * scale)));
        if (w > options.maxAtlasSize || h > options.maxAtlasSize) return false;
        // Opens a new shelf above the tallest picture of this one. With a maximum of 64 and
        // padding 2, a second 40 by 20 picture would end at 42 + 40 = 82, so it goes to x = 0, y =
        // 22.
        if (x > 0 && x + w > options.maxAtlasSize) {
            x = 0;
            y += shelf + options.padding;
            shelf = 0;
        }
        if (y + h > options.maxAtlasSize) return false;
        out.push_back({x, y, w, h});
        // The atlas ends at the outermost pictures, with no padding at its edges: the two pictures
        // above give 40 by 42.
        atlasWidth = std::max(atlasWidth, x + w);
        atlasHeight = std::max(atlasHeight, y + h);
        shelf = std::max(shelf, h);
        x += w + options.padding;
    }
    return true;
}

// Nearest-pixel copy of the sprite's picture into its place; nothing for a texture without pixels.
void CopyInto(const Sprite& sprite, const Placement& place, int atlasWidth, int atlasHeight,
              std::vector<uint8_t>& atlas) {
    const Texture* source = sprite.texture().get();
    if (!source || source->pixels().empty()) return;
    Rect sr = sprite.rect();
    // Maps the centre of each target pixel into the sprite's rectangle. Eight source columns
    // shrunk to four are sampled at offsets 1, 3, 5 and 7.
    for (int py = 0; py < place.height; ++py) {
        for (int px = 0; px < place.width; ++px) {
            // Sprite rectangles count rows from the bottom of their texture.
            int sx = static_cast<int>(sr.x + (static_cast<float>(px) + 0.5f) * sr.width /
                                                 static_cast<float>(place.width));
            int sy = static_cast<int>(sr.y + (static_cast<float>(py) + 0.5f) * sr.height /
                                                 static_cast<float>(place.height));
            // The row is flipped for a lookup that counts from the top: in a texture 10 rows high,
            // bottom row 0 is read as row 9.
            Color32 c = source->GetPixel32(sx, source->height() - 1 - sy);
            // The atlas bytes begin with the top row, while placements count from the bottom, so
            // this row is flipped too.
            int row = atlasHeight - 1 - (place.y + py);
            size_t at = (static_cast<size_t>(row) * static_cast<size_t>(atlasWidth) +
                         static_cast<size_t>(place.x + px)) *
                        4;
            atlas[at] = c.r;
            atlas[at + 1] = c.g;
            atlas[at + 2] = c.b;
            atlas[at + 3] = c.a;
        }
    }
}

}  // namespace

std::shared_ptr<Attachment> Attachment::GetRemappedClone(std::shared_ptr<Sprite> sprite,
                                                         const AttachmentRemap& remap) const {
    // Copies every field first, so whatever the remap leaves alone keeps its value. Without a
    // sprite this plain copy is the result, old picture and material included.
    auto clone = std::make_shared<Attachment>(*this);
    if (!sprite) return clone;
    // The clone gets a material object of its own, because its main texture is set next.
    clone->material_ = remap.sourceMaterial ? std::make_shared<Material>(*remap.sourceMaterial)
                                            : std::make_shared<Material>();
    clone->material_->mainTexture(remap.premultiplyAlpha ? Premultiplied(sprite->texture())
                                                         : sprite->texture());
    clone->premultipliedAlpha_ = remap.premultiplyAlpha;
    // The scale comes before the size, which is computed from it: 100 pixels at 50 per unit give a
    // scale of 0.02 and a width of 2. With only the original scale kept, the new picture is
    // measured by the old scale.
    if (!remap.useOriginalRegionScale) clone->scale_ = 1.0f / sprite->pixelsPerUnit();
    if (!remap.useOriginalRegionSize)
        clone->size_ = Vector2(sprite->rect().width, sprite->rect().height) * clone->scale_;
    if (kind_ == Kind::Mesh) {
        // lock() gives null instead of throwing when no shared_ptr owns this attachment. Turning
        // linking off also clears a parent copied from the source.
        clone->parent_ = remap.cloneMeshAsLinked ? weak_from_this().lock() : nullptr;
        clone->uvShift_ = remap.pivotShiftsMeshUVCoords ? sprite->pivot() - Vector2(0.5f, 0.5f) : Vector2();
    }
    // Moved last, since the lines above still read the sprite.
    clone->sprite_ = std::move(sprite);
    return clone;
}

std::shared_ptr<Attachment> Attachment::WithPicture(std::shared_ptr<Sprite> sprite,
                                                    std::shared_ptr<Material> material) const {
    // Size, scale, linked parent and texture shift carry over, so a picture shrunk into an atlas
    // keeps its size in the world.
    auto copy = std::make_shared<Attachment>(*this);
    copy->sprite_ = std::move(sprite);
    copy->material_ = std::move(material);
    return copy;
}

Skin::Repacked Skin::GetRepackedSkin(const std::string& newName,
                                     const std::shared_ptr<Material>& materialPropertySource,
                                     const RepackOptions& options) const {
    // Each picture once, in entry order.
    std::vector<std::shared_ptr<Sprite>> sprites;
    // Sprites are compared by pointer, so two Sprite objects over the same rectangle are packed
    // separately. The map runs by slot and then name, which makes the packing order repeatable.
    for (auto& [key, attachment] : entries_) {
        if (attachment && attachment->isRendering() &&
            std::find(sprites.begin(), sprites.end(), attachment->sprite()) == sprites.end()) {
            sprites.push_back(attachment->sprite());
        }
    }
    std::vector<Placement> places;
    int width = 1, height = 1;
    float scale = 1;
    // Halves the scale for all pictures together until they fit; 1/4096 is the last scale tried.
    // With no pictures, Pack succeeds at once and the atlas is 1 by 1.
    while (!Pack(sprites, scale, options, places, width, height)) {
        scale *= 0.5f;
        if (scale < 1.0f / 4096) {
            Debug::LogError("The pictures of skin " + name_ + " do not fit one atlas of " +
                            std::to_string(options.maxAtlasSize) + " pixels");
            // The fallback skin has the new name but shares the original attachments. Its null
            // material and texture tell the caller that no atlas was made.
            Repacked unchanged;
            unchanged.skin = std::make_shared<Skin>(newName);
            unchanged.skin->entries_ = entries_;
            return unchanged;
        }
    }

    // Zero bytes leave the padding and unused space fully transparent.
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
    for (size_t i = 0; i < sprites.size(); ++i)
        CopyInto(*sprites[i], places[i], width, height, pixels);
    Repacked result;
    result.texture = std::make_shared<Texture>(newName, width, height, std::move(pixels));
    result.material = materialPropertySource ? std::make_shared<Material>(*materialPropertySource)
                                             : std::make_shared<Material>();
    result.material->name(newName);
    result.material->mainTexture(result.texture);

    // Runs parallel to sprites, which the index lookup below relies on. Pixels per unit shrink
    // with the scale: 100 pixels at 100 per unit become 50 at 50, still one unit wide.
    std::vector<std::shared_ptr<Sprite>> packed;
    for (size_t i = 0; i < sprites.size(); ++i) {
        const Placement& p = places[i];
        packed.push_back(
            std::make_shared<Sprite>(sprites[i]->name(), result.texture,
                                     Rect(static_cast<float>(p.x), static_cast<float>(p.y),
                                          static_cast<float>(p.width), static_cast<float>(p.height)),
                                     sprites[i]->pivot(), sprites[i]->pixelsPerUnit() * scale));
    }
    result.skin = std::make_shared<Skin>(newName);
    for (auto& [key, attachment] : entries_) {
        if (!attachment) continue;
        if (!attachment->isRendering()) {
            // Shared with the source skin, not copied, so a change to the attachment shows in
            // both.
            if (options.useOriginalNonrenderables) result.skin->entries_[key] = attachment;
            continue;
        }
        // The search always succeeds, because the first loop collected the sprite of every
        // rendering attachment. Entries that shared a sprite share its packed one too.
        size_t index = static_cast<size_t>(std::find(sprites.begin(), sprites.end(), attachment->sprite()) -
                                           sprites.begin());
        result.skin->entries_[key] = attachment->WithPicture(packed[index], result.material);
    }
    return result;
}

}  // namespace engine
