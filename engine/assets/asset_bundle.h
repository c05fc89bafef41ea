// Asset packages: a package file is a zip archive whose entries are assets. An asset is found by
// its entry path or by its file name without extension, letter case ignored, and becomes an asset
// of the kind registered for its extension (Resources::MakeAsset). A loaded asset stays shared
// while anyone holds it; Unload(true) also destroys every asset loaded from the package. An entry
// larger than kMaxEntrySize, or whose bytes do not match the size it declares, loads nothing (and
// is logged as an error).
// Asynchronous opens and loads complete on the main thread early in the next frame.
#pragma once
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/scene.h"

namespace engine {

class AssetBundle : public Asset, public std::enable_shared_from_this<AssetBundle> {
  public:
    static constexpr unsigned long long kMaxEntrySize = 64ull << 20;

    ~AssetBundle() override;

    // nullptr when the file is missing or not a package (logged as an error).
    static std::shared_ptr<AssetBundle> LoadFromFile(const std::string& path);
    static std::shared_ptr<class AssetBundleCreateRequest> LoadFromFileAsync(const std::string& path);

    AssetPtr LoadAsset(const std::string& name);
    std::shared_ptr<class AssetBundleRequest> LoadAssetAsync(const std::string& name);
    bool Contains(const std::string& name) const;
    std::vector<std::string> GetAllAssetNames() const;

    // Closes the package; with `unloadAllLoadedObjects` the assets it gave out are destroyed too.
    void Unload(bool unloadAllLoadedObjects);
    bool loaded() const { return archive_ != nullptr; }
    static int openCount();

  private:
    AssetBundle(std::string path, void* archive);
    // Index of the entry that `name` designates, or -1.
    long long FindEntry(const std::string& name) const;
    // The bytes of entry `index`, or nothing (logged) when it is refused or cannot be read.
    std::optional<std::string> ReadEntry(long long index) const;

    std::string path_;
    void* archive_;
    std::vector<std::string> entries_;
    std::vector<std::weak_ptr<Asset>> given_;
    mutable std::mutex lock_;
};

class AssetBundleCreateRequest : public AsyncOperation {
  public:
    std::shared_ptr<AssetBundle> assetBundle;
};

class AssetBundleRequest : public AsyncOperation {
  public:
    AssetPtr asset;
};

}  // namespace engine
