/*
 * Builds zip packages byte by byte and opens them as asset bundles to see which entries load and
 * which are refused. Deflate makes the compressed data and its checksum, Honest wraps them as an
 * entry with true sizes, Package lays the entries out as a zip file, and Open writes it to the
 * data folder and loads it. A test changes the declared size of an honest entry before packing, so
 * the headers lie while the compressed data stays well formed. Open also keeps the path, which the
 * expected log lines contain.
 */
#include "engine/assets/asset_bundle.h"

#include <zlib.h>

#include <cstdint>
#include <fstream>

#include "engine/assets/asset.h"
#include "support/world_fixture.h"

namespace {

// Appends the low `bytes` bytes of v, lowest first, as zip stores its numbers: Le(out, 0x0102, 2)
// adds 02, then 01. Higher bytes are dropped without notice. The 64-bit parameter keeps the shifts
// valid for 8-byte sizes.
void Le(std::string& out, uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>((v >> (8 * i)) & 0xff);
}

// A raw deflate stream of `zeros` zero bytes followed by `text`, made piece by piece (no buffer of
// the whole size), and the CRC-32 of those bytes.
std::pair<std::string, uint32_t> Deflate(uint64_t zeros, const std::string& text = "") {
    z_stream z{};
    // Negative window bits give a raw stream with no zlib header or trailer, which is the form a
    // zip entry holds.
    EXPECT_EQ(deflateInit2(&z, 9, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY), Z_OK);
    std::string out, piece(1 << 20, '\0'), in(1 << 20, '\0');
    uLong crc = crc32(0, nullptr, 0);
    auto feed = [&](const char* data, size_t size, int flush) {
        // A zip checksum covers the bytes before compression.
        crc = crc32(crc, reinterpret_cast<const Bytef*>(data), static_cast<uInt>(size));
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data));
        z.avail_in = static_cast<uInt>(size);
        // A completely filled buffer may mean more output is waiting, so deflate runs again until
        // it leaves some room.
        do {
            z.next_out = reinterpret_cast<Bytef*>(piece.data());
            z.avail_out = static_cast<uInt>(piece.size());
            deflate(&z, flush);
            out.append(piece.data(), piece.size() - z.avail_out);
        } while (z.avail_out == 0);
    };
    // Pieces of at most 1 MiB: 8 << 20 zeros take eight rounds, and a count of zero skips the
    // loop.
    for (uint64_t left = zeros; left > 0;) {
        size_t n = static_cast<size_t>(std::min<uint64_t>(left, in.size()));
        feed(in.data(), n, Z_NO_FLUSH);
        left -= n;
    }
    // Needed even when text is empty, since Z_FINISH is what ends the stream.
    feed(text.data(), text.size(), Z_FINISH);
    deflateEnd(&z);
    return {out, static_cast<uint32_t>(crc)};
}

// One deflated entry of a hand-made package; its declared size may lie.
struct Entry {
    std::string name;
    std::string deflated;
    uint32_t crc;
    uint64_t declaredSize;
    // Moves both sizes into a 64-bit extra field, needed once a declared size passes 32 bits.
    bool zip64 = false;
};

// Declares exactly what the data inflates to: 3 zeros and "text" give 7.
Entry Honest(const std::string& name, uint64_t zeros, const std::string& text = "") {
    auto [data, crc] = Deflate(zeros, text);
    return Entry{name, data, crc, zeros + text.size()};
}

// Local headers and data gather in `file` while the matching directory records gather in
// `directory`; the directory and the end record go behind the last entry. Entry offsets hold as
// they are because `file` starts the package.
std::string Package(const std::vector<Entry>& entries) {
    std::string file, directory;
    for (const Entry& e : entries) {
        std::string extra;
        if (e.zip64) {
            // Extra field 1 is zip64, here with 16 bytes: the full size, then the compressed one.
            // All ones in the 32-bit size fields send the reader to it.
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
        // Taken before anything of this entry is appended, since the directory must point at the
        // start of its local header.
        uint64_t offset = file.size();
        Le(file, 0x04034b50, 4);
        fields(file);
        file += e.name + extra + e.deflated;
        Le(directory, 0x02014b50, 4);
        // The directory record has one version field more in front of the shared ones; behind them
        // come comment length, disk number, attributes and the local header's offset.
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
    // The count appears twice, for this disk and in total. The directory's size and start follow;
    // it starts at file.size() as it is appended right behind the entries.
    Le(end, entries.size(), 2);
    Le(end, entries.size(), 2);
    Le(end, directory.size(), 4);
    Le(end, file.size(), 4);
    Le(end, 0, 2);
    return file + directory + end;
}

class AssetBundleTest : public testing_support::WorldTest {
  protected:
    std::shared_ptr<engine::AssetBundle> Open(const std::vector<Entry>& entries) {
        path = dataDir() + "/package.ab";
        // The temporary stream closes at the end of this statement, so the file is complete before
        // it is loaded.
        std::ofstream(path, std::ios::binary) << Package(entries);
        return engine::AssetBundle::LoadFromFile(path);
    }
    std::string path;
};

}  // namespace

// A package may declare any size for an entry and inflate to any size: what it declares is never
// allocated up front, and more than the limit, or more or less than declared, is refused.
TEST_F(AssetBundleTest, HostileEntrySizesAreRefusedAndLoggedAndTheRestLoads) {
    constexpr uint64_t limit = engine::AssetBundle::kMaxEntrySize;
    Entry declared4g = Honest("declared4g.txt", 0, "tiny");
    // Just below the all-ones zip64 marker, so it is read as a plain 32-bit size.
    declared4g.declaredSize = 0xFFFFFFF0u;
    Entry huge64 = Honest("zip64.txt", 0, "tiny");
    huge64.declaredSize = uint64_t{1} << 50;
    huge64.zip64 = true;
    // Inflates to 8 MiB against 1000 declared bytes; the short entry below is the reverse, 4 bytes
    // against 60 MiB.
    Entry bomb = Honest("bomb.txt", 8 << 20);
    bomb.declaredSize = 1000;
    Entry shortEntry = Honest("short.txt", 0, "tiny");
    shortEntry.declaredSize = 60 << 20;
    // `why` is how the logged reason must begin; an empty one accepts any reason.
    struct Case {
        Entry entry;
        std::string why;
    } cases[] = {
        {declared4g, "it declares 4294967280 bytes, more than the limit of " + std::to_string(limit)},
        {huge64, "it declares 1125899906842624 bytes, more than the limit of " + std::to_string(limit)},
        {Honest("over.txt", limit + 1), "it declares " + std::to_string(limit + 1) + " bytes"},
        {bomb, ""},
        {shortEntry, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry.name);
        // Without this, an error from an earlier case could still be in the log.
        log().Clear();
        auto bundle = Open({Honest("good.txt", 3, "text"), c.entry});
        ASSERT_NE(bundle, nullptr);
        EXPECT_EQ(bundle->LoadAsset(c.entry.name), nullptr);
        EXPECT_TRUE(log().Contains(engine::LogType::Error,
                                   "Package entry refused: " + c.entry.name + " in " + path + ": " + c.why));
        // The good entry sits in the same package, so one refusal must not spoil the rest. It is
        // found without its extension.
        auto good = std::dynamic_pointer_cast<engine::TextAsset>(bundle->LoadAsset("good"));
        ASSERT_NE(good, nullptr);
        EXPECT_EQ(good->text(), std::string(3, '\0') + "text");
    }
}

TEST_F(AssetBundleTest, AnEntryAtTheLimitLoads) {
    // Exactly the limit is allowed, while over.txt above is one byte longer and refused: together
    // they fix the boundary from both sides.
    auto bundle = Open({Honest("full.txt", engine::AssetBundle::kMaxEntrySize)});
    ASSERT_NE(bundle, nullptr);
    auto full = std::dynamic_pointer_cast<engine::TextAsset>(bundle->LoadAsset("full"));
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(full->bytes().size(), engine::AssetBundle::kMaxEntrySize);
}
