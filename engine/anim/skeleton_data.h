// The skeletal-animation stand-in's data: SkeletonData (an asset: slots, skins, animations and
// the atlases its pictures come from), Skin (attachments by slot index and attachment name) and
// Attachment (what a slot shows: a region or a mesh, with the sprite and material it is drawn
// with). Nothing is drawn; the shapes are kept so that callers can find, swap, remap, combine and
// repack them.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/sprite.h"
#include "engine/assets/texture.h"
#include "engine/core/math.h"
#include "engine/render/material.h"

namespace engine {

// How an attachment is remapped onto a sprite (GetRemappedClone).
struct AttachmentRemap {
    std::shared_ptr<Material> sourceMaterial;
    bool premultiplyAlpha = true;
    bool cloneMeshAsLinked = true;
    bool useOriginalRegionSize = false;
    bool pivotShiftsMeshUVCoords = true;
    bool useOriginalRegionScale = false;
};

class Attachment : public std::enable_shared_from_this<Attachment> {
  public:
    enum class Kind { Region, Mesh };

    explicit Attachment(std::string name, std::shared_ptr<Sprite> sprite = nullptr, Kind kind = Kind::Region)
        : name_(std::move(name)), sprite_(std::move(sprite)), kind_(kind) {
        if (sprite_) {
            scale_ = 1.0f / sprite_->pixelsPerUnit();
            size_ = Vector2(sprite_->rect().width, sprite_->rect().height) * scale_;
        }
    }
    const std::string& name() const { return name_; }
    Kind kind() const { return kind_; }
    // The picture it shows; none for an attachment that draws nothing (a bounding box, a point).
    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    bool isRendering() const { return sprite_ != nullptr; }
    // What it is drawn with: the remap's material, or an atlas's after repacking.
    const std::shared_ptr<Material>& material() const { return material_; }
    bool premultipliedAlpha() const { return premultipliedAlpha_; }
    // Width and height in world units, and the world units per sprite pixel.
    Vector2 regionSize() const { return size_; }
    float scale() const { return scale_; }
    // A mesh clone shares its source's shape (a linked mesh); none otherwise.
    const std::shared_ptr<const Attachment>& linkedParent() const { return parent_; }
    // How far the sprite's pivot moves a mesh's texture coordinates from the centre.
    Vector2 uvShift() const { return uvShift_; }

    // A copy that shows `sprite`, drawn with a material made from the source material for the
    // sprite's texture.
    std::shared_ptr<Attachment> GetRemappedClone(std::shared_ptr<Sprite> sprite,
                                                 const AttachmentRemap& remap) const;
    // A copy that shows another picture with another material (repacking).
    std::shared_ptr<Attachment> WithPicture(std::shared_ptr<Sprite> sprite,
                                            std::shared_ptr<Material> material) const;

  private:
    std::string name_;
    std::shared_ptr<Sprite> sprite_;
    Kind kind_;
    std::shared_ptr<Material> material_;
    bool premultipliedAlpha_ = false;
    Vector2 size_;
    float scale_ = 1;
    std::shared_ptr<const Attachment> parent_;
    Vector2 uvShift_;
};

// How a skin is repacked into one atlas (Skin::GetRepackedSkin).
// The atlas is 32-bit RGBA without a mip chain; this stand-in keeps no cache of repacked pictures.
struct RepackOptions {
    int maxAtlasSize = 1024;
    int padding = 2;
    // Attachments that draw nothing are kept as they are; otherwise they are left out.
    bool useOriginalNonrenderables = true;
};

class Skin {
  public:
    // A repacked skin with the atlas and the material that draws it.
    struct Repacked {
        std::shared_ptr<Skin> skin;
        std::shared_ptr<Material> material;
        std::shared_ptr<Texture> texture;
    };

    explicit Skin(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }
    std::shared_ptr<Attachment> GetAttachment(int slotIndex, const std::string& name) const {
        auto it = entries_.find({slotIndex, name});
        return it == entries_.end() ? nullptr : it->second;
    }
    void SetAttachment(int slotIndex, const std::string& name, std::shared_ptr<Attachment> attachment) {
        entries_[{slotIndex, name}] = std::move(attachment);
    }
    // Adds every entry of `other`, replacing entries of the same slot and name.
    void AddSkin(const Skin& other) {
        for (auto& [key, a] : other.entries_)
            entries_[key] = a;
    }
    void Clear() { entries_.clear(); }
    size_t size() const { return entries_.size(); }
    // Every entry's picture copied into one new atlas texture named `newName` (no larger than the
    // maximum on either side; the pictures shrink together when they would not fit), with a
    // material copied from `materialPropertySource` that draws it; the new skin's attachments show
    // their pictures on the atlas.
    Repacked GetRepackedSkin(const std::string& newName,
                             const std::shared_ptr<Material>& materialPropertySource,
                             const RepackOptions& options = {}) const;

  private:
    std::string name_;
    std::map<std::pair<int, std::string>, std::shared_ptr<Attachment>> entries_;
};

// An atlas that a skeleton's pictures come from, with the materials of its pages.
class AtlasAsset : public Asset {
  public:
    explicit AtlasAsset(std::string assetName) : Asset(std::move(assetName)) {}
    std::vector<std::shared_ptr<Material>> materials;
    std::shared_ptr<Material> PrimaryMaterial() const {
        return materials.empty() ? nullptr : materials.front();
    }
};

class SkeletonData : public Asset {
  public:
    explicit SkeletonData(std::string assetName) : Asset(std::move(assetName)) {}

    std::vector<std::string> slots;
    std::vector<std::shared_ptr<Skin>> skins;
    // Animation names with their lengths in seconds.
    std::vector<std::pair<std::string, float>> animations;
    std::vector<std::shared_ptr<AtlasAsset>> atlasAssets;

    std::shared_ptr<Skin> defaultSkin() const { return FindSkin("default"); }
    std::shared_ptr<Skin> FindSkin(const std::string& name) const {
        for (auto& s : skins) {
            if (s->name() == name) return s;
        }
        return nullptr;
    }
    // -1 when no slot has that name.
    int FindSlotIndex(const std::string& name) const {
        for (size_t i = 0; i < slots.size(); ++i) {
            if (slots[i] == name) return static_cast<int>(i);
        }
        return -1;
    }
    // The animation's length, or a negative value when there is none of that name.
    float FindAnimation(const std::string& name) const {
        for (auto& [n, d] : animations) {
            if (n == name) return d;
        }
        return -1;
    }
};

// Whatever answers the runtime's question for the skeleton data it works with.
class IHasSkeletonDataAsset {
  public:
    virtual ~IHasSkeletonDataAsset() = default;
    virtual std::shared_ptr<SkeletonData> SkeletonDataAsset() const = 0;
};

}  // namespace engine
