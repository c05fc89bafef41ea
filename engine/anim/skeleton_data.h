// The skeletal-animation stand-in's data: SkeletonData (an asset: slots, skins and animations by
// name), Skin (attachments by slot index and attachment name) and Attachment (what a slot shows,
// here a name and an optional sprite). Nothing is drawn; the shapes are kept so that callers can
// find, swap and combine them.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/sprite.h"

namespace engine {

class Attachment {
  public:
    explicit Attachment(std::string name, std::shared_ptr<Sprite> sprite = nullptr)
        : name_(std::move(name)), sprite_(std::move(sprite)) {}
    const std::string& name() const { return name_; }
    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    // A copy that shows `sprite` instead.
    std::shared_ptr<Attachment> GetRemappedClone(std::shared_ptr<Sprite> sprite) const {
        return std::make_shared<Attachment>(name_, std::move(sprite));
    }

  private:
    std::string name_;
    std::shared_ptr<Sprite> sprite_;
};

class Skin {
  public:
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
    // One skin with the same entries, as a repacked atlas would give (no texture is built here).
    std::shared_ptr<Skin> GetRepackedSkin(const std::string& newName) const {
        auto s = std::make_shared<Skin>(newName);
        s->entries_ = entries_;
        return s;
    }

  private:
    std::string name_;
    std::map<std::pair<int, std::string>, std::shared_ptr<Attachment>> entries_;
};

class SkeletonData : public Asset {
  public:
    explicit SkeletonData(std::string assetName) : Asset(std::move(assetName)) {}

    std::vector<std::string> slots;
    std::vector<std::shared_ptr<Skin>> skins;
    // Animation names with their lengths in seconds.
    std::vector<std::pair<std::string, float>> animations;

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

}  // namespace engine
