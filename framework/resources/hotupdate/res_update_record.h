// ResUpdateRecord: the units of one package that finished downloading during an update, one line
// each ("name:md5:size:buildTime\n", UTF-8) in the package's record file, so that an interrupted
// update replays them into the asset-bundle table instead of downloading them again. Every file
// operation logs its own failure; a failed open leaves the record closed. Main thread only.
#pragma once
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace Velorn {

class AssetDataTable;
class ResPackage;

class ResUpdateRecord {
  public:
    struct RecordCell {
        std::string name;
        std::string md5;
        int64_t buildTime = 0;
        int32_t fileSize = 0;

        // Name, md5, size and build time from a split line; FormatException (or OverflowException)
        // for a size or build time that is not an integer of its width.
        void SetData(const std::vector<std::string>& param);
        void SetData(std::string recordName, std::string recordMd5, int32_t size, int64_t time);
    };

    explicit ResUpdateRecord(std::shared_ptr<ResPackage> package);
    ~ResUpdateRecord();
    ResUpdateRecord(const ResUpdateRecord&) = delete;
    ResUpdateRecord& operator=(const ResUpdateRecord&) = delete;

    // Res folder, relative path, package name, "/update_config.bin".
    std::string recordFilePath() const;
    // Opens an existing file for reading and writing, or creates it when `create` is set; nothing
    // while a file is open.
    void OpenRecordFileStream(bool create);
    // Reads the file into the list; a line that does not parse ends the reading, keeping the
    // records before it. The file stays open, at its end.
    void Load();
    void AddRecord(const std::string& name, const std::string& md5, int32_t fileSize, int64_t buildTime);
    // Each record updates its unit in place, or adds the unit when the table lacks it.
    void ModifyAssetDataTable(AssetDataTable* table) const;
    void Close();
    void Delete();

    const std::vector<RecordCell>& records() const { return m_UpdateRecordList; }
    bool isOpen() const { return m_RecordFileStream != nullptr; }

  private:
    std::vector<RecordCell> m_UpdateRecordList;
    std::unique_ptr<std::fstream> m_RecordFileStream;
    std::shared_ptr<ResPackage> m_Package;
};

}  // namespace Velorn
