/*
 * Reads zip archives through libzip, from a file or from memory, and writes their entries below a
 * target folder. Extract checks the whole entry list first, so a refused name, link or declared
 * size stops the archive before anything is written. Each file entry then goes to a temporary file
 * beside its target and is renamed into place once its byte count matches the declared one.
 * Failures are thrown through Fail, and the owning objects close the archive, the entry and the
 * temporary file on the way out. Entries finished before a failure stay in the folder.
 */
#include "framework/resources/hotupdate/zip_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/exceptions.h"
#include "framework/resources/files/path_helper.h"

namespace Velorn {
namespace {

namespace fs = std::filesystem;

// The largest single read; it also sets how often the cancel flag is checked and progress is
// reported.
constexpr size_t kPiece = 64u << 10;

[[noreturn]] void Fail(const std::string& message) {
    throw engine::IOException(message);
}

struct ArchiveCloser {
    // Archives are only read here, so they are dropped without writing anything back.
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;

std::string ErrorText(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    // Copied into a string before zip_error_fini, which may free the text.
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

// Opening an archive or an entry reads entry times through mktime, whose time-zone state glibc
// guards with a lock of its own that ThreadSanitizer cannot see: opens happen one at a time.
std::mutex& OpenLock() {
    static std::mutex lock;
    return lock;
}

Archive OpenFile(const std::string& path) {
    std::lock_guard held(OpenLock());
    int code = 0;
    // ZIP_CHECKCONS adds consistency checks, so an archive whose structures disagree fails here
    // rather than midway through extraction.
    zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!archive) Fail("Cannot open the zip archive " + path + ": " + ErrorText(code));
    return Archive(archive);
}

Archive OpenData(std::string_view data) {
    std::lock_guard held(OpenLock());
    zip_error_t error;
    zip_error_init(&error);
    // The 0 leaves the buffer with the caller: libzip neither copies nor frees it, so `data` must
    // outlive the returned archive.
    zip_source_t* source = zip_source_buffer_create(data.data(), data.size(), 0, &error);
    zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error) : nullptr;
    if (!archive) {
        std::string text = zip_error_strerror(&error);
        // zip_open_from_source takes the source over only when it succeeds; after a failure it is
        // still ours to free.
        if (source) zip_source_free(source);
        zip_error_fini(&error);
        Fail("Cannot open the zip archive in memory: " + text);
    }
    zip_error_fini(&error);
    return Archive(archive);
}

zip_file_t* OpenEntry(zip_t* archive, zip_uint64_t index) {
    // Only the open is serialized; the reads that follow run without the lock, so several
    // extractions can proceed side by side.
    std::lock_guard held(OpenLock());
    return zip_fopen_index(archive, index, 0);
}

struct EntryInfo {
    std::string name;
    uint64_t size = 0;
    bool folder = false;
};

// Names, sizes and kinds of every entry, or the reason the archive is refused.
std::vector<EntryInfo> CheckEntries(zip_t* archive, uint64_t maxTotalBytes) {
    zip_int64_t count = zip_get_num_entries(archive, 0);
    std::vector<EntryInfo> entries;
    uint64_t total = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        // The valid bits tell which fields libzip filled in; without name and size the checks
        // below would have nothing to work on.
        if (zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &st) != 0 ||
            !(st.valid & ZIP_STAT_NAME) || !(st.valid & ZIP_STAT_SIZE))
            Fail(std::string("Cannot read the zip entry list: ") + zip_strerror(archive));
        EntryInfo entry{st.name, st.size, std::string_view(st.name).ends_with('/')};
        if (!PathHelper::IsSafeRelativePath(entry.name))
            Fail("Zip entry leads outside the target folder: " + entry.name);
        zip_uint8_t system = 0;
        zip_uint32_t attributes = 0;
        // Only Unix-made entries carry a file type here; for others the trailing slash alone marks
        // a folder.
        if (zip_file_get_external_attributes(archive, static_cast<zip_uint64_t>(i), 0, &system,
                                             &attributes) == 0 &&
            system == ZIP_OPSYS_UNIX) {
            // The upper 16 bits hold the Unix mode: 0xA1FF0000 gives 0xA1FF, and masking with
            // S_IFMT leaves 0xA000, a link.
            mode_t type = (attributes >> 16) & S_IFMT;
            if (type == S_IFLNK) Fail("Zip entry is a link: " + entry.name);
            // Any other kind (a pipe read by "zip -", ...) is written as a plain file.
            if (type == S_IFDIR) entry.folder = true;
        }
        total += entry.size;
        // The entry's own size is tested as well because the sum can wrap: 10 plus 2^64 - 1 gives
        // 9, which would pass the total test alone.
        if (entry.size > maxTotalBytes || total > maxTotalBytes)
            Fail("Zip archive declares more than the limit of " + std::to_string(maxTotalBytes) +
                 " bytes: " + entry.name + " alone brings it to " + std::to_string(total));
        entries.push_back(std::move(entry));
    }
    return entries;
}

bool IsInside(const fs::path& path, const fs::path& root) {
    // Compared by path component, not by character, so "/data/res2" is not inside "/data/res". The
    // root counts as inside itself.
    auto [r, p] = std::mismatch(root.begin(), root.end(), path.begin(), path.end());
    return r == root.end();
}

// The folder made for `relative` below `root`, checked to be still below it once links are
// resolved (a link already in the folder must not carry a write elsewhere).
fs::path MakeFolderInside(const fs::path& root, const fs::path& relative, const std::string& entryName) {
    // `relative` is empty for an entry at the top level; the result is then the root itself.
    fs::path folder = root / relative;
    std::error_code ec;
    fs::create_directories(folder, ec);
    // An error is passed over when the folder exists all the same, for example because another
    // extraction made it meanwhile.
    if (ec && !fs::is_directory(folder))
        Fail("Cannot create the folder " + folder.string() + ": " + ec.message());
    fs::path real = fs::canonical(folder, ec);
    if (ec || !IsInside(real, root)) Fail("Zip entry leads outside the target folder: " + entryName);
    // The resolved path is returned, so the file is written to the very folder that was checked.
    return real;
}

// Holds one output file until Commit; a Writer destroyed before that removes its temporary file,
// so a failed entry leaves no partial file under its real name.
class Writer {
  public:
    // The temporary file's name is short whatever the entry's name, and a new one of its own
    // (O_EXCL): it never stands for an entry or a file already in the folder.
    Writer(const fs::path& folder, const std::string& fileName) : m_Target(folder / fileName) {
        // Shared by the writers of all extraction threads; the process id in the name keeps
        // separate processes apart.
        static std::atomic<unsigned> counter{0};
        for (int attempt = 0; attempt < 100 && m_Fd < 0; ++attempt) {
            m_Temp = folder / (".unzip." + std::to_string(::getpid()) + "." +
                               std::to_string(counter.fetch_add(1, std::memory_order_relaxed)));
            // Made in the target's own folder, so the rename in Commit stays within one directory.
            m_Fd = ::open(m_Temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
            // Only a name already taken is worth another number; a different error would just
            // repeat.
            if (m_Fd < 0 && errno != EEXIST) break;
        }
        if (m_Fd < 0) {
            // Saved at once, since building the message may change errno.
            int code = errno;
            Fail("Cannot create a temporary file in " + folder.string() + ": " + std::strerror(code));
        }
    }
    ~Writer() {
        if (m_Fd >= 0) ::close(m_Fd);
        if (!m_Done) ::unlink(m_Temp.c_str());
    }
    void Write(const char* data, size_t size) {
        while (size > 0) {
            ssize_t n = ::write(m_Fd, data, size);
            // An interrupted call wrote nothing and is repeated; a short write moves on by `n`
            // bytes and loops for the rest.
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) Fail("Cannot write " + m_Temp.string() + ": " + std::strerror(errno));
            data += n;
            size -= static_cast<size_t>(n);
        }
    }
    void Commit() {
        int fd = m_Fd;
        // Given up before the close, so the destructor cannot close the number again after another
        // thread has received it for a new file.
        m_Fd = -1;
        // Close can report a late write error, so it is checked before the file takes its real
        // name.
        if (::close(fd) != 0) Fail("Cannot write " + m_Temp.string() + ": " + std::strerror(errno));
        // A rename replaces a link standing at the target itself, never what it points to.
        if (::rename(m_Temp.c_str(), m_Target.c_str()) != 0)
            Fail("Cannot write " + m_Target.string() + ": " + std::strerror(errno));
        // Set last: after a failed close or rename the destructor still removes the temporary
        // file.
        m_Done = true;
    }

  private:
    fs::path m_Target;
    fs::path m_Temp;
    int m_Fd = -1;
    bool m_Done = false;
};

void ExtractEntry(zip_t* archive, zip_uint64_t index, const EntryInfo& entry, const fs::path& folder,
                  const std::string& fileName, const ZipReader::Progress& progress) {
    zip_file_t* file = OpenEntry(archive, index);
    if (!file) Fail("Cannot read the zip entry " + entry.name + ": " + zip_strerror(archive));
    std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> closer(file, zip_fclose);
    Writer writer(folder, fileName);
    std::vector<char> piece(kPiece);
    uint64_t processed = 0;
    while (true) {
        // Cancelling leaves by exception, so the unfinished file is removed like that of any
        // failed entry.
        if (progress.cancel && progress.cancel->load(std::memory_order_acquire)) Fail("Extraction cancelled");
        // One byte past the declared size is asked for: it shows an entry that holds more.
        size_t want = static_cast<size_t>(std::min<uint64_t>(piece.size(), entry.size + 1 - processed));
        zip_int64_t read = zip_fread(file, piece.data(), want);
        if (read < 0) Fail("Cannot read the zip entry " + entry.name + ": " + zip_file_strerror(file));
        if (read == 0) break;
        processed += static_cast<uint64_t>(read);
        // Tested before the write, so surplus bytes do not reach the disk.
        if (processed > entry.size)
            Fail("Zip entry " + entry.name + " holds more than the " + std::to_string(entry.size) +
                 " bytes it declares");
        writer.Write(piece.data(), static_cast<size_t>(read));
        if (progress.onBytes)
            progress.onBytes(static_cast<int64_t>(processed), static_cast<int64_t>(entry.size));
    }
    // An entry that ends early is refused before Commit, and a file already at the target stays
    // untouched.
    if (processed != entry.size)
        Fail("Zip entry " + entry.name + " holds " + std::to_string(processed) + " of the " +
             std::to_string(entry.size) + " bytes it declares");
    writer.Commit();
}

void Extract(zip_t* archive, const std::string& outDirPath, uint64_t maxTotalBytes,
             const ZipReader::Progress& progress) {
    std::vector<EntryInfo> entries = CheckEntries(archive, maxTotalBytes);
    std::error_code ec;
    fs::create_directories(outDirPath, ec);
    // This call overwrites `ec`, so an error from creating the folder counts only if the folder
    // cannot be resolved now. The canonical root is what IsInside needs for its comparison.
    fs::path root = fs::canonical(outDirPath, ec);
    if (ec) Fail("Cannot create the folder " + outDirPath + ": " + ec.message());
    for (size_t i = 0; i < entries.size(); ++i) {
        const EntryInfo& entry = entries[i];
        // "a/./b//c.txt" becomes "a/b/c.txt", so the split into folder and file name below is
        // exact.
        fs::path relative = fs::path(entry.name).lexically_normal();
        if (entry.folder) {
            MakeFolderInside(root, relative, entry.name);
        } else {
            // Archives need not list their folders, so the parent is made for each file. The index
            // `i` fits the archive because CheckEntries adds one element per entry, in order.
            fs::path folder = MakeFolderInside(root, relative.parent_path(), entry.name);
            ExtractEntry(archive, i, entry, folder, relative.filename().string(), progress);
        }
        // Folders count too, which matches the total from CountEntries and lets progress reach 1.
        if (progress.onEntryDone) progress.onEntryDone();
    }
}

}  // namespace

int64_t ZipReader::CountEntries(const std::string& zipFilePath) {
    Archive archive = OpenFile(zipFilePath);
    return zip_get_num_entries(archive.get(), 0);
}

void ZipReader::ExtractToFolder(const std::string& zipFilePath, const std::string& outDirPath,
                                uint64_t maxTotalBytes, const Progress& progress) {
    Archive archive = OpenFile(zipFilePath);
    Extract(archive.get(), outDirPath, maxTotalBytes, progress);
}

void ZipReader::ExtractDataToFolder(std::string_view zipData, const std::string& outDirPath,
                                    uint64_t maxTotalBytes) {
    // The archive reads straight from `zipData` and is gone when this returns, so the caller's
    // bytes must last only for the call.
    Archive archive = OpenData(zipData);
    Extract(archive.get(), outDirPath, maxTotalBytes, Progress{});
}

std::string ZipReader::ReadEntry(std::string_view zipData, int64_t index, uint64_t maxBytes) {
    Archive archive = OpenData(zipData);
    zip_stat_t st;
    zip_stat_init(&st);
    // The sign is tested before the cast, which would turn -1 into a huge index.
    if (index < 0 || zip_stat_index(archive.get(), static_cast<zip_uint64_t>(index), 0, &st) != 0 ||
        !(st.valid & ZIP_STAT_SIZE))
        Fail("No zip entry " + std::to_string(index) + ": " + zip_strerror(archive.get()));
    // Checked before the string is allocated, so the declared size cannot ask for more memory than
    // `maxBytes`.
    if (st.size > maxBytes)
        Fail("Zip entry declares " + std::to_string(st.size) + " bytes, more than the limit of " +
             std::to_string(maxBytes));
    zip_file_t* file = OpenEntry(archive.get(), static_cast<zip_uint64_t>(index));
    if (!file) Fail(std::string("Cannot read the zip entry: ") + zip_strerror(archive.get()));
    std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> closer(file, zip_fclose);
    std::string content(static_cast<size_t>(st.size), '\0');
    // An entry of size 0 needs no read and gives an empty string.
    zip_int64_t read = content.empty() ? 0 : zip_fread(file, content.data(), content.size());
    // A short read fails as well: 480 bytes for a declared 500 throws instead of returning content
    // padded with zeros.
    if (read < 0 || static_cast<uint64_t>(read) != st.size)
        Fail(std::string("Cannot read the zip entry: ") + zip_file_strerror(file));
    return content;
}

}  // namespace Velorn
