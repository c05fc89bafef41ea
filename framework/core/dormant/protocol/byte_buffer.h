// ByteBuffer: growable storage with a read and a write position; numbers are written and read in
// big-endian order. Writes lock the buffer, reads do not, so a buffer shared between threads needs
// its readers synchronised by other means. Reading beyond what was written is an error
// (IndexOutOfRangeException), never a read of stale storage.
#pragma once
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>

#include "framework/core/dormant/protocol/package_protocol.h"

namespace Velorn {

class ByteBuffer {
  public:
    // The largest storage a buffer grows to; a write beyond it is refused (ArgumentOutOfRangeException).
    static constexpr int kMaxSize = 1 << 29;

    explicit ByteBuffer(int capacity);
    // The bytes become the storage; nothing is readable until something is written.
    explicit ByteBuffer(Bytes bytes);
    static std::unique_ptr<ByteBuffer> Allocate(int capacity) {
        return std::make_unique<ByteBuffer>(capacity);
    }
    static std::unique_ptr<ByteBuffer> Allocate(Bytes bytes) {
        return std::make_unique<ByteBuffer>(std::move(bytes));
    }

    void WriteBytes(std::span<const uint8_t> bytes, int startIndex, int length);
    void WriteBytes(std::span<const uint8_t> bytes, int length) { WriteBytes(bytes, 0, length); }
    void WriteBytes(std::span<const uint8_t> bytes) { WriteBytes(bytes, 0, static_cast<int>(bytes.size())); }
    // Appends the other buffer's written bytes, when it has readable ones.
    void Write(const ByteBuffer& buffer);
    void WriteByte(uint8_t value);
    void WriteShort(int16_t value) { WriteBig(static_cast<uint16_t>(value)); }
    void WriteUshort(uint16_t value) { WriteBig(value); }
    void WriteInt(int32_t value) { WriteBig(static_cast<uint32_t>(value)); }
    void WriteUint(uint32_t value) { WriteBig(value); }
    void WriteLong(int64_t value) { WriteBig(static_cast<uint64_t>(value)); }
    void WriteUlong(uint64_t value) { WriteBig(value); }
    void WriteFloat(float value);
    void WriteDouble(double value);

    uint8_t ReadByte();
    int16_t ReadShort() { return static_cast<int16_t>(ReadBig<uint16_t>()); }
    uint16_t ReadUshort() { return ReadBig<uint16_t>(); }
    int32_t ReadInt() { return static_cast<int32_t>(ReadBig<uint32_t>()); }
    uint32_t ReadUint() { return ReadBig<uint32_t>(); }
    int64_t ReadLong() { return static_cast<int64_t>(ReadBig<uint64_t>()); }
    uint64_t ReadUlong() { return ReadBig<uint64_t>(); }
    float ReadFloat();
    double ReadDouble();
    void ReadBytes(std::span<uint8_t> disbytes, int disstart, int len);

    // Drops the bytes before the read position; positions and marks move with the rest.
    void DiscardReadBytes();
    void Clear() { readIndex = writeIndex = 0; }
    // The read position stays within 0 and the write position, and the write position never falls
    // below the read position: a call that would move either past the other is refused with a
    // warning and changes nothing. SetReaderIndex ignores a negative index without a word.
    void SetReaderIndex(int index);
    void JumpReaderIndex(int index);
    void MarkReaderIndex() { markReadIndex = readIndex; }
    void MarkWriterIndex() { markWirteIndex = writeIndex; }
    void ResetReaderIndex();
    void ResetWriterIndex();
    int ReadableBytes() const { return writeIndex - readIndex; }
    Bytes ToArray() const;
    const Bytes& GetReadAbleArray() const { return buf; }
    int GetCapacity() const { return capacity; }
    int GetReadIndex() const { return readIndex; }
    int GetWriteIndex() const { return writeIndex; }

    // 2 below 3; otherwise the smallest of 8, 16, 32 ... that is at least `length`.
    static int FixLength(int length);
    // Reverses the bytes in place on a little-endian machine.
    static std::span<uint8_t> Flip(std::span<uint8_t> bytes);

  private:
    template <class U>
    void WriteBig(U value) {
        uint8_t bytes[sizeof(U)];
        for (size_t i = 0; i < sizeof(U); ++i)
            bytes[i] = static_cast<uint8_t>(value >> (8 * (sizeof(U) - 1 - i)));
        WriteBytes(bytes);
    }
    template <class U>
    U ReadBig() {
        CheckReadable(sizeof(U));
        U value = 0;
        for (size_t i = 0; i < sizeof(U); ++i)
            value = static_cast<U>((value << 8) | buf[static_cast<size_t>(readIndex) + i]);
        readIndex += static_cast<int>(sizeof(U));
        return value;
    }
    void CheckReadable(size_t count) const;
    // Moves the read position to `index` when it lies within 0 and the write position.
    void MoveReader(int64_t index, const char* call);
    // Grows the storage (keeping its first currLen bytes) when futureLen exceeds currLen.
    int FixSizeAndReset(int currLen, int futureLen);

    std::mutex m_Lock;
    Bytes buf;
    int readIndex = 0;
    int writeIndex = 0;
    int markReadIndex = 0;
    int markWirteIndex = 0;
    int capacity = 0;
};

}  // namespace Velorn
