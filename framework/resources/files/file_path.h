// FilePath: the fixed paths of the persistent data folder and its sub-folders, and of the shipped
// files. Each path is computed on first request and kept (a test reset forgets them, since tests
// move the data folder); the sub-folders are made the first time their path is asked for. Anything
// else standing where a sub-folder belongs is moved aside ("<name>.bad") with an error line; a
// folder that still cannot be made is logged, and the files that belong in it then fail to read
// and to save on their own instead of stopping whoever asked for the path.
#pragma once
#include <string>
#include <vector>

namespace Velorn {

class FilePath {
  public:
    static std::string persistentDataPath();
    static std::string streamingAssetsPath();
    static std::string persistentDataPath4Res();
    static std::string persistentDownloadCachePath();
    // "Photos" followed by a backslash: every user appends its file name to this text.
    static std::string persistentDataPath4Photo();

    // persistentDataPath + subFolder, made when missing; not cached.
    static std::string GetPersistentPath(const std::string& subFolder);
    // The downloaded copy under "Res/" when it exists, else the shipped path (not checked).
    static std::string GetResPathInPersistentOrStream(const std::string& relativePath);
    // dir cut before its last "/" floor times; floor below 1 leaves it; no "/" left gives "".
    static std::string GetParentDir(const std::string& dir, int floor);
    // Every file (or folder) named exactly fileName in dirName and below: a folder's own entries
    // before those of its sub-folders, sub-folders in name order; system folders below the top
    // one are skipped with everything under them.
    static void GetFileInFolder(const std::string& dirName, const std::string& fileName,
                                std::vector<std::string>& outResult);
    static void GetFolderInFolder(const std::string& dirName, const std::string& fileName,
                                  std::vector<std::string>& outResult);
};

}  // namespace Velorn
