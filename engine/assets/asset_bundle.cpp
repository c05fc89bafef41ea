/*
 * Reads assets out of a zip archive that stays open from construction until the first Unload. A
 * load finds the entry's index by name, reads its bytes under a size limit and hands them to
 * Resources::MakeAsset, keeping only a weak reference to the outcome. One mutex guards the archive
 * handle and the list of loaded assets; the private helpers FindEntry and ReadEntry do not take it
 * themselves, since LoadAsset calls them with it held. The asynchronous forms post the same
 * synchronous calls to the main thread.
 */
#include "engine/assets/asset_bundle.h"

#include <zip.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <filesystem>
#include <optional>

#include "engine/assets/resources.h"
#include "engine/core/debug_log.h"
#include "engine/core/main_thread_queue.h"

namespace engine {
namespace {

// Packages currently open: raised by the constructor and lowered by the Unload that closes the
// archive.
std::atomic<int> g_openCount{0};

// Works byte by byte. The lambda takes unsigned char because tolower is undefined for negative
// values, which a plain char above 127 could give.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

zip_t* Archive(void* p) {
    return static_cast<zip_t*>(p);
}

// An entry is read piece by piece as its bytes come, never into room for the size it only
// declares, and one that declares or holds more than the limit is refused.
constexpr zip_uint64_t kReadPiece = 64u << 10;

void Refuse(const std::string& entry, const std::string& path, const std::string& why) {
    Debug::LogError("Package entry refused: " + entry + " in " + path + ": " + why);
}

}  // namespace

// Needs an open archive and an index from FindEntry. An entry of size 0 gives an empty string,
// which differs from the nullopt of a refusal.
std::optional<std::string> AssetBundle::ReadEntry(long long index) const {
    const std::string& entry = entries_[static_cast<size_t>(index)];
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(Archive(archive_), static_cast<zip_uint64_t>(index), 0, &st) != 0 ||
        !(st.valid & ZIP_STAT_SIZE)) {
        Refuse(entry, path_, zip_strerror(Archive(archive_)));
        return std::nullopt;
    }
    if (st.size > kMaxEntrySize) {
        Refuse(entry, path_,
               "it declares " + std::to_string(st.size) + " bytes, more than the limit of " +
                   std::to_string(kMaxEntrySize));
        return std::nullopt;
    }
    zip_file_t* file = zip_fopen_index(Archive(archive_), static_cast<zip_uint64_t>(index), 0);
    if (!file) {
        Refuse(entry, path_, zip_strerror(Archive(archive_)));
        return std::nullopt;
    }
    std::string bytes;
    std::string error;
    // For a declared size of 100000 the requests are 65536, then 34465 bytes; if the second yields
    // 34464, a last request for 1 byte returns 0 and ends the loop. At the top of each pass the
    // bytes held never exceed the declared size, so the subtraction below cannot wrap.
    while (error.empty()) {
        size_t at = bytes.size();
        // One byte past the declared size is asked for: it shows an entry that holds more.
        bytes.resize(at + static_cast<size_t>(std::min<zip_uint64_t>(kReadPiece, st.size + 1 - at)));
        zip_int64_t read = zip_fread(file, bytes.data() + at, bytes.size() - at);
        if (read < 0) {
            // Copied into a string now, because the message belongs to the file handle that is
            // closed below.
            error = zip_file_strerror(file);
            break;
        }
        // A read may return less than was asked, so the unused tail is cut off before the next
        // piece is appended.
        bytes.resize(at + static_cast<size_t>(read));
        if (read == 0) break;
        if (bytes.size() > st.size)
            error = "it holds more than the " + std::to_string(st.size) + " bytes it declares";
    }
    zip_fclose(file);
    if (error.empty() && bytes.size() != st.size)
        error = "it holds " + std::to_string(bytes.size()) + " of the " + std::to_string(st.size) +
                " bytes it declares";
    if (!error.empty()) {
        Refuse(entry, path_, error);
        return std::nullopt;
    }
    return bytes;
}

// Takes over the open archive, which Unload later discards.
AssetBundle::AssetBundle(std::string path, void* archive) : path_(std::move(path)), archive_(archive) {
    name(std::filesystem::path(path_).filename().string());
    zip_int64_t count = zip_get_num_entries(Archive(archive_), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* entry = zip_get_name(Archive(archive_), static_cast<zip_uint64_t>(i), 0);
        // An entry without a readable name still takes a slot, so that positions in entries_ stay
        // equal to the archive's own indexes.
        entries_.push_back(entry ? entry : "");
    }
    ++g_openCount;
}

AssetBundle::~AssetBundle() {
    // Closes the archive if nobody has yet; assets already handed out stay with their holders.
    Unload(false);
}

int AssetBundle::openCount() {
    return g_openCount.load();
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::string& path) {
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY, &error);
    if (!archive) {
        Debug::LogError("Unable to open archive file: " + path);
        return nullptr;
    }
    // The constructor is private, which rules out make_shared. Shared ownership is required, since
    // LoadAssetAsync relies on weak_from_this.
    return std::shared_ptr<AssetBundle>(new AssetBundle(path, archive));
}

std::shared_ptr<AssetBundleCreateRequest> AssetBundle::LoadFromFileAsync(const std::string& path) {
    auto request = std::make_shared<AssetBundleCreateRequest>();
    MainThreadQueue::Post([request, path] {
        // A failed open leaves this null and the request still completes, so callers must test
        // assetBundle.
        request->assetBundle = LoadFromFile(path);
        request->Complete();
    });
    return request;
}

// Full paths are tried over all entries before any stem, so an exact path wins over a bare file
// name. With an entry "ui/Menu.txt", both "UI/menu.TXT" and "menu" find it, but "ui/menu" does
// not, as the stem is only "menu". Among equal matches the first in archive order is taken.
long long AssetBundle::FindEntry(const std::string& name) const {
    std::string wanted = Lower(name);
    for (size_t i = 0; i < entries_.size(); ++i) {
        std::string entry = Lower(entries_[i]);
        if (entry == wanted) return static_cast<long long>(i);
    }
    for (size_t i = 0; i < entries_.size(); ++i) {
        std::filesystem::path entry(Lower(entries_[i]));
        if (entry.stem().string() == wanted) return static_cast<long long>(i);
    }
    return -1;
}

bool AssetBundle::Contains(const std::string& name) const {
    std::lock_guard guard(lock_);
    return archive_ && FindEntry(name) >= 0;
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::lock_guard guard(lock_);
    // Returns a copy, and the names remain available after Unload, when Contains already answers
    // false.
    return entries_;
}

AssetPtr AssetBundle::LoadAsset(const std::string& name) {
    std::lock_guard guard(lock_);
    if (!archive_) return nullptr;
    long long index = FindEntry(name);
    if (index < 0) return nullptr;
    std::optional<std::string> bytes = ReadEntry(index);
    if (!bytes) return nullptr;
    std::filesystem::path entry(entries_[static_cast<size_t>(index)]);
    AssetPtr asset =
        Resources::MakeAsset(entry.stem().string(), entry.extension().string(), std::move(*bytes));
    // Held weakly, so the package does not keep its assets alive. Nothing is looked up here on
    // later loads: each call reads the entry again.
    if (asset) given_.push_back(asset);
    return asset;
}

std::shared_ptr<AssetBundleRequest> AssetBundle::LoadAssetAsync(const std::string& name) {
    auto request = std::make_shared<AssetBundleRequest>();
    // A pending request does not keep the package open; if the package is gone or unloaded by
    // then, the request completes with a null asset.
    std::weak_ptr<AssetBundle> self = weak_from_this();
    MainThreadQueue::Post([request, self, name] {
        if (auto bundle = self.lock()) request->asset = bundle->LoadAsset(name);
        request->Complete();
    });
    return request;
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    std::vector<std::weak_ptr<Asset>> given;
    {
        std::lock_guard guard(lock_);
        // Makes repeated calls harmless, but also means that Unload(true) after Unload(false)
        // destroys nothing.
        if (!archive_) return;
        // Discarding closes the archive without writing anything back to the file.
        zip_discard(Archive(archive_));
        archive_ = nullptr;
        --g_openCount;
        given.swap(given_);
    }
    // From here the lock is released, so code set off by destroying an asset can call this package
    // without deadlocking on the non-recursive mutex.
    if (!unloadAllLoadedObjects) return;
    for (auto& weak : given) {
        if (AssetPtr asset = weak.lock()) Object::Destroy(asset.get());
    }
}

}  // namespace engine
