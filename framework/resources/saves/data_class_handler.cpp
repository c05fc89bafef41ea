/*
 * Turns a class's type into the path of its save file and clears unusable files out of the way.
 * DottedClassName feeds FilePathOf, which hashes the name when encryption is on and puts
 * RecorderFolder before it. The KeepDamagedFile and KeepAside helpers then rename what a load
 * could not use. None of this keeps state; the per-class state lives in the handler template.
 */
#include "framework/resources/saves/data_class_handler.h"

#include "engine/core/type_name.h"
#include "framework/resources/files/file_path.h"

namespace Velorn {
namespace {

constexpr const char* kRecorderFolder = "/cache/";

// UTF-16 code units of UTF-8 text (malformed bytes count as one unit each).
std::u16string Utf16(std::string_view text) {
    std::u16string out;
    for (size_t i = 0; i < text.size();) {
        auto b = static_cast<unsigned char>(text[i]);
        uint32_t cp = b;
        size_t n = 1;
        if (b >= 0xF0 && i + 3 < text.size() + 0) {
            cp = ((b & 0x07) << 18) | ((text[i + 1] & 0x3F) << 12) | ((text[i + 2] & 0x3F) << 6) |
                 (text[i + 3] & 0x3F);
            n = 4;
        } else if (b >= 0xE0 && i + 2 < text.size()) {
            cp = ((b & 0x0F) << 12) | ((text[i + 1] & 0x3F) << 6) | (text[i + 2] & 0x3F);
            n = 3;
        } else if (b >= 0xC0 && i + 1 < text.size()) {
            cp = ((b & 0x1F) << 6) | (text[i + 1] & 0x3F);
            n = 2;
        }
        // Code points above 0xFFFF become a surrogate pair: U+1F600 leaves 0xF600, which gives
        // 0xD83D and 0xDE00.
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (cp >> 10));
            out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
        i += n;
    }
    return out;
}

}  // namespace

// Even-indexed units feed h1 and odd-indexed ones h2. For "A", h1 becomes 177573 ^ 65 = 177636 and
// h2 stays 5381. Unsigned arithmetic lets both wrap modulo 2^32, and the signed result may be
// negative. Existing files are found by this number, so any change here loses them.
int32_t DataClassFiles::NameHash(std::string_view name) {
    std::u16string units = Utf16(name);
    uint32_t h1 = 5381, h2 = 5381;
    // A unit of value 0 ends the text.
    for (size_t i = 0; i < units.size() && units[i] != 0; i += 2) {
        h1 = (h1 * 33u) ^ units[i];
        if (i + 1 == units.size() || units[i + 1] == 0) break;
        h2 = (h2 * 33u) ^ units[i + 1];
    }
    return static_cast<int32_t>(h1 + h2 * 1566083941u);
}

std::string DataClassFiles::RecorderFolder() {
    return FilePath::GetPersistentPath(kRecorderFolder);
}

// The key, when given, follows the name with no separator.
std::string DataClassFiles::FilePathOf(const std::string& fullClassName, bool encry, const std::string* key) {
    std::string name = encry ? std::to_string(NameHash(fullClassName)) : fullClassName;
    if (key) return Format("{0}{1}{2}", RecorderFolder(), name, *key);
    return Format("{0}{1}", RecorderFolder(), name);
}

std::string DataClassFiles::DottedClassName(const std::type_info& type) {
    std::string name = engine::FullTypeName(type);
    for (size_t at = name.find("::"); at != std::string::npos; at = name.find("::", at + 1))
        name.replace(at, 2, ".");
    return name;
}

void DataClassFiles::KeepDamagedFile(const std::string& path) {
    std::string aside = engine::FileIo::MoveAside(path);
    if (aside.empty())
        Log::e("Could not move the damaged save file aside: {0}", path);
    else
        Log::w("Damaged save file kept as {0}", aside);
}

// On false the caller must stop saving, because the old file still lies at `path`.
bool DataClassFiles::KeepAside(const std::string& path, const std::string& why) {
    std::string aside = engine::FileIo::MoveAside(path);
    if (aside.empty()) {
        Log::e("The save file {0} {1}; it could not be moved aside, so nothing is saved over it this run",
               path, why);
        return false;
    }
    Log::e("The save file {0} {1}; kept it as {2}", path, why, aside);
    return true;
}

// Creates nothing itself, so Load asks for the file path first, which runs RecorderFolder. The
// error_code overload turns a failed query into false instead of an exception.
bool DataClassFiles::FolderReady() {
    std::error_code ec;
    return std::filesystem::is_directory(FilePath::persistentDataPath() + kRecorderFolder, ec);
}

}  // namespace Velorn
