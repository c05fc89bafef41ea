/*
 * Resolves a checked relative path first against the search folders and then against the shipped
 * folder, and reads what it finds under a size limit. The public calls differ in which of the two
 * places they consult and in what they log, while the shared helpers do the finding and reading.
 * The lock covers the search list and the streaming path; both are copied out under it, so file
 * access happens without holding it. Failures come back as an empty optional, false or a null
 * stream.
 */
#include "framework/resources/files/file_mgr.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/core/exceptions.h"
#include "engine/io/application.h"
#include "engine/io/file_io.h"
#include "framework/core/log/log.h"
#include "framework/resources/files/file_path.h"
#include "framework/resources/files/path_helper.h"

namespace Velorn {
namespace {

namespace fs = std::filesystem;
// The prefix belongs to entry names only and is not a folder on disk: the entry "assets/t/a.bin"
// is the file "t/a.bin" under the package root.
constexpr std::string_view kEntryPrefix = "assets/";

// The gate for relative paths: the finders below join them to a root without a check of their own.
bool CheckRelative(const std::string& relativePath) {
    if (PathHelper::IsSafeRelativePath(relativePath)) return true;
    Log::e("Refused file path outside the resource folders: {0}", relativePath);
    return false;
}

bool IsFile(const std::string& path) {
    std::error_code ec;
    // The error-code form does not throw for a failed lookup; a folder, a missing path and one
    // that cannot be examined all give false.
    return fs::is_regular_file(path, ec);
}

// A file that is not ours to move (shipped, or named by the caller), at most `limit` bytes; a
// refusal or a failed read is one error line.
std::optional<std::string> ReadInPlace(const std::string& path, const engine::ReadLimit& limit) {
    std::string error;
    std::optional<std::string> bytes = engine::FileIo::ReadAll(path, limit, nullptr, &error);
    if (!bytes) Log::e("Cannot read the file {0}: {1}", path, error);
    return bytes;
}

// A downloaded copy, after the temporaries its interrupted downloads left have gone. One that
// cannot be used is one error line; one refused unread is also moved aside, out of the way of the
// next download. Nothing then, and the shipped file stands in.
std::optional<std::string> ReadDownloaded(const std::string& path, const engine::ReadLimit& limit) {
    engine::FileIo::RemoveStaleTemporaries(path);
    engine::FileIo::ReadFailure failure = engine::FileIo::ReadFailure::None;
    std::string error;
    std::optional<std::string> bytes = engine::FileIo::ReadAll(path, limit, &failure, &error);
    // The file can vanish between the lookup and this read. That is no error worth a line, so
    // nothing is returned quietly.
    if (bytes || failure == engine::FileIo::ReadFailure::Missing) return bytes;
    std::string aside =
        failure == engine::FileIo::ReadFailure::Refused ? engine::FileIo::MoveAside(path) : "";
    Log::e("Cannot read the downloaded file {0}: {1}{2}", path, error,
           aside.empty() ? "" : "; moved it to " + aside);
    return std::nullopt;
}

}  // namespace

void FileMgr::OnSingletonInit() {
    try {
        std::lock_guard guard(m_Lock);
        // Set before the package folder is tested, so downloaded copies can still be found when
        // that test throws. The exception ends in the log, and m_PackageOpen stays false.
        m_SearchDirList = {FilePath::persistentDataPath4Res()};
        m_StreamingAssetsPath = FilePath::streamingAssetsPath();
        if (!m_PackageOpen) {
            std::string root = engine::Application::dataPath();
            std::error_code ec;
            if (!fs::is_directory(root, ec))
                throw engine::IOException("Could not find a part of the path \"" + root + "\"");
            m_PackageRoot = root;
            m_PackageOpen = true;
        }
    } catch (const std::exception& e) {
        Log::e("FileMgr OnSingletonInit==》{0}\n  at Velorn.FileMgr.OnSingletonInit", e.what());
    }
}

void FileMgr::InitStreamingAssetPath() {
    std::string path = FilePath::streamingAssetsPath();
    std::lock_guard guard(m_Lock);
    m_StreamingAssetsPath = path;
}

void FileMgr::AddSearchPath(const std::string& dir) {
    std::lock_guard guard(m_Lock);
    // Goes to the end of the list, so folders added earlier win when several hold the same file.
    m_SearchDirList.push_back(dir);
}

std::vector<std::string> FileMgr::searchDirList() const {
    std::lock_guard guard(m_Lock);
    // Returns a copy, which lets FindDownloaded walk the folders while another thread adds one.
    return m_SearchDirList;
}

std::optional<std::string> FileMgr::FindDownloaded(const std::string& relativePath) const {
    std::vector<std::string> dirs = searchDirList();
    for (auto& dir : dirs) {
        // The Res folder already ends in a slash, so its paths read "Res//a.txt"; the doubled
        // slash names the same file.
        std::string path = Format("{0}/{1}", dir, relativePath);
        if (IsFile(path)) return path;
    }
    return std::nullopt;
}

// Expects a relative path that has already been checked, as its callers here do.
std::optional<std::string> FileMgr::PackageEntry(const std::string& relativePath) const {
    if (!m_PackageOpen) return std::nullopt;
    std::string path = m_PackageRoot + "/" + relativePath;
    if (!IsFile(path)) return std::nullopt;
    return path;
}

bool FileMgr::FileExists(const std::string& fileRelativePath) {
    if (!CheckRelative(fileRelativePath)) return false;
    // Tells only that a copy is present; whether it can be read within a limit shows at the read.
    if (FindDownloaded(fileRelativePath)) return true;
    if (!m_PackageOpen) return false;
    return PackageEntry(fileRelativePath).has_value();
}

// Needs a checked relativePath; shownPath serves only the log line. An unopened package and a
// missing entry are logged apart.
std::optional<std::string> FileMgr::ReadPackage(const std::string& relativePath, const std::string& shownPath,
                                                const engine::ReadLimit& limit) {
    if (!m_PackageOpen) {
        Log::e("can't open apk");
        return std::nullopt;
    }
    auto entry = PackageEntry(relativePath);
    if (!entry) {
        Log::e("Can't Find File {0}", shownPath);
        return std::nullopt;
    }
    return ReadInPlace(*entry, limit);
}

std::optional<std::string> FileMgr::ReadSync(const std::string& fileRelativePath,
                                             const engine::ReadLimit& limit) {
    if (!CheckRelative(fileRelativePath)) return std::nullopt;
    if (auto downloaded = FindDownloaded(fileRelativePath)) {
        // An empty file still counts as read, because the optional holds a value. When the first
        // copy found is unusable, the shipped file comes next, not a copy in a later search
        // folder.
        if (auto bytes = ReadDownloaded(*downloaded, limit)) return bytes;
    }
    return ReadPackage(fileRelativePath, fileRelativePath, limit);
}

std::optional<std::string> FileMgr::ReadSyncExtenal(const std::string& fileRelativePath,
                                                    const engine::ReadLimit& limit) {
    if (!CheckRelative(fileRelativePath)) return std::nullopt;
    // Unlike ReadSync, this does not fall back to the shipped file: an unusable copy gives
    // nothing.
    if (auto downloaded = FindDownloaded(fileRelativePath)) return ReadDownloaded(*downloaded, limit);
    return std::nullopt;
}

std::optional<std::string> FileMgr::ReadSyncInternal(const std::string& fileRelativePath,
                                                     const engine::ReadLimit& limit) {
    if (!CheckRelative(fileRelativePath)) return std::nullopt;
    return ReadPackage(fileRelativePath, fileRelativePath, limit);
}

std::optional<std::string> FileMgr::ReadSyncByAbsoluteFilePath(const std::string& absoluteFilePath,
                                                               const engine::ReadLimit& limit) {
    // A path that is not a regular file gives nothing without a log line; only a read that fails
    // afterwards is logged.
    if (!IsFile(absoluteFilePath)) return std::nullopt;
    return ReadInPlace(absoluteFilePath, limit);
}

std::optional<std::string> FileMgr::FindFilePath(const std::string& file) {
    if (!CheckRelative(file)) return std::nullopt;
    if (auto downloaded = FindDownloaded(file)) return downloaded;
    std::string shipped;
    {
        std::lock_guard guard(m_Lock);
        // Plain joining works because FilePath ends the streaming path with a slash. This lookup
        // uses that path and not the package root, so it does not depend on m_PackageOpen.
        shipped = m_StreamingAssetsPath + file;
    }
    if (IsFile(shipped)) return shipped;
    return std::nullopt;
}

bool FileMgr::FindResInAppInternal(const std::string& fileRelativePath) {
    if (!CheckRelative(fileRelativePath)) return false;
    return PackageEntry(fileRelativePath).has_value();
}

std::unique_ptr<std::istream> FileMgr::OpenReadStream(const std::string& absFilePath) {
    if (absFilePath.empty()) return nullptr;
    if (absFilePath.find(".apk/") != std::string::npos || absFilePath.find(".obb/") != std::string::npos) {
        static constexpr std::string_view marker = "!/assets/";
        size_t at = absFilePath.find(marker);
        std::string relative =
            at == std::string::npos ? std::string() : absFilePath.substr(at + marker.size());
        // The part after the marker gets the same path check as other relative paths, since
        // PackageEntry does none. A path without the marker finds no entry: the empty relative
        // string is not looked up.
        auto entry = at == std::string::npos || !PathHelper::IsSafeRelativePath(relative)
                         ? std::nullopt
                         : PackageEntry(relative);
        if (!entry) {
            Log::e("Can't Find File {0}", absFilePath);
            return nullptr;
        }
        return std::make_unique<std::ifstream>(*entry, std::ios::binary);
    }
    if (!IsFile(absFilePath)) return nullptr;
    auto stream = std::make_unique<std::ifstream>(absFilePath, std::ios::binary);
    // A file can exist and still not open, for example for lack of permission; the caller then
    // gets null and not a failed stream.
    if (!*stream) return nullptr;
    return stream;
}

void FileMgr::GetFileInInner(const std::string& fileName, std::vector<std::string>& outResult) {
    if (!m_PackageOpen) return;
    std::error_code ec;
    std::vector<fs::path> entries;
    // A failure during the walk ends it without an error line, and the files gathered so far are
    // still matched.
    for (auto it = fs::recursive_directory_iterator(m_PackageRoot, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        std::error_code typeError;
        if (it->is_regular_file(typeError)) entries.push_back(it->path());
    }
    // Sorted because the walk itself has no defined order.
    std::sort(entries.begin(), entries.end());
    for (auto& p : entries) {
        std::string entryName =
            std::string(kEntryPrefix) + fs::relative(p, m_PackageRoot, ec).generic_string();
        // Compares plain text endings, not whole names: "a.txt" matches "assets/t/a.txt" and also
        // "assets/data.txt". An empty fileName matches every entry. The size test keeps the
        // subtraction from wrapping below zero.
        if (entryName.size() >= fileName.size() &&
            entryName.compare(entryName.size() - fileName.size(), fileName.size(), fileName) == 0)
            outResult.push_back(p.string());
    }
}

}  // namespace Velorn
