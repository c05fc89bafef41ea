/*
 * Builds zip archives in memory field by field, using zlib for compression and checksums.
 * ZipPackage writes what each entry declares without comparing it with the data. Local headers and
 * data grow in one string and the directory in another, joined at the end.
 */
#include "support/zip_builder.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>

namespace testing_support {
namespace {

// Writes the low byte first and drops bytes beyond the count: 0x0403 in 2 bytes becomes 03 04.
void Le(std::string& out, uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>((v >> (8 * i)) & 0xff);
}

}  // namespace

std::pair<std::string, uint32_t> DeflateZeros(uint64_t zeros, const std::string& text) {
    z_stream z{};
    // Window bits of -15 give a raw stream without zlib header or trailer, as zip entries need, so
    // feed computes the CRC itself.
    EXPECT_EQ(deflateInit2(&z, 9, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY), Z_OK);
    std::string out, piece(1 << 20, '\0'), in(1 << 20, '\0');
    uLong crc = crc32(0, nullptr, 0);
    auto feed = [&](const char* data, size_t size, int flush) {
        crc = crc32(crc, reinterpret_cast<const Bytef*>(data), static_cast<uInt>(size));
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data));
        z.avail_in = static_cast<uInt>(size);
        // A completely filled piece may mean more output is waiting, so deflate runs again until
        // it leaves room.
        do {
            z.next_out = reinterpret_cast<Bytef*>(piece.data());
            z.avail_out = static_cast<uInt>(piece.size());
            deflate(&z, flush);
            out.append(piece.data(), piece.size() - z.avail_out);
        } while (z.avail_out == 0);
    };
    for (uint64_t left = zeros; left > 0;) {
        size_t n = static_cast<size_t>(std::min<uint64_t>(left, in.size()));
        feed(in.data(), n, Z_NO_FLUSH);
        left -= n;
    }
    // Runs even when text is empty, because Z_FINISH is what ends the stream.
    feed(text.data(), text.size(), Z_FINISH);
    deflateEnd(&z);
    return {out, static_cast<uint32_t>(crc)};
}

ZipEntry HonestEntry(const std::string& name, uint64_t zeros, const std::string& text) {
    auto [data, crc] = DeflateZeros(zeros, text);
    return ZipEntry{name, data, crc, zeros + text.size()};
}

std::string ZipPackage(const std::vector<ZipEntry>& entries) {
    std::string file, directory;
    for (const ZipEntry& e : entries) {
        std::string extra;
        if (e.zip64) {
            // The zip64 extra field carries 16 bytes of sizes, uncompressed first; 0xFFFFFFFF in
            // the 32-bit fields sends readers here.
            Le(extra, 1, 2);
            Le(extra, 16, 2);
            Le(extra, e.declaredSize, 8);
            Le(extra, e.deflated.size(), 8);
        }
        uint32_t size32 = e.zip64 ? 0xFFFFFFFFu : static_cast<uint32_t>(e.declaredSize);
        uint32_t compressed32 = e.zip64 ? 0xFFFFFFFFu : static_cast<uint32_t>(e.deflated.size());
        // What the local header and the central directory record both say: the version needed,
        // no flags, deflate, 1980-01-01 00:00, the checksum, the sizes and the name's and extra
        // field's lengths.
        auto fields = [&](std::string& out) {
            Le(out, e.zip64 ? 45 : 20, 2);
            Le(out, 0, 2);
            Le(out, 8, 2);
            Le(out, 0, 2);
            Le(out, 0x21, 2);
            Le(out, e.crc, 4);
            Le(out, compressed32, 4);
            Le(out, size32, 4);
            Le(out, e.name.size(), 2);
            Le(out, extra.size(), 2);
        };
        // Taken before the header is appended, so the directory record points at this entry's
        // local header.
        uint64_t offset = file.size();
        Le(file, 0x04034b50, 4);
        fields(file);
        file += e.name + extra + e.deflated;
        Le(directory, 0x02014b50, 4);
        Le(directory, 20, 2);
        fields(directory);
        Le(directory, 0, 2);
        Le(directory, 0, 2);
        Le(directory, 0, 2);
        Le(directory, 0, 4);
        Le(directory, offset, 4);
        directory += e.name + extra;
    }
    std::string end;
    Le(end, 0x06054b50, 4);
    Le(end, 0, 2);
    Le(end, 0, 2);
    Le(end, entries.size(), 2);
    Le(end, entries.size(), 2);
    Le(end, directory.size(), 4);
    // The directory follows file directly, so the length of file is the directory's starting
    // offset.
    Le(end, file.size(), 4);
    Le(end, 0, 2);
    return file + directory + end;
}

}  // namespace testing_support
