#include "framework/resources/files/file_path.h"

#include <algorithm>
#include <filesystem>
#include <mutex>
#include <optional>

#include "engine/core/reset_hooks.h"
#include "engine/io/application.h"
#include "engine/io/file_io.h"
#include "framework/core/log/log.h"

namespace Velorn {
namespace {

namespace fs = std::filesystem;

struct Cache {
    std::mutex lock;
    std::optional<std::string> persistent, streaming, res, download, photo;
};

Cache& TheCache() {
    static Cache* cache = [] {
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

// What stands inside the data folder where `folder` or one of its parents belongs and is no
// folder (a file, a link to a file, a FIFO ...), if anything does.
std::optional<fs::path> ObstacleOf(const fs::path& folder) {
    fs::path root = fs::path(FilePath::persistentDataPath()).lexically_normal();
    if (!root.has_filename()) root = root.parent_path();
    fs::path at = folder.lexically_normal();
    if (!at.has_filename()) at = at.parent_path();
    for (; at.has_filename() && at != root; at = at.parent_path()) {
        auto [r, p] = std::mismatch(root.begin(), root.end(), at.begin(), at.end());
        if (r != root.end()) return std::nullopt;
        std::error_code ec;
        if (!fs::exists(fs::symlink_status(at, ec))) continue;
        if (fs::is_directory(at, ec)) return std::nullopt;
        return at;
    }
    return std::nullopt;
}

// Makes the folder when missing. Something that is no folder standing in its way inside the data
// folder is moved aside first, as damaged files are; a folder that still cannot be made is logged,
// and what belongs in it then fails to read and save on its own.
void MakeFolder(const std::string& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    if (fs::is_directory(path)) return;
    if (std::optional<fs::path> obstacle = ObstacleOf(path)) {
        std::string aside = engine::FileIo::MoveAside(obstacle->string());
        if (!aside.empty()) {
            Log::e("A file stood where the folder {0} belongs; moved it to {1}", obstacle->string(), aside);
            ec.clear();
            fs::create_directories(path, ec);
            if (fs::is_directory(path)) return;
        }
    }
    Log::e("The folder {0} cannot be made ({1}); nothing is saved in it this run", path,
           ec ? ec.message() : std::string("something else stands in its place"));
}

template <class Make>
std::string Cached(std::optional<std::string> Cache::*slot, Make make) {
    Cache& c = TheCache();
    {
        std::lock_guard guard(c.lock);
        if (auto& value = c.*slot) return *value;
    }
    std::string value = make();
    std::lock_guard guard(c.lock);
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
    std::sort(files.begin(), files.end());
    std::sort(folders.begin(), folders.end());
    const std::vector<fs::path>& own = wantFolders ? folders : files;
    for (auto& p : own) {
        if (p.filename().string() == name) out.push_back(p.string());
    }
    for (auto& sub : folders)
        Search(sub, name, wantFolders, false, out);
}

}  // namespace

std::string FilePath::persistentDataPath() {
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

std::string FilePath::GetPersistentPath(const std::string& subFolder) {
    std::string p = persistentDataPath() + subFolder;
    MakeFolder(p);
    return p;
}

std::string FilePath::GetResPathInPersistentOrStream(const std::string& relativePath) {
    std::string downloaded = persistentDataPath4Res() + relativePath;
    std::error_code ec;
    if (fs::is_regular_file(downloaded, ec)) return downloaded;
    return streamingAssetsPath() + relativePath;
}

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
    Search(dirName, fileName, false, true, outResult);
}

void FilePath::GetFolderInFolder(const std::string& dirName, const std::string& fileName,
                                 std::vector<std::string>& outResult) {
    Search(dirName, fileName, true, true, outResult);
}

}  // namespace Velorn
