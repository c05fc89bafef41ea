// Fuzz target of the client and server framing: any bytes as a stream of package frames, as one
// package and one message frame, as base-128 integers, and as a script of calls on a byte buffer.
// A frame that decodes encodes back to the same bytes; a buffer's read position never passes its
// write position, and whatever it holds stays inside its storage.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "engine/core/exceptions.h"
#include "framework/core/dormant/protocol/byte_buffer.h"
#include "framework/core/dormant/protocol/message_protocol.h"
#include "framework/core/dormant/protocol/package_protocol.h"
#include "framework/core/dormant/protocol/varint_codec.h"
#include "fuzz/fuzz_support.h"

using Velorn::ByteBuffer;
using Velorn::Bytes;

namespace {

using fuzz_support::Check;

// Runs one call and swallows engine exceptions only; another exception type escapes and ends the
// run as a crash. Check aborts instead of throwing, so a broken property inside the call still
// stops the run.
template <class F>
void Refusable(F&& call) {
    try {
        call();
    } catch (const engine::Exception&) {
        // The framing's own refusals: a short frame, an unknown type, a read past the written bytes.
    }
}

// Splits the bytes into frames as their headers state them, the way a receiver cuts a stream.
void ReadPackageStream(std::span<const uint8_t> stream) {
    while (auto length = Velorn::PackageProtocol::FrameLength(stream)) {
        // A header may state more bytes than remain. Cutting past the end of a span is undefined,
        // so the incomplete tail is left unread.
        if (*length > stream.size()) break;
        std::span<const uint8_t> frame = stream.first(*length);
        Velorn::Package package = Velorn::PackageProtocol::decode(frame);
        Check(package.length == static_cast<int>(package.body.size()));
        // Comparing the whole frame, header included, exposes a field that decode and encode treat
        // differently.
        Check(Velorn::PackageProtocol::encode(package.type, package.body) ==
              Bytes(frame.begin(), frame.end()));
        stream = stream.subspan(*length);
    }
}

void ReadMessage(std::span<const uint8_t> frame) {
    Velorn::Message message = Velorn::MessageProtocol::decode(frame);
    // The expected size turns on the flag alone: flag 9 means 8 bytes, flag 10 means 9.
    Check(message.route.size() == (message.flag < 10 ? 8u : 9u));
    using Velorn::MessageType;
    // Only requests and notifies have an encoder to compare with here; other types stop after the
    // route check.
    if (message.type != MessageType::MSG_REQUEST && message.type != MessageType::MSG_NOTIFY) return;
    auto encode = message.type == MessageType::MSG_REQUEST ? &Velorn::MessageProtocol::encode
                                                           : &Velorn::MessageProtocol::encodeNotify;
    // The casts keep the low 16 bits, so a field of 40000 passes as -25536 and can still encode to
    // the same bytes.
    Check(encode(message.mid, static_cast<int16_t>(message.flag), static_cast<int16_t>(message.mainid),
                 static_cast<int16_t>(message.subid), message.data) == Bytes(frame.begin(), frame.end()));
}

void ReadIntegers(std::span<const uint8_t> bytes) {
    for (int offset = 0; offset < static_cast<int>(bytes.size()) && offset < 64; ++offset) {
        // Guarded per offset, so a refusal at one start does not end the scan of the others.
        Refusable([&] {
            int length = 0;
            uint32_t value = Velorn::Decoder::decodeUInt32(offset, bytes, length);
            // At seven bits a byte, 32 bits need at most five bytes (5 × 7 = 35).
            Check(length >= 1 && length <= 5);
            // The new encoding is not compared with the input, since base-128 can spell one number
            // in several ways: 00 and 80 00 both mean zero.
            Bytes encoded = Velorn::Encoder::encodeUInt32(value);
            int again = 0;
            Check(Velorn::Decoder::decodeUInt32(0, encoded, again) == value);
            Check(again == static_cast<int>(encoded.size()));
        });
    }
    Refusable([&] {
        int32_t value = Velorn::Decoder::decodeSInt32(bytes);
        Check(Velorn::Decoder::decodeSInt32(Velorn::Encoder::encodeSInt32(value)) == value);
    });
}

// Each call takes its operation from one byte and its argument from the next.
void RunBuffer(std::span<const uint8_t> script) {
    // The first byte picks a capacity of 0 to 15 (35 gives 3), small enough for the script's
    // writes to exceed it.
    auto buffer = ByteBuffer::Allocate(script.empty() ? 0 : script[0] % 16);
    auto other = ByteBuffer::Allocate(4);
    size_t at = 1;
    // A script that ends after an operation byte gets 0 as its argument instead of a read past the
    // end.
    auto next = [&]() -> uint8_t { return at < script.size() ? script[at++] : 0; };
    while (at < script.size()) {
        const uint8_t op = next();
        // Read as signed, so the index calls also get negative values: byte 0xFF becomes -1.
        const int arg = static_cast<int8_t>(next());
        Refusable([&] {
            // Remainders 0 to 18 have their own case; 19 falls to the default.
            switch (op % 20) {
                case 0: {
                    // The mask keeps the length within 0 to 63 for a negative argument too: -1
                    // gives 63.
                    Bytes bytes(static_cast<size_t>(arg & 0x3F), static_cast<uint8_t>(op));
                    buffer->WriteBytes(bytes);
                    break;
                }
                case 1:
                    buffer->WriteByte(static_cast<uint8_t>(arg));
                    break;
                case 2:
                    buffer->WriteInt(arg);
                    break;
                case 3:
                    buffer->WriteDouble(arg / 3.0);
                    break;
                case 4:
                    (void)buffer->ReadByte();
                    break;
                case 5:
                    (void)buffer->ReadInt();
                    break;
                case 6:
                    (void)buffer->ReadUlong();
                    break;
                case 7: {
                    Bytes out(16);
                    // The two numbers reach 7 and 15, which add up to 22, so a script can ask for
                    // more than the 16 bytes of out.
                    buffer->ReadBytes(out, arg & 7, (arg >> 3) & 15);
                    break;
                }
                case 8:
                    buffer->DiscardReadBytes();
                    break;
                case 9:
                    buffer->Clear();
                    break;
                case 10:
                    buffer->SetReaderIndex(arg);
                    break;
                case 11:
                    buffer->JumpReaderIndex(arg);
                    break;
                case 12:
                    buffer->MarkReaderIndex();
                    break;
                case 13:
                    buffer->MarkWriterIndex();
                    break;
                case 14:
                    buffer->ResetReaderIndex();
                    break;
                case 15:
                    buffer->ResetWriterIndex();
                    break;
                case 16:
                    // Only this case and case 18 write into other; until one has done so, case 17
                    // has an empty source.
                    other->WriteShort(static_cast<int16_t>(arg));
                    break;
                case 17:
                    buffer->Write(*other);
                    break;
                case 18:
                    other->Write(*buffer);
                    break;
                default:
                    (void)buffer->ToArray();
                    break;
            }
        });
        // Reached after a refused call too, so an operation that throws must also leave both
        // buffers consistent.
        for (ByteBuffer* b : {buffer.get(), other.get()}) {
            Check(b->GetReadIndex() >= 0);
            Check(b->GetReadIndex() <= b->GetWriteIndex());
            Check(static_cast<size_t>(b->GetWriteIndex()) <= b->GetReadAbleArray().size());
            Check(b->ReadableBytes() == b->GetWriteIndex() - b->GetReadIndex());
            // ToArray is held to the write position, not to the unread count: with read index 2
            // and write index 5 it must give 5 bytes, not 3.
            Check(b->ToArray().size() == static_cast<size_t>(b->GetWriteIndex()));
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_support::SetUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> bytes(data, size);
    // Each reading of the input is guarded separately, so a refusal by one does not keep the next
    // from running.
    Refusable([&] { ReadPackageStream(bytes); });
    Refusable([&] {
        Velorn::Package package = Velorn::PackageProtocol::decode(bytes);
        ReadMessage(package.body);
    });
    // Taking the input as a bare message reaches the message decoder even when the bytes make no
    // valid package.
    Refusable([&] { ReadMessage(bytes); });
    ReadIntegers(bytes);
    RunBuffer(bytes);
    return 0;
}
