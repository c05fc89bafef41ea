// Zip archives made by hand for tests of hostile archives: deflated entries whose declared size may
// lie, and raw deflate streams of many zeros made piece by piece (never a buffer of the whole size).
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

// A raw deflate stream of `zeros` zero bytes followed by `text`, and the CRC-32 of those bytes.
std::pair<std::string, uint32_t> DeflateZeros(uint64_t zeros, const std::string& text = "");

// One deflated entry of a hand-made archive; its declared size may lie.
struct ZipEntry {
    std::string name;
    std::string deflated;
    uint32_t crc;
    uint64_t declaredSize;
    bool zip64 = false;
};

// An entry of `zeros` zero bytes then `text` that declares its true size.
ZipEntry HonestEntry(const std::string& name, uint64_t zeros, const std::string& text = "");
// The archive's bytes: local headers and data, the central directory, its end record.
std::string ZipPackage(const std::vector<ZipEntry>& entries);

}  // namespace testing_support
