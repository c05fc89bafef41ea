// Built-in resources: what Load("Config/AppConfig") finds is, in this order, a template registered
// under that path, an asset registered under that path, or a file of the package's "Resources/" folder with
// that path and any extension, made into an asset by the kind registered for its extension (".wav" files
// are audio clips, images sprites (see SpriteFile); text assets by default). A file is read only when
// it is a regular one within its kind's size limit, and one that cannot be read or does not decode
// is an error line naming it. A loaded asset is shared: loading the same path again answers the same
// asset while anyone holds it.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/assets/asset.h"
#include "engine/core/scene.h"
#include "engine/io/file_limits.h"

namespace engine {

// An asynchronous built-in load; it completes on the main thread early in the next frame.
class ResourceRequest : public AsyncOperation {
  public:
    AssetPtr asset;
};

class Resources {
  public:
    using FileKind = std::function<AssetPtr(const std::string& name, std::string bytes)>;

    static AssetPtr Load(const std::string& path);
    template <class T>
    static std::shared_ptr<T> Load(const std::string& path) {
        return std::dynamic_pointer_cast<T>(Load(path));
    }
    static std::shared_ptr<ResourceRequest> LoadAsync(const std::string& path);
    static bool Exists(const std::string& path);
    // The asset a file of that extension (".json") becomes: the registered kind, else a text asset.
    // Bytes the kind cannot make an asset of are damaged: one error line names `source` (the file;
    // name and extension when empty) and the answer is nullptr.
    static AssetPtr MakeAsset(const std::string& name, const std::string& extension, std::string bytes,
                              const std::string& source = {});

    static void RegisterTemplate(const std::string& path, TemplateBuilder builder);
    static bool HasTemplate(const std::string& path);
    // An asset made by code (generated content: sprite atlases, sounds), kept until a test reset.
    static void RegisterAsset(const std::string& path, AssetPtr asset);
    // Makes files with this extension (".png") into assets of another kind; a file of it is read
    // up to `limit` bytes.
    static void RegisterFileKind(const std::string& extension, FileKind kind,
                                 const ReadLimit& limit = FileLimits::kTextResource);

    // Forgets the shared copy of an asset so the next Load reads it again.
    static void UnloadAsset(const Asset* asset);
    static void UnloadUnusedAssets();

    // Test support: forget every template, registered and cached asset (file kinds stay).
    static void Reset();
};

}  // namespace engine
