/*
 * Builds the program's base folders from the engine's paths and searches folder trees by name. The
 * base paths are computed on first use and kept in one locked cache, which a reset hook empties so
 * that the next call computes them again. The Res, Download and Photos folders are built on
 * persistentDataPath and created when their path is first computed.
 */
#include "framework/resources/file_path.h"

#include <algorithm>
#include <filesystem>
#include <mutex>
#include <optional>

#include "engine/core/exceptions.h"
#include "engine/core/reset_hooks.h"
#include "engine/io/application.h"

namespace Velorn {
namespace {

namespace fs = std::filesystem;

// An empty slot means not computed yet; the one lock guards all five.
struct Cache {
    std::mutex lock;
    std::optional<std::string> persistent, streaming, res, download, photo;
};

Cache& TheCache() {
    static Cache* cache = [] {
        // Never deleted, so the reset hook's pointer stays valid and paths can still be asked for
        // while other statics are destroyed.
        auto* c = new Cache();
        engine::ResetHooks::AddPersistent([c] {
            std::lock_guard guard(c->lock);
            c->persistent.reset();
            c->streaming.reset();
            c->res.reset();
            c->download.reset();
            c->photo.reset();
        });
        return c;
    }();
    return *cache;
}

void MakeFolder(const std::string& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    // An error counts only if the folder is not there afterwards, so a folder that exists anyway,
    // for instance made by another thread, is accepted.
    if (ec && !fs::is_directory(path))
        throw engine::IOException("cannot create folder " + path + ": " + ec.message());
}

template <class Make>
std::string Cached(std::optional<std::string> Cache::*slot, Make make) {
    Cache& c = TheCache();
    {
        std::lock_guard guard(c.lock);
        if (auto& value = c.*slot) return *value;
    }
    // Runs without the lock: the makers of the subfolders call persistentDataPath, which enters
    // Cached again, and locking a std::mutex twice on one thread would hang. If make throws, the
    // slot stays empty and the next call tries again.
    std::string value = make();
    std::lock_guard guard(c.lock);
    // Two threads may both have computed the value; the first one stored is kept and both return
    // it.
    if (!(c.*slot)) c.*slot = value;
    return *(c.*slot);
}

// The system attribute of a folder exists only on file systems that carry it; none here does.
bool IsSystemFolder(const fs::path&) {
    return false;
}

void Search(const fs::path& dir, const std::string& name, bool wantFolders, bool isTop,
            std::vector<std::string>& out) {
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return;
    if (!isTop && IsSystemFolder(dir)) return;
    std::vector<fs::path> files, folders;
    for (auto& entry : fs::directory_iterator(dir, ec)) {
        std::error_code typeError;
        if (entry.is_directory(typeError))
            folders.push_back(entry.path());
        else if (entry.is_regular_file(typeError))
            files.push_back(entry.path());
    }
    // Directory iteration has no defined order; sorting makes the order of the results repeatable.
    std::sort(files.begin(), files.end());
    std::sort(folders.begin(), folders.end());
    const std::vector<fs::path>& own = wantFolders ? folders : files;
    // Matches in this folder are added before those further down, and a matching folder is itself
    // searched: looking for "a" in a tree holding a/a gives "a", then "a/a".
    for (auto& p : own) {
        if (p.filename().string() == name) out.push_back(p.string());
    }
    for (auto& sub : folders)
        Search(sub, name, wantFolders, false, out);
}

}  // namespace

std::string FilePath::persistentDataPath() {
    // The slash is part of the result, so callers append names directly.
    return Cached(&Cache::persistent, [] { return engine::Application::persistentDataPath() + "/"; });
}

std::string FilePath::streamingAssetsPath() {
    return Cached(&Cache::streaming, [] { return engine::Application::streamingAssetsPath() + "/"; });
}

std::string FilePath::persistentDataPath4Res() {
    return Cached(&Cache::res, [] {
        std::string p = persistentDataPath() + "Res/";
        MakeFolder(p);
        return p;
    });
}

std::string FilePath::persistentDownloadCachePath() {
    return Cached(&Cache::download, [] {
        std::string p = persistentDataPath() + "Download/";
        MakeFolder(p);
        return p;
    });
}

std::string FilePath::persistentDataPath4Photo() {
    return Cached(&Cache::photo, [] {
        std::string p = persistentDataPath() + "Photos\\";
        MakeFolder(p);
        return p;
    });
}

// Not cached: the folder is checked or created on each call, and no slash is added after
// subFolder.
std::string FilePath::GetPersistentPath(const std::string& subFolder) {
    std::string p = persistentDataPath() + subFolder;
    MakeFolder(p);
    return p;
}

std::string FilePath::GetResPathInPersistentOrStream(const std::string& relativePath) {
    std::string downloaded = persistentDataPath4Res() + relativePath;
    std::error_code ec;
    if (fs::is_regular_file(downloaded, ec)) return downloaded;
    // Returned without a check, so a result from here does not prove that the file exists.
    return streamingAssetsPath() + relativePath;
}

// Cuts one part per step: "a/b/c" with floor 2 gives "a", and with 3 an empty string, as no slash
// is left. A closing slash uses up a step: "a/b/" with 1 gives "a/b". A floor of 0 or less returns
// dir unchanged.
std::string FilePath::GetParentDir(const std::string& dir, int floor) {
    std::string result = dir;
    for (int i = 0; i < floor; ++i) {
        size_t slash = result.rfind('/');
        if (slash == std::string::npos) return {};
        result.resize(slash);
    }
    return result;
}

void FilePath::GetFileInFolder(const std::string& dirName, const std::string& fileName,
                               std::vector<std::string>& outResult) {
    // Results are appended; what outResult already holds stays.
    Search(dirName, fileName, false, true, outResult);
}

void FilePath::GetFolderInFolder(const std::string& dirName, const std::string& fileName,
                                 std::vector<std::string>& outResult) {
    Search(dirName, fileName, true, true, outResult);
}

}  // namespace Velorn
