#include "framework/resources/files/path_helper.h"

#include <filesystem>

namespace Velorn {

std::string PathHelper::FileNameWithoutSuffix(const std::string& name) {
    size_t dot = name.rfind('.');
    if (dot == std::string::npos || dot == 0) return name;
    return name.substr(0, dot);
}

std::string PathHelper::FullAssetPath2Name(const std::string& fullPath) {
    std::string name = FileNameWithoutSuffix(fullPath);
    size_t slash = name.rfind('/');
    if (slash == std::string::npos || slash == 0) return name;
    return name.substr(slash + 1);
}

std::string PathHelper::GetFolderPath(const std::string& filePath) {
    std::error_code ec;
    std::filesystem::path full = std::filesystem::absolute(filePath, ec);
    if (ec) full = filePath;
    return full.parent_path().string() + "/";
}

bool PathHelper::IsSafeRelativePath(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.front() == '\\') return false;
    if (name.find(':') != std::string_view::npos) return false;
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find_first_of("/\\", start);
        std::string_view part =
            name.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (part == "..") return false;
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return true;
}

}  // namespace Velorn
