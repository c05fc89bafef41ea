/*
 * Appends bytes at a write position and takes them back at a read position, both counted from the
 * front of one storage vector. The writes of numbers end in WriteBytes or WriteByte, which take
 * the lock, let FixSizeAndReset make room and only then store and advance. Reads pass
 * CheckReadable first, so a refused read leaves the read position where it was. Repositioning the
 * reader goes through MoveReader, which keeps it within the written bytes; DiscardReadBytes then
 * relies on that.
 */
#include "framework/core/dormant/protocol/byte_buffer.h"

#include <algorithm>
#include <bit>

#include "engine/core/exceptions.h"
#include "framework/core/log/log.h"
#include "framework/core/format/string_format.h"

namespace Velorn {

ByteBuffer::ByteBuffer(int capacity) : buf(static_cast<size_t>(std::max(capacity, 0))), capacity(capacity) {}

// The size is taken from buf, not from the moved-from argument; this works because buf is declared
// before capacity and is therefore initialised first.
ByteBuffer::ByteBuffer(Bytes bytes) : buf(std::move(bytes)), capacity(static_cast<int>(buf.size())) {}

void ByteBuffer::WriteBytes(std::span<const uint8_t> bytes, int startIndex, int length) {
    if (startIndex < 0 || length < 0 ||
        static_cast<size_t>(startIndex) + static_cast<size_t>(length) > bytes.size()) {
        throw engine::ArgumentOutOfRangeException(
            Format("{0} bytes from {1} lie outside the {2} bytes given", length, startIndex, bytes.size()));
    }
    std::lock_guard guard(m_Lock);
    // The sum is formed in 64 bits and capped one above kMaxSize: a huge length cannot overflow
    // int, yet is still large enough for FixSizeAndReset to refuse it. The iterators below must be
    // taken after this call, as growing may move the storage.
    FixSizeAndReset(static_cast<int>(buf.size()),
                    static_cast<int>(std::min<int64_t>(int64_t{writeIndex} + length, int64_t{kMaxSize} + 1)));
    std::copy_n(bytes.begin() + startIndex, length, buf.begin() + writeIndex);
    writeIndex += length;
}

void ByteBuffer::Write(const ByteBuffer& buffer) {
    // ToArray starts at the front of the storage, so bytes already read are appended too. It makes
    // a copy, which lets a buffer be appended to itself although the storage may move meanwhile.
    if (buffer.ReadableBytes() > 0) WriteBytes(buffer.ToArray());
}

void ByteBuffer::WriteByte(uint8_t value) {
    std::lock_guard guard(m_Lock);
    FixSizeAndReset(static_cast<int>(buf.size()), writeIndex + 1);
    buf[static_cast<size_t>(writeIndex)] = value;
    ++writeIndex;
}

void ByteBuffer::WriteFloat(float value) {
    WriteBig(std::bit_cast<uint32_t>(value));
}

void ByteBuffer::WriteDouble(double value) {
    WriteBig(std::bit_cast<uint64_t>(value));
}

void ByteBuffer::CheckReadable(size_t count) const {
    if (readIndex < 0 ||
        static_cast<size_t>(readIndex) + count > static_cast<size_t>(std::max(writeIndex, 0))) {
        throw engine::IndexOutOfRangeException(Format(
            "Reading {0} bytes at {1} goes beyond the {2} bytes written", count, readIndex, writeIndex));
    }
}

uint8_t ByteBuffer::ReadByte() {
    CheckReadable(1);
    return buf[static_cast<size_t>(readIndex++)];
}

float ByteBuffer::ReadFloat() {
    return std::bit_cast<float>(ReadBig<uint32_t>());
}

double ByteBuffer::ReadDouble() {
    return std::bit_cast<double>(ReadBig<uint64_t>());
}

void ByteBuffer::ReadBytes(std::span<uint8_t> disbytes, int disstart, int len) {
    if (disstart < 0 || len < 0 ||
        static_cast<size_t>(disstart) + static_cast<size_t>(len) > disbytes.size()) {
        throw engine::IndexOutOfRangeException(
            Format("{0} bytes from {1} do not fit the {2} bytes given", len, disstart, disbytes.size()));
    }
    // Both ranges are checked before anything is copied, so a failure changes neither the target
    // nor the read position.
    CheckReadable(static_cast<size_t>(len));
    std::copy_n(buf.begin() + readIndex, len, disbytes.begin() + disstart);
    readIndex += len;
}

void ByteBuffer::SetReaderIndex(int index) {
    if (index >= 0) MoveReader(index, "SetReaderIndex");
}

void ByteBuffer::JumpReaderIndex(int index) {
    // Adding in 64 bits keeps a large jump from wrapping round into a position that looks valid.
    MoveReader(int64_t{readIndex} + index, "JumpReaderIndex");
}

void ByteBuffer::ResetReaderIndex() {
    MoveReader(markReadIndex, "ResetReaderIndex");
}

void ByteBuffer::ResetWriterIndex() {
    if (markWirteIndex < readIndex) {
        Log::w(
            "ByteBuffer.ResetWriterIndex: the write mark {0} lies before the read position {1}; the "
            "write position stays at {2}",
            markWirteIndex, readIndex, writeIndex);
        return;
    }
    writeIndex = markWirteIndex;
}

// A read position past the written bytes would make the next DiscardReadBytes cut more than was
// written and put the write position in front of the storage.
void ByteBuffer::MoveReader(int64_t index, const char* call) {
    if (index < 0 || index > writeIndex) {
        Log::w("ByteBuffer.{0}: the read position {1} lies outside the {2} bytes written; it stays at {3}",
               call, index, writeIndex, readIndex);
        return;
    }
    readIndex = static_cast<int>(index);
}

void ByteBuffer::DiscardReadBytes() {
    if (readIndex <= 0) return;
    const int r = readIndex;
    // Indices count from the front, so cutting r bytes lowers the write position by r: with 10
    // written and 4 read, 6 remain and reading restarts at 0.
    buf.erase(buf.begin(), buf.begin() + r);
    writeIndex -= r;
    markReadIndex -= r;
    if (markReadIndex < 0) markReadIndex = r;
    markWirteIndex -= r;
    if (markWirteIndex < 0 || markWirteIndex < r || markWirteIndex < markReadIndex)
        markWirteIndex = writeIndex;
    readIndex = 0;
}

Bytes ByteBuffer::ToArray() const {
    int end = std::clamp(writeIndex, 0, static_cast<int>(buf.size()));
    return Bytes(buf.begin(), buf.begin() + end);
}

int ByteBuffer::FixLength(int length) {
    if (length < 3) return 2;
    int size = 8;
    while (size < length)
        size *= 2;
    return size;
}

std::span<uint8_t> ByteBuffer::Flip(std::span<uint8_t> bytes) {
    if constexpr (std::endian::native == std::endian::little) std::reverse(bytes.begin(), bytes.end());
    return bytes;
}

// Doubles the rounded current size, or the rounded needed size if that is not enough. From 10
// bytes, a need of 11 gives 2 * 16 = 32; a need of 100 exceeds 32 and gives 2 * 128 = 256. A need
// within currLen leaves the storage alone.
int ByteBuffer::FixSizeAndReset(int currLen, int futureLen) {
    if (futureLen > kMaxSize || futureLen < 0) {
        throw engine::ArgumentOutOfRangeException(
            Format("A byte buffer cannot grow to {0} bytes", futureLen));
    }
    if (futureLen > currLen) {
        int size = 2 * FixLength(currLen);
        if (size < futureLen) size = 2 * FixLength(futureLen);
        buf.resize(static_cast<size_t>(size));
        capacity = size;
    }
    return futureLen;
}

}  // namespace Velorn
