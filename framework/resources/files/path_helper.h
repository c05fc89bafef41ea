// PathHelper: cutting path texts, and the one check that a name coming from a table or a download
// may become part of a file path.
#pragma once
#include <string>
#include <string_view>

namespace Velorn {

class PathHelper {
  public:
    // The name cut before its last "."; unchanged when there is none or it stands first.
    static std::string FileNameWithoutSuffix(const std::string& name);
    // The name without suffix, then only what follows its last "/" (unless that "/" stands first).
    static std::string FullAssetPath2Name(const std::string& fullPath);
    // The full path of the file's folder followed by "/".
    static std::string GetFolderPath(const std::string& filePath);

    // False for a name that could leave the folder it is joined to: empty, absolute ("/x", "\x"),
    // holding a ".." element, or holding ":" (a drive or a URL scheme).
    static bool IsSafeRelativePath(std::string_view name);
};

}  // namespace Velorn
