// FileMgr: finds a file by its path relative to the resource roots, downloaded copies (the search
// folders, "Res/" first) before the shipped files, and reads it whole. On this platform the shipped
// files are a folder (the engine's data path) whose entry "assets/<relative path>" is the file
// <data path>/<relative path>; letter case is compared exactly everywhere. Relative paths that
// could leave their root (absolute, "..", ":") are refused with an error line.
// Made on first use on the main thread and kept for the process; reads may run on any thread.
#pragma once
#include <istream>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/file_limits.h"
#include "framework/core/singletons/singleton.h"

namespace Velorn {

class FileMgr : public TSingleton<FileMgr> {
  public:
    void OnSingletonInit() override;

    void InitStreamingAssetPath();
    void AddSearchPath(const std::string& dir);

    bool FileExists(const std::string& fileRelativePath);
    // Each read takes at most `limit` bytes of a regular file; a downloaded copy that cannot be used
    // (logged; moved aside when refused unread) lets the shipped file stand in.
    std::optional<std::string> ReadSync(const std::string& fileRelativePath,
                                        const engine::ReadLimit& limit = engine::FileLimits::kTable);
    std::optional<std::string> ReadSyncExtenal(const std::string& fileRelativePath,
                                               const engine::ReadLimit& limit = engine::FileLimits::kTable);
    std::optional<std::string> ReadSyncInternal(const std::string& fileRelativePath,
                                                const engine::ReadLimit& limit = engine::FileLimits::kTable);
    std::optional<std::string> ReadSyncByAbsoluteFilePath(
        const std::string& absoluteFilePath, const engine::ReadLimit& limit = engine::FileLimits::kTable);
    std::optional<std::string> FindFilePath(const std::string& file);
    bool FindResInAppInternal(const std::string& fileRelativePath);
    std::unique_ptr<std::istream> OpenReadStream(const std::string& absFilePath);
    // Appends the path of every shipped file whose entry name ends with fileName, in entry order.
    void GetFileInInner(const std::string& fileName, std::vector<std::string>& outResult);

    std::vector<std::string> searchDirList() const;
    bool packageOpen() const { return m_PackageOpen; }

  private:
    friend class TSingleton<FileMgr>;
    FileMgr() = default;

    std::optional<std::string> FindDownloaded(const std::string& relativePath) const;
    // The shipped file of the entry "assets/" + relativePath, when the package holds it.
    std::optional<std::string> PackageEntry(const std::string& relativePath) const;
    std::optional<std::string> ReadPackage(const std::string& relativePath, const std::string& shownPath,
                                           const engine::ReadLimit& limit);

    mutable std::mutex m_Lock;
    std::vector<std::string> m_SearchDirList;
    std::string m_StreamingAssetsPath;
    // The shipped folder, when it could be opened.
    std::string m_PackageRoot;
    bool m_PackageOpen = false;
};

}  // namespace Velorn
