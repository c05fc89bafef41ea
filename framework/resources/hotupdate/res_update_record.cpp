/*
 * Keeps a journal of finished units twice: as lines in the package's record file and as a list in
 * memory. Load fills the list from the file, ModifyAssetDataTable replays the list into a table,
 * and AddRecord extends both. Load and AddRecord share one stream, opened on first need and held
 * until Close or Delete. File errors are caught and logged here, so a caller learns of a failed
 * open through isOpen rather than an exception.
 */
#include "framework/resources/hotupdate/res_update_record.h"

#include <filesystem>
#include <limits>
#include <sstream>

#include "engine/core/exceptions.h"
#include "framework/core/extensions/helper.h"
#include "framework/core/log/log.h"
#include "framework/core/format/string_format.h"
#include "framework/resources/packages/asset_data_table.h"
#include "framework/resources/files/file_path.h"
#include "framework/resources/hotupdate/res_package.h"

namespace Velorn {
namespace {

namespace fs = std::filesystem;

// The range check keeps the caller's narrowing cast from changing the value: "3000000000" fits 64
// bits but exceeds 2147483647, so as a file size it throws instead of wrapping.
int64_t ParseInteger(const std::string& text, int64_t lowest, int64_t highest) {
    std::optional<int64_t> value = Helper::TryParseInt64(text);
    if (!value) throw engine::FormatException();
    if (*value < lowest || *value > highest)
        throw engine::OverflowException("Value was either too large or too small for an Int32.");
    return *value;
}

// Empty parts are kept, so n separators give n + 1 parts: "a:m:5:9\n" split at the newline gives
// "a:m:5:9" and "".
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

}  // namespace

// `param` must hold at least four parts, as the indexes are not checked here; Load tests the count
// first. Further parts are ignored.
void ResUpdateRecord::RecordCell::SetData(const std::vector<std::string>& param) {
    name = param[0];
    md5 = param[1];
    fileSize = static_cast<int32_t>(
        ParseInteger(param[2], std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
    buildTime =
        ParseInteger(param[3], std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max());
}

void ResUpdateRecord::RecordCell::SetData(std::string recordName, std::string recordMd5, int32_t size,
                                          int64_t time) {
    name = std::move(recordName);
    md5 = std::move(recordMd5);
    fileSize = size;
    buildTime = time;
}

ResUpdateRecord::ResUpdateRecord(std::shared_ptr<ResPackage> package) : m_Package(std::move(package)) {}

ResUpdateRecord::~ResUpdateRecord() = default;

// The first three parts are joined without a separator, so the folder paths must bring their own
// slashes.
std::string ResUpdateRecord::recordFilePath() const {
    return FilePath::persistentDataPath4Res() + m_Package->relativePath() + m_Package->packageName() +
           "/update_config.bin";
}

void ResUpdateRecord::OpenRecordFileStream(bool create) {
    if (m_RecordFileStream) return;
    try {
        std::string path = recordFilePath();
        std::error_code ec;
        bool exists = fs::exists(path, ec);
        if (!exists && !create) return;
        // Opening with in and out does not create a missing file, so an empty one is made first;
        // `made` closes at the end of this block, before the real stream opens.
        if (!exists) {
            fs::create_directories(fs::path(path).parent_path(), ec);
            std::ofstream made(path, std::ios::binary);
            if (!made) throw engine::IOException("Could not create the file " + path);
        }
        auto stream = std::make_unique<std::fstream>(path, std::ios::in | std::ios::out | std::ios::binary);
        if (!*stream) throw engine::IOException("Could not open the file " + path);
        // Stored only after the open succeeded, so a non-null member means that the file was
        // opened.
        m_RecordFileStream = std::move(stream);
    } catch (const std::exception& e) {
        Log::e(e);
    }
}

void ResUpdateRecord::Load() {
    OpenRecordFileStream(false);
    if (!m_RecordFileStream) return;
    // Cleared only once a file is open: a second Load replaces the records instead of doubling
    // them, and without a file the list stays as it was.
    m_UpdateRecordList.clear();
    try {
        std::fstream& stream = *m_RecordFileStream;
        stream.seekg(0, std::ios::end);
        std::streamoff length = stream.tellg();
        // Covers an empty file (0) and a failed position query (-1); the list is then empty.
        if (length <= 0) return;
        stream.seekg(0);
        std::string text(static_cast<size_t>(length), '\0');
        if (!stream.read(text.data(), length))
            throw engine::IOException("Could not read " + recordFilePath());
        // A file stream needs a seek between reading and writing; this one also leaves the
        // position where new lines belong.
        stream.seekp(0, std::ios::end);
        for (const std::string& line : Split(text, '\n')) {
            if (line.empty()) continue;
            std::vector<std::string> fields = Split(line, ':');
            // A line with too few fields, such as "a:m:12", is skipped and reading goes on, while
            // a bad number throws and ends the loop.
            if (fields.size() <= 3) continue;
            RecordCell cell;
            cell.SetData(fields);
            m_UpdateRecordList.push_back(std::move(cell));
        }
    } catch (const std::exception& e) {
        Log::e(e);
    }
}

void ResUpdateRecord::AddRecord(const std::string& name, const std::string& md5, int32_t fileSize,
                                int64_t buildTime) {
    OpenRecordFileStream(true);
    if (!m_RecordFileStream) return;
    try {
        std::fstream& stream = *m_RecordFileStream;
        // Error bits left by an earlier failed read or write would make the seek and the write
        // below fail too.
        stream.clear();
        stream.seekp(0, std::ios::end);
        // Unit "ui/a" with md5 "9f", size 120 and time 7 becomes "ui/a:9f:120:7". Nothing is
        // escaped, so name and md5 must hold no colon or newline.
        std::string line = Format("{0}:{1}:{2}:{3}\n", name, md5, fileSize, buildTime);
        if (!stream.write(line.data(), static_cast<std::streamsize>(line.size())) || !stream.flush())
            throw engine::IOException("Could not write " + recordFilePath());
        // Reached only after the flush succeeded, so a record whose write failed is not listed.
        RecordCell cell;
        cell.SetData(name, md5, fileSize, buildTime);
        m_UpdateRecordList.push_back(std::move(cell));
    } catch (const std::exception& e) {
        Log::e(e);
    }
}

void ResUpdateRecord::ModifyAssetDataTable(AssetDataTable* table) const {
    if (!table) return;
    // Records run in file order, so for a unit the table already holds, the last record of that
    // name wins.
    for (const RecordCell& cell : m_UpdateRecordList) {
        if (ABUnit* unit = table->GetABUnit(cell.name)) {
            unit->buildTime = cell.buildTime;
            unit->md5 = cell.md5;
            unit->fileSize = cell.fileSize;
        } else {
            // The record knows the unit's size: the table gets it, not a stand-in value.
            table->AddAssetBundleName(cell.name, std::nullopt, cell.md5, cell.fileSize, cell.buildTime,
                                      nullptr);
        }
    }
}

void ResUpdateRecord::Close() {
    // The list stays in memory, so the records can still be replayed; the next AddRecord opens the
    // file again.
    m_RecordFileStream.reset();
}

void ResUpdateRecord::Delete() {
    // The stream goes first, so the file is not removed while still open here. A missing file is
    // no error, and the list is kept.
    Close();
    try {
        std::string path = recordFilePath();
        std::error_code ec;
        if (fs::exists(path, ec) && !fs::remove(path, ec))
            throw engine::IOException("Could not delete " + path + ": " + ec.message());
    } catch (const std::exception& e) {
        Log::e(e);
    }
}

}  // namespace Velorn
