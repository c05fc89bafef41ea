/*
 * Exercises a growable byte buffer with separate read and write positions. Writes append at the
 * write position and reads consume from the read position; the bytes between the two are the
 * readable ones. DiscardReadBytes drops what was read and shifts both positions and their marks
 * down by that amount. The rule behind the later tests is that the read position never passes the
 * write position: moves that would break it are refused with a warning and change nothing.
 */
#include "framework/core/dormant/protocol/byte_buffer.h"

#include <functional>

#include "engine/core/exceptions.h"
#include "support/world_fixture.h"

using Velorn::ByteBuffer;
using Velorn::Bytes;

// The values take 4 + 2 + 8 + 4 + 8 + 1 = 27 bytes, so a buffer of 4 has to grow on the way. They
// must be read in the order and with the widths they were written, as the buffer stores no types.
// ToArray does not consume, since ReadInt still finds the 1 afterwards. The fractions are exact in
// binary, which allows equality.
TEST(ByteBuffer, NumbersAreStoredBigEndianAndReadBack) {
    ByteBuffer b(4);
    b.WriteInt(1);
    EXPECT_EQ(b.ToArray(), (Bytes{0, 0, 0, 1}));
    b.WriteShort(-2);
    b.WriteUlong(0x0102030405060708ull);
    b.WriteFloat(1.5f);
    b.WriteDouble(-0.25);
    b.WriteByte(0x7F);
    EXPECT_EQ(b.ReadInt(), 1);
    EXPECT_EQ(b.ReadShort(), -2);
    EXPECT_EQ(b.ReadUlong(), 0x0102030405060708ull);
    EXPECT_EQ(b.ReadFloat(), 1.5f);
    EXPECT_EQ(b.ReadDouble(), -0.25);
    EXPECT_EQ(b.ReadByte(), 0x7F);
    EXPECT_EQ(b.ReadableBytes(), 0);
    EXPECT_THROW(b.ReadByte(), engine::IndexOutOfRangeException) << "nothing written is left to read";
}

// The given bytes serve as storage, not as content: the byte read back is the 5 just written, not
// a 0xAA.
TEST(ByteBuffer, ABufferOverGivenBytesHasNothingReadableUntilWritten) {
    ByteBuffer b(Bytes(10, 0xAA));
    EXPECT_EQ(b.ReadableBytes(), 0);
    EXPECT_EQ(b.GetCapacity(), 10);
    EXPECT_THROW(b.ReadByte(), engine::IndexOutOfRangeException);
    b.WriteByte(5);
    EXPECT_EQ(b.ReadByte(), 5);
}

// The fixed length is not simply the next power of two, as 3 gives 8 and not 4. Growth first
// doubles the fixed length of the present capacity. When that is too small, it doubles the fixed
// length of the total needed: 4 + 1 + 100 = 105 gives 128, hence 256. The last read shows that the
// first bytes survive both moves.
TEST(ByteBuffer, GrowthFollowsTheFixedLengths) {
    EXPECT_EQ(ByteBuffer::FixLength(2), 2);
    EXPECT_EQ(ByteBuffer::FixLength(3), 8);
    EXPECT_EQ(ByteBuffer::FixLength(5), 8);
    EXPECT_EQ(ByteBuffer::FixLength(8), 8);
    EXPECT_EQ(ByteBuffer::FixLength(9), 16);
    ByteBuffer b(4);
    b.WriteInt(7);
    EXPECT_EQ(b.GetCapacity(), 4);
    b.WriteByte(1);
    EXPECT_EQ(b.GetCapacity(), 16) << "twice the fixed length of 4";
    b.WriteBytes(Bytes(100, 2));
    EXPECT_EQ(b.GetCapacity(), 256) << "twice the fixed length of 105, since 32 is too small";
    EXPECT_EQ(b.ReadInt(), 7);
}

// Three bytes are read, so the cut is 3 and the write position goes from 6 to 3. The read mark
// stood at 1, two before the cut, and becomes 3; that equals the write position, so the reset is
// accepted and leaves nothing to read.
TEST(ByteBuffer, DiscardingReadBytesMovesPositionsAndMarks) {
    ByteBuffer b(16);
    b.WriteBytes(Bytes{1, 2, 3, 4, 5, 6});
    b.ReadByte();
    b.MarkReaderIndex();
    b.ReadByte();
    b.ReadByte();
    b.MarkWriterIndex();
    b.DiscardReadBytes();
    EXPECT_EQ(b.GetReadIndex(), 0);
    EXPECT_EQ(b.ReadableBytes(), 3);
    EXPECT_EQ(b.ToArray(), (Bytes{4, 5, 6}));
    EXPECT_EQ(b.GetCapacity(), 16) << "the capacity field keeps its old value";
    b.ResetWriterIndex();
    EXPECT_EQ(b.GetWriteIndex(), 3) << "a write mark that would fall before the cut moves to the end";
    b.ResetReaderIndex();
    EXPECT_EQ(b.GetReadIndex(), 3) << "a read mark that would fall before the cut becomes the cut's size";
}

// The two numbers after the array are offset and count, so 1, 2 picks the bytes 2, 3. In ReadBytes
// they describe the destination: one byte goes to out[2]. A count beyond the source throws, while
// a negative reader index is ignored.
TEST(ByteBuffer, PositionsMarksAndAppends) {
    ByteBuffer a(2), other(2);
    other.WriteBytes(Bytes{1, 2, 3, 4}, 1, 2);
    a.Write(other);
    EXPECT_EQ(a.ToArray(), (Bytes{2, 3}));
    a.SetReaderIndex(-1);
    EXPECT_EQ(a.GetReadIndex(), 0);
    a.JumpReaderIndex(1);
    Bytes out(3);
    a.ReadBytes(out, 2, 1);
    EXPECT_EQ(out, (Bytes{0, 0, 3}));
    a.Clear();
    EXPECT_EQ(a.ReadableBytes(), 0);
    EXPECT_THROW(a.WriteBytes(Bytes{1}, 0, 2), engine::ArgumentOutOfRangeException);
    Bytes be{1, 2, 3};
    ByteBuffer::Flip(be);
    EXPECT_EQ(be, (Bytes{3, 2, 1}));
}

namespace {

// Nine bytes written (1 to 9) into storage that had to grow for them.
std::unique_ptr<ByteBuffer> NineBytes() {
    // Room may remain behind the ninth byte after growing, so a position can lie inside the
    // storage and still be past what was written.
    auto b = ByteBuffer::Allocate(4);
    b->WriteBytes(Bytes{1, 2, 3, 4, 5, 6, 7, 8, 9});
    return b;
}

}  // namespace

// Each road that could put the read position past the write position (or the write position
// before the read position) is refused with a warning; the next DiscardReadBytes then cuts only
// what was read, and the buffer goes on reading and writing what it holds.
TEST(ByteBuffer, PositionsNeverPassEachOther) {
    // before brings the buffer to its starting state, move tries the change of position, and left
    // is what must be readable after the next cut. The last case never marks the writer, so its
    // reset aims at the initial mark, which lies before read position 4.
    struct Case {
        const char* name;
        std::function<void(ByteBuffer&)> before;
        std::function<void(ByteBuffer&)> move;
        bool refused;
        Bytes left;
    } cases[] = {
        {"set past the written bytes",
         [](ByteBuffer& b) { b.ReadInt(); },
         [](ByteBuffer& b) { b.SetReaderIndex(12); },
         true,
         {5, 6, 7, 8, 9}},
        {"set to the end of the written bytes",
         [](ByteBuffer& b) { b.ReadInt(); },
         [](ByteBuffer& b) { b.SetReaderIndex(9); },
         false,
         {}},
        {"jump past the written bytes",
         [](ByteBuffer& b) { b.ReadInt(); },
         [](ByteBuffer& b) { b.JumpReaderIndex(6); },
         true,
         {5, 6, 7, 8, 9}},
        {"jump to the end of the written bytes",
         [](ByteBuffer& b) { b.ReadInt(); },
         [](ByteBuffer& b) { b.JumpReaderIndex(5); },
         false,
         {}},
        {"jump before the start",
         [](ByteBuffer& b) { b.ReadInt(); },
         [](ByteBuffer& b) { b.JumpReaderIndex(-5); },
         true,
         {5, 6, 7, 8, 9}},
        {"jump back to the start",
         [](ByteBuffer& b) { b.ReadInt(); },
         [](ByteBuffer& b) { b.JumpReaderIndex(-4); },
         false,
         {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"reset to a read mark a cut left past the end",
         [](ByteBuffer& b) {
             // The mark is at 1 and the read position at 5 when the cut comes. The mark becomes 5,
             // the size of the cut, while only 4 bytes remain written.
             b.ReadByte();
             b.MarkReaderIndex();
             b.ReadInt();
             b.DiscardReadBytes();
         },
         [](ByteBuffer& b) { b.ResetReaderIndex(); },
         true,
         {6, 7, 8, 9}},
        {"reset the writer before the read position",
         [](ByteBuffer& b) { b.ReadInt(); },
         [](ByteBuffer& b) { b.ResetWriterIndex(); },
         true,
         {5, 6, 7, 8, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh recorder for each case, made before the buffer, so a warning from the setup
        // would be counted as well.
        testing_support::LogRecorder log;
        auto owned = NineBytes();
        ByteBuffer& b = *owned;
        c.before(b);
        const int read = b.GetReadIndex(), written = b.GetWriteIndex();
        c.move(b);
        if (c.refused) {
            EXPECT_EQ(b.GetReadIndex(), read);
            EXPECT_EQ(b.GetWriteIndex(), written);
        }
        EXPECT_EQ(log.Count("ByteBuffer."), c.refused ? 1u : 0u);
        b.DiscardReadBytes();
        EXPECT_EQ(b.GetReadIndex(), 0);
        EXPECT_EQ(b.ToArray(), c.left);
        // Writing one more byte and reading everything back shows that both positions are still
        // usable after the move and the cut.
        b.WriteByte(10);
        Bytes expected = c.left;
        expected.push_back(10);
        Bytes out(expected.size());
        b.ReadBytes(out, 0, static_cast<int>(out.size()));
        EXPECT_EQ(out, expected);
    }
}
