// Package frames, and a stream of them over a real loopback TCP connection.
#include "framework/core/dormant/protocol/package_protocol.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <future>
#include <numeric>

#include "engine/core/exceptions.h"
#include "framework/core/dormant/protocol/byte_buffer.h"
#include "framework/core/dormant/protocol/message_protocol.h"

using Velorn::ByteBuffer;
using Velorn::Bytes;
using Velorn::MessageProtocol;
using Velorn::MessageType;
using Velorn::PackageProtocol;
using Velorn::PackageType;

// The header is one type byte and three length bytes. A body of 0x010203 bytes makes each length
// byte different, so a wrong byte order would show.
TEST(PackageFrame, TheHeaderStatesTypeAndLengthBigEndian) {
    EXPECT_EQ(PackageProtocol::encode(PackageType::PKG_HEARTBEAT), (Bytes{3, 0, 0, 0}));
    Bytes body(0x010203, 0xEE);
    Bytes frame = PackageProtocol::encode(PackageType::PKG_DATA, body);
    EXPECT_EQ((Bytes{frame.begin(), frame.begin() + 4}), (Bytes{0, 0x01, 0x02, 0x03}));
    Velorn::Package p = PackageProtocol::decode(frame);
    EXPECT_EQ(p.type, PackageType::PKG_DATA);
    EXPECT_EQ(p.length, 0x010203);
    EXPECT_EQ(p.body, body);
}

// The longest body allowed still encodes, and one byte more throws. A shortened length would make
// the receiver take the rest of the body for the next header.
TEST(PackageFrame, ABodyTooLongForTheHeaderIsRefusedNotTruncated) {
    Bytes limit(PackageProtocol::kMaxBodyLength, 1);
    EXPECT_EQ(PackageProtocol::encode(PackageType::PKG_DATA, limit).size(), limit.size() + 4);
    limit.push_back(1);
    EXPECT_THROW(PackageProtocol::encode(PackageType::PKG_DATA, limit), engine::ArgumentOutOfRangeException);
}

// decode wants exactly one frame, here 4 + 3 = 7 bytes, and refuses one byte less or more.
// FrameLength looks only at the header: it has no answer until the header is there, and it ignores
// bytes beyond the frame. A stream reader needs both, first to find the end of a frame and then to
// decode it.
TEST(PackageFrame, DecodingChecksTheStatedLengthAgainstWhatArrived) {
    Bytes frame = PackageProtocol::encode(PackageType::PKG_KICK, Bytes{1, 2, 3});
    Bytes shortFrame(frame.begin(), frame.end() - 1);
    Bytes longFrame = frame;
    longFrame.push_back(0);
    EXPECT_THROW(PackageProtocol::decode(shortFrame), engine::FormatException);
    EXPECT_THROW(PackageProtocol::decode(longFrame), engine::FormatException);
    EXPECT_THROW(PackageProtocol::decode(Bytes{0, 0, 0}), engine::FormatException);
    EXPECT_EQ(PackageProtocol::decode(frame).body, (Bytes{1, 2, 3}));
    EXPECT_EQ(PackageProtocol::FrameLength(Bytes{0, 0}), std::nullopt);
    EXPECT_EQ(PackageProtocol::FrameLength(longFrame), 7u);
}

namespace {

// A connected pair of loopback TCP sockets: a listener on a free port and a client connected to it.
struct LoopbackPair {
    // Both stay -1 when setup fails, which the test checks through server and the destructor uses
    // to close only what was opened.
    int client = -1;
    int server = -1;
    LoopbackPair() {
        int listener = socket(AF_INET, SOCK_STREAM, 0);
        // The zeroed address leaves the port at 0, which asks the system for a free one;
        // getsockname then writes the chosen port back for connect to use.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof(address);
        if (bind(listener, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(listener, 1) != 0 ||
            getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
            close(listener);
            return;
        }
        client = socket(AF_INET, SOCK_STREAM, 0);
        // One thread can do both ends, because the system completes the connection into the
        // listener's queue before accept is called.
        if (connect(client, reinterpret_cast<sockaddr*>(&address), size) == 0)
            server = accept(listener, nullptr, nullptr);
        // The accepted socket is independent of the listener, which is no longer needed.
        close(listener);
    }
    ~LoopbackPair() {
        if (client >= 0) close(client);
        if (server >= 0) close(server);
    }
    // Ends only the sending direction. The reader still gets everything queued and then sees the
    // end of the stream; the descriptor stays open for the destructor.
    void CloseClient() { shutdown(client, SHUT_WR); }
};

// send may take only part of the bytes, so the loop goes on from where it stopped. MSG_NOSIGNAL
// turns a broken connection into an error return instead of a signal that would end the test
// program.
bool SendAll(int fd, const Bytes& bytes) {
    size_t sent = 0;
    while (sent < bytes.size()) {
        ssize_t n = send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return false;
        sent += static_cast<size_t>(n);
    }
    return true;
}

struct Received {
    std::vector<Velorn::Package> packages;
    // Bytes left at the end of the stream that do not make a whole frame.
    int leftover = 0;
};

// The server's side: reads the stream in small pieces into a buffer and takes out every whole
// frame as it completes, until the client closes.
Received ReadFrames(int fd) {
    Received r;
    ByteBuffer stream(64);
    uint8_t piece[1000];
    for (;;) {
        ssize_t n = recv(fd, piece, sizeof(piece), 0);
        // Zero means the client has finished sending and a negative value is an error; either ends
        // the reading.
        if (n <= 0) break;
        stream.WriteBytes(std::span<const uint8_t>(piece, static_cast<size_t>(n)));
        // One read can complete several frames, so frames are taken out until the header or the
        // body of the next one is incomplete.
        for (;;) {
            Bytes pending(stream.GetReadAbleArray().begin() + stream.GetReadIndex(),
                          stream.GetReadAbleArray().begin() + stream.GetWriteIndex());
            std::optional<size_t> frame = PackageProtocol::FrameLength(pending);
            if (!frame || *frame > pending.size()) break;
            // Only the frame's own bytes are passed on, as decode refuses anything that follows
            // them.
            r.packages.push_back(PackageProtocol::decode(std::span(pending).first(*frame)));
            // The jump has to come before the discard, which cuts only what counts as read.
            // Cutting after each frame keeps the buffer from growing with the whole stream.
            stream.JumpReaderIndex(static_cast<int>(*frame));
            stream.DiscardReadBytes();
        }
    }
    r.leftover = stream.ReadableBytes();
    return r;
}

}  // namespace

TEST(FramingOverTcp, FramesSentBackToBackArriveWholeAndInOrder) {
    LoopbackPair pair;
    ASSERT_GE(pair.server, 0) << "no loopback connection";
    // The reader must run while the client sends, or a full socket buffer could block the sends;
    // launch::async rules out a start delayed until get().
    auto server = std::async(std::launch::async, [&] { return ReadFrames(pair.server); });

    // 70000 bytes need the third length byte and many reads of at most 1000. The values count up
    // and wrap after 255, so misplaced bytes show.
    Bytes big(70000);
    std::iota(big.begin(), big.end(), uint8_t{0});
    Bytes stream;
    auto add = [&](const Bytes& frame) { stream.insert(stream.end(), frame.begin(), frame.end()); };
    add(PackageProtocol::encode(PackageType::PKG_HANDSHAKE, Bytes{'h', 'i'}));
    add(PackageProtocol::encode(PackageType::PKG_DATA, MessageProtocol::encode(1, 0, 2, 3, Bytes{42})));
    add(PackageProtocol::encode(PackageType::PKG_HEARTBEAT));
    add(PackageProtocol::encode(PackageType::PKG_DATA, MessageProtocol::encodeNotify(2, 0, 2, 4, big)));
    add(PackageProtocol::encode(PackageType::PKG_DATA_CLOSE));
    // A last frame that states 100 body bytes and is cut after 10: it must not be taken as a frame.
    Bytes cut = PackageProtocol::encode(PackageType::PKG_DATA, Bytes(100, 7));
    cut.resize(4 + 10);
    add(cut);
    // Sent in uneven pieces, so that frames straddle the reads.
    for (size_t at = 0; at < stream.size();) {
        // Between 1 and 3000 bytes, the same on every run: the first piece is 1 byte, which splits
        // the first header, and the next is 1 + 7919 % 3000 = 1920.
        size_t n = std::min<size_t>(stream.size() - at, 1 + (at * 7919) % 3000);
        ASSERT_TRUE(SendAll(pair.client, Bytes(stream.begin() + at, stream.begin() + at + n)));
        at += n;
    }
    // Without this the reader would wait for more bytes and server.get() would not return.
    pair.CloseClient();

    Received got = server.get();
    ASSERT_EQ(got.packages.size(), 5u);
    EXPECT_EQ(got.packages[0].type, PackageType::PKG_HANDSHAKE);
    EXPECT_EQ(got.packages[0].body, (Bytes{'h', 'i'}));
    Velorn::Message request = MessageProtocol::decode(got.packages[1].body);
    EXPECT_EQ(request.route, "C0020003");
    EXPECT_EQ(request.data, Bytes{42});
    EXPECT_EQ(got.packages[2].type, PackageType::PKG_HEARTBEAT);
    EXPECT_TRUE(got.packages[2].body.empty());
    Velorn::Message notify = MessageProtocol::decode(got.packages[3].body);
    EXPECT_EQ(notify.type, MessageType::MSG_NOTIFY);
    EXPECT_EQ(notify.data, big);
    EXPECT_EQ(got.packages[4].type, PackageType::PKG_DATA_CLOSE);
    EXPECT_EQ(got.leftover, 14) << "the cut frame stays unread";
    // The same 4 + 10 bytes that stayed unread: their header states 100 body bytes, so decode
    // refuses them.
    Bytes rest(stream.end() - 14, stream.end());
    EXPECT_THROW(PackageProtocol::decode(rest), engine::FormatException);
}
