/*
 * Turns a resource path into a shared asset. Load asks the registered templates, the registered
 * assets and a cache of weak pointers before it searches the disk, reads the file within its
 * kind's limit and hands the bytes to MakeAsset. These tables sit in one process-wide registry:
 * the first two own their entries, while the cache only remembers what somebody still holds.
 * LoadAsync runs the same Load from the main thread queue.
 */
#include "engine/assets/resources.h"

#include <filesystem>
#include <map>

#include "engine/assets/audio_clip.h"
#include "engine/assets/sprite_file.h"
#include "engine/core/debug_log.h"
#include "engine/core/main_thread_queue.h"
#include "engine/io/application.h"
#include "engine/io/file_io.h"

namespace engine {
namespace {

AssetPtr MakeSprite(const std::string& name, std::string bytes) {
    return SpriteFile::Make(name, bytes);
}

AssetPtr MakeSound(const std::string& name, std::string bytes) {
    return AudioClip::Decode(name, bytes);
}

// `limit` bounds the read in Load, and its `kind` text names the expected format when `make`
// returns null.
struct Kind {
    Resources::FileKind make;
    ReadLimit limit;
};

struct Registry {
    std::map<std::string, std::shared_ptr<PrefabAsset>> templates;
    std::map<std::string, AssetPtr> assets;
    // The engine's own kinds; other subsystems add theirs with RegisterFileKind.
    std::map<std::string, Kind> kinds{
        {".wav", {MakeSound, FileLimits::kSound}},
        // Images of the package are sprites: what images on the canvas show.
        {".png", {MakeSprite, FileLimits::kImage}},
        {".jpg", {MakeSprite, FileLimits::kImage}},
        {".jpeg", {MakeSprite, FileLimits::kImage}},
    };
    // Keyed by the path given to Load. An asset dies with its last holder and leaves an expired
    // entry behind.
    std::map<std::string, std::weak_ptr<Asset>> loaded;
};

// Never destroyed: its templates and assets are engine objects, which must not outlive the
// object table that static destruction may already have taken down.
Registry& Reg() {
    static Registry* r = new Registry();
    return *r;
}

// Only plain relative paths reach the file system.
bool IsSafeRelative(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos) return false;
    size_t start = 0;
    // `<=` lets a trailing slash yield one last empty part: for "a/" start becomes 2, equal to the
    // size, and the path is refused.
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (part.empty() || part == "." || part == "..") return false;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return true;
}

// The file "Resources/<path>.<any extension>" (or with no extension), if there is one.
std::string FindFile(const std::string& path) {
    if (!IsSafeRelative(path)) return {};
    std::filesystem::path full = std::filesystem::path(Application::dataPath()) / "Resources" / path;
    std::error_code ec;
    std::filesystem::path folder = full.parent_path();
    std::string stem = full.filename().string();
    if (!std::filesystem::is_directory(folder, ec)) return {};
    std::string best;
    for (auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (!entry.is_regular_file(ec)) continue;
        std::filesystem::path p = entry.path();
        // A path may name the file with or without its extension: "icon" and "icon.png" both find
        // icon.png. With icon.jpg beside it, "icon" gives icon.jpg, which sorts first.
        if (p.filename().string() == stem || p.stem().string() == stem) {
            // Several files of one name: the choice must not depend on listing order.
            if (best.empty() || p.string() < best) best = p.string();
        }
    }
    return best;
}

}  // namespace

AssetPtr Resources::Load(const std::string& path) {
    Registry& r = Reg();
    if (auto it = r.templates.find(path); it != r.templates.end()) return it->second;
    if (auto it = r.assets.find(path); it != r.assets.end()) return it->second;
    if (auto it = r.loaded.find(path); it != r.loaded.end()) {
        // An asset still held but already destroyed counts as a miss, so the file is read again
        // and the entry replaced.
        if (AssetPtr a = it->second.lock(); a && !a->IsDestroyed()) return a;
    }
    std::string file = FindFile(path);
    if (file.empty()) return nullptr;
    std::string name = std::filesystem::path(path).filename().string();
    std::string ext = std::filesystem::path(file).extension().string();
    // Looked up before reading because the kind sets the size limit; extensions must match
    // exactly, letter case included.
    auto k = r.kinds.find(ext);
    std::string error;
    auto bytes = FileIo::ReadAll(file, k != r.kinds.end() ? k->second.limit : FileLimits::kTextResource,
                                 nullptr, &error);
    if (!bytes) {
        Debug::LogError("Cannot read the resource file " + file + ": " + error);
        return nullptr;
    }
    AssetPtr asset = MakeAsset(name, ext, std::move(*bytes), file);
    // Failures are not cached, so the next Load of this path tries the file again.
    if (asset) r.loaded[path] = asset;
    return asset;
}

AssetPtr Resources::MakeAsset(const std::string& name, const std::string& extension, std::string bytes,
                              const std::string& source) {
    Registry& r = Reg();
    auto k = r.kinds.find(extension);
    if (k == r.kinds.end()) return std::make_shared<TextAsset>(name, std::move(bytes));
    AssetPtr asset = k->second.make(name, std::move(bytes));
    if (!asset)
        Debug::LogError("Damaged resource file " + (source.empty() ? name + extension : source) +
                        ": it does not decode as " + std::string(k->second.limit.kind));
    return asset;
}

std::shared_ptr<ResourceRequest> Resources::LoadAsync(const std::string& path) {
    auto request = std::make_shared<ResourceRequest>();
    // The closure owns the request and a copy of the path, so both outlast this call. The asset is
    // set before Complete, and a failed load completes too, with a null asset.
    MainThreadQueue::Post([request, path] {
        request->asset = Load(path);
        request->Complete();
    });
    return request;
}

bool Resources::Exists(const std::string& path) {
    // Finds a file without reading it, so Load can still return nullptr for a path that exists
    // here.
    return HasTemplate(path) || Reg().assets.count(path) > 0 || !FindFile(path).empty();
}

void Resources::RegisterTemplate(const std::string& path, TemplateBuilder builder) {
    std::string name = std::filesystem::path(path).filename().string();
    // The last path part becomes the name, "Button" for "UI/Button"; registering a path again
    // replaces its template.
    Reg().templates[path] = std::make_shared<PrefabAsset>(name, std::move(builder));
}

void Resources::RegisterAsset(const std::string& path, AssetPtr asset) {
    Reg().assets[path] = std::move(asset);
}

bool Resources::HasTemplate(const std::string& path) {
    return Reg().templates.count(path) > 0;
}

void Resources::RegisterFileKind(const std::string& extension, FileKind kind, const ReadLimit& limit) {
    // Replaces a kind already set for the extension; assets cached earlier stay as they were made.
    Reg().kinds[extension] = Kind{std::move(kind), limit};
}

void Resources::UnloadAsset(const Asset* asset) {
    auto& loaded = Reg().loaded;
    for (auto it = loaded.begin(); it != loaded.end();) {
        AssetPtr a = it->second.lock();
        // Entries are keyed by path, so the asset is found by comparing pointers; expired entries
        // go in the same pass.
        if (!a || a.get() == asset)
            it = loaded.erase(it);
        else
            ++it;
    }
}

void Resources::UnloadUnusedAssets() {
    std::erase_if(Reg().loaded, [](auto& entry) { return entry.second.expired(); });
}

void Resources::Reset() {
    Registry& r = Reg();
    r.templates.clear();
    r.assets.clear();
    r.loaded.clear();
}

}  // namespace engine
