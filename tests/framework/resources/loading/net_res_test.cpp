/*
 * Drives the address-based resource kinds (images, texts, local audio and downloaded files)
 * through the real loader and manager against a local HTTP server, and checks the address policy
 * by itself. Most tests join a kind's prefix and an address into a resource name and pass it to
 * Load, which queues it, starts the asynchronous load and steps the world until the listener
 * answers. They then look the resource up again by name to inspect its asset, state or reference
 * count. The server is one object shared by the tests of the fixture, so tests that count requests
 * put their own query string on the address.
 */
#include <optional>

#include "engine/assets/audio_clip.h"
#include "engine/assets/texture.h"
#include "engine/io/file_io.h"
#include "framework/resources/download/download_url_policy.h"
#include "framework/resources/loading/hot_update_res.h"
#include "framework/resources/loading/net_image_res.h"
#include "framework/resources/loading/net_text_res.h"
#include "framework/resources/loading/res_loader.h"
#include "framework/resources/loading/res_mgr.h"
#include "framework/resources/hotupdate/res_package_handler.h"
#include "framework/resources/loading/res_state.h"
#include "support/http_server.h"
#include "support/world_fixture.h"

using namespace Velorn;

namespace {

// A WAV file of 16-bit mono samples.
std::string Wav(int frequency, int frames) {
    // Appends the low bytes of v with the least significant first, the order RIFF uses: 8000
    // (0x1F40) written as 4 bytes becomes 40 1F 00 00.
    auto le = [](std::string& out, uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out += static_cast<char>((v >> (8 * i)) & 0xff);
    };
    // Two zero bytes per sample, so the clip is silent; 4000 frames give 8000 bytes of data.
    std::string data(static_cast<size_t>(frames) * 2, '\0');
    std::string out = "RIFF";
    // The RIFF size counts what follows this field: 4 bytes of "WAVE", 24 for the fmt chunk with
    // its header and 8 for the data chunk's header make 36, plus the samples.
    le(out, static_cast<uint32_t>(36 + data.size()), 4);
    out += "WAVEfmt ";
    // The body of the fmt chunk is 16 bytes: format 1 (PCM), one channel, sample rate, byte rate,
    // bytes per frame and bits per sample, in this order.
    le(out, 16, 4);
    le(out, 1, 2);
    le(out, 1, 2);
    le(out, static_cast<uint32_t>(frequency), 4);
    // Byte rate: one channel of 2-byte samples, so 8000 Hz gives 16000 bytes per second.
    le(out, static_cast<uint32_t>(frequency * 2), 4);
    le(out, 2, 2);
    le(out, 16, 2);
    out += "data";
    le(out, static_cast<uint32_t>(data.size()), 4);
    return out + data;
}

// Keeps the last loader in the fixture, so that what Load fetched is still held when a test looks
// at it.
class NetResTest : public testing_support::WorldTest {
  protected:
    // The world is set up before the check. GTEST_SKIP inside SetUp also keeps the test body from
    // running, so a machine without the server skips these tests instead of failing them.
    void SetUp() override {
        WorldTest::SetUp();
        if (!server.running()) GTEST_SKIP() << "python3 could not start the local test server";
    }

    // Loads one name through a fresh loader and answers the listener's result once it came.
    std::optional<bool> Load(const std::string& name) {
        // Stays empty if no answer came. An empty optional equals neither optional(true) nor
        // optional(false), so a caller that compares the result fails in that case too.
        std::optional<bool> result;
        loader = ResLoader::Allocate("test");
        // The listener writes into a local variable, which is why the stepping below happens
        // before this function returns.
        loader->Add2Load(name, ResListener([&result](bool ok, IRes*) { result = ok; }));
        loader->LoadAsync();
        testing_support::StepUntil([&] { return result.has_value(); });
        return result;
    }
    // With false the manager only looks the name up; the answer is null when it holds no such
    // resource, which the release test relies on.
    IResPtr Res(const std::string& name) { return ResMgr::S()->GetRes(name, false); }

    std::shared_ptr<ResLoader> loader;
    // Static, so one server process serves the whole suite and its hit counts carry over from test
    // to test.
    static inline testing_support::LocalHttpServer server;
};

}  // namespace

TEST_F(NetResTest, ImagesDecodeIntoTexturesWithTheirPixels) {
    struct Case {
        const char* file;
        int width, height;
        engine::Color32 first;
        // PNG is lossless and must match exactly, while JPEG is lossy: with a tolerance of 8, a
        // blue of 200 passes from 192 to 208.
        int tolerance;
    } cases[] = {
        {"two_pixels.png", 2, 1, {255, 0, 0, 255}, 0},
        {"blue_16x8.jpg", 16, 8, {20, 40, 200, 255}, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        std::string name = NetImageRes::PREFIX_KEY + server.url() + "/files/img/" + c.file;
        ASSERT_EQ(Load(name), std::optional<bool>(true));
        // The cast gives null for an asset of another class, so the assertion below checks the
        // type as well as the presence.
        auto texture = std::dynamic_pointer_cast<engine::Texture>(Res(name)->asset());
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->width(), c.width);
        EXPECT_EQ(texture->height(), c.height);
        engine::Color32 p = texture->GetPixel32(0, 0);
        EXPECT_NEAR(p.r, c.first.r, c.tolerance);
        EXPECT_NEAR(p.g, c.first.g, c.tolerance);
        EXPECT_NEAR(p.b, c.first.b, c.tolerance);
        EXPECT_EQ(p.a, c.first.a);
        // An image offers its result only as a texture; the raw asset stays empty, the reverse of
        // a text.
        EXPECT_FALSE(Res(name)->rawAsset().has_value());
    }
    // The second pixel shows that columns are not mixed up and that alpha is decoded as stored:
    // green stays 255 at alpha 128, where premultiplying would have halved it.
    auto png = std::dynamic_pointer_cast<engine::Texture>(
        Res(NetImageRes::PREFIX_KEY + server.url() + "/files/img/two_pixels.png")->asset());
    EXPECT_EQ(png->GetPixel32(1, 0), (engine::Color32{0, 255, 0, 128}));
}

// Covers two ways to fail: a fetch the server answers with an error status, and a fetch that
// succeeds with bytes that cannot be decoded. Both use one log format, which carries the address
// without the kind's prefix, and both put the resource back to waiting.
TEST_F(NetResTest, FailedAndUndecodableFetchesAreLoggedAndReportedFalse) {
    struct Case {
        std::string path, error;
    } cases[] = {
        {"/status/404", "HTTP/1.1 404 Not Found"},
        {"/files/img/broken.png", "the answer is not a PNG or JPEG image"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::string url = server.url() + c.path;
        EXPECT_EQ(Load(NetImageRes::PREFIX_KEY + url), std::optional<bool>(false));
        EXPECT_TRUE(log().Contains(engine::LogType::Error, "Res:" + url + ", WWW Errors:" + c.error));
        EXPECT_EQ(Res(NetImageRes::PREFIX_KEY + url)->resState(), eResState::kWaiting);
    }
}

TEST_F(NetResTest, ATextIsHeldAsItsRawAssetAndItsAssetStaysNull) {
    std::string name = NetTextRes::PREFIX_KEY + server.url() + "/notes";
    ASSERT_EQ(Load(name), std::optional<bool>(true));
    IResPtr res = Res(name);
    EXPECT_EQ(res->asset(), nullptr);
    std::any raw = res->rawAsset();
    // The pointer form of any_cast answers null for a wrong type, while the value form below would
    // throw; so the type is asserted first.
    ASSERT_NE(std::any_cast<std::string>(&raw), nullptr);
    EXPECT_EQ(std::any_cast<std::string>(raw), "text of /notes");
    // The address is the resource name with the kind's prefix taken off.
    EXPECT_EQ(std::dynamic_pointer_cast<NetTextRes>(res)->url(), server.url() + "/notes");
}

TEST_F(NetResTest, ATextFromAnInsecureAddressIsRefusedBeforeTheFetch) {
    EXPECT_EQ(Load("NetText:http://example.com/notes.txt"), std::optional<bool>(false));
    EXPECT_TRUE(log().Contains(engine::LogType::Error,
                               "Download refused, not a secure address: http://example.com/notes.txt"));
    // A fetch that ran and failed would log this text, so its absence shows that the refusal came
    // first.
    EXPECT_FALSE(log().Contains("WWW Errors"));
}

TEST_F(NetResTest, ALocalAudioFileBecomesAClip) {
    std::string path = dataDir() + "/music/theme.wav";
    ASSERT_TRUE(engine::FileIo::MakeFolders(dataDir() + "/music"));
    // 4000 frames at 8000 per second make the 0.5 seconds expected below.
    ASSERT_TRUE(engine::FileIo::WriteAtomic(path, Wav(8000, 4000)));
    ASSERT_EQ(Load("LocalMusic:" + path), std::optional<bool>(true));
    auto clip = std::dynamic_pointer_cast<engine::AudioClip>(Res("LocalMusic:" + path)->asset());
    ASSERT_NE(clip, nullptr);
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);
    EXPECT_EQ(clip->frequency(), 8000);

    std::string missing = dataDir() + "/music/none.wav";
    EXPECT_EQ(Load("LocalMusic:" + missing), std::optional<bool>(false));
    // Only the start of the message is compared; the reason after the colon is left open.
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Res:file://" + missing + ", WWW Errors:"));
}

// The path goes into a "file://" address: characters that mean something there must not cut or
// change it.
TEST_F(NetResTest, LocalAudioPathsWithAddressCharactersLoad) {
    ASSERT_TRUE(engine::FileIo::MakeFolders(dataDir() + "/my music"));
    // A space, the start of a fragment, the start of a query, the start of an escape and bytes
    // outside ASCII. Put into an address unescaped, "a#b.wav" would be cut to "a".
    for (const char* file : {"my song.wav", "a#b.wav", "q?x.wav", "100%.wav", "\xC3\xA9t\xC3\xA9.wav"}) {
        SCOPED_TRACE(file);
        std::string path = dataDir() + "/my music/" + file;
        ASSERT_TRUE(engine::FileIo::WriteAtomic(path, Wav(8000, 2000)));
        ASSERT_EQ(Load("LocalMusic:" + path), std::optional<bool>(true));
        auto clip = std::dynamic_pointer_cast<engine::AudioClip>(Res("LocalMusic:" + path)->asset());
        ASSERT_NE(clip, nullptr);
        EXPECT_FLOAT_EQ(clip->length(), 0.25f);
    }
}

TEST_F(NetResTest, AnImageFromAnInsecureAddressIsRefusedBeforeTheFetch) {
    // The query string belongs to this test alone, so requests for the same image by other tests
    // do not enter the count below.
    std::string url = server.refusedUrl() + "/files/img/two_pixels.png?refused";
    EXPECT_EQ(Load(NetImageRes::PREFIX_KEY + url), std::optional<bool>(false));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Download refused, not a secure address: " + url));
    // Asked of the server itself: zero hits means that no request arrived, not merely that none
    // was logged.
    EXPECT_EQ(server.Hits("/files/img/two_pixels.png?refused"), 0);
}

TEST_F(NetResTest, ANameThatIsOnlyAPrefixHasNoAddressAndFails) {
    for (const char* name : {"NetImage:", "NetText:", "LocalMusic:"}) {
        SCOPED_TRACE(name);
        // The listener must still be told false; a load that never answered would leave the result
        // empty and fail here.
        EXPECT_EQ(Load(name), std::optional<bool>(false));
    }
}

TEST_F(NetResTest, TwoLoadersOfOneAddressShareTheResourceAndTheFetch) {
    std::string name = NetImageRes::PREFIX_KEY + server.url() + "/files/img/two_pixels.png?shared";
    int results = 0;
    auto first = ResLoader::Allocate("first");
    auto second = ResLoader::Allocate("second");
    for (auto& l : {first, second}) {
        // Adding a bool counts successes: a failed load adds 0, so the total reaches 2 only when
        // both loaders were told true.
        l->Add2Load(name, ResListener([&results](bool ok, IRes*) { results += ok; }));
        l->LoadAsync();
    }
    ASSERT_TRUE(testing_support::StepUntil([&] { return results == 2; }));
    // The second loader joins the load that the first one started, so there is one request but a
    // counted reference for each loader.
    EXPECT_EQ(server.Hits("/files/img/two_pixels.png?shared"), 1);
    EXPECT_EQ(Res(name)->refCount(), 2);
}

TEST_F(NetResTest, ALoadThatNobodyHoldsAnyMoreFailsInsideItsRoutine) {
    std::string name = NetImageRes::PREFIX_KEY + server.url() + "/files/img/two_pixels.png?dropped";
    auto l = ResLoader::Allocate("dropped");
    l->Add2Load(name);
    l->LoadAsync();
    // This pointer keeps the object alive for the checks below but is not a counted reference;
    // only the loader's hold counts.
    IResPtr res = Res(name);
    ASSERT_EQ(res->resState(), eResState::kLoading);
    // Drops the last counted reference while the fetch is still running. The state stays at
    // loading until the routine ends and finds that nobody holds the resource.
    l->Recycle2Cache();
    ASSERT_TRUE(testing_support::StepUntil([&] { return res->resState() != eResState::kLoading; }));
    EXPECT_EQ(res->resState(), eResState::kWaiting);
    EXPECT_EQ(res->asset(), nullptr);
}

TEST_F(NetResTest, LettingGoDestroysTheFetchedTexture) {
    std::string name = NetImageRes::PREFIX_KEY + server.url() + "/files/img/two_pixels.png?release";
    ASSERT_EQ(Load(name), std::optional<bool>(true));
    // Keeps the texture object itself, so that it can still be asked whether it was destroyed
    // after the resource let it go.
    engine::AssetPtr texture = Res(name)->asset();
    loader->Recycle2Cache();
    EXPECT_TRUE(texture->IsDestroyed());
    // The texture is destroyed at once, but the manager forgets the resource only when the world
    // steps.
    Step();
    EXPECT_EQ(Res(name), nullptr);
}

TEST_F(NetResTest, ADownloadedFileResourceWritesItsFile) {
    std::string name = ResPackageHandler::AssetName2ResName("notes.txt");
    EXPECT_EQ(name, "HotUpdateRes:notes.txt");
    std::string path = dataDir() + "/Res/config/notes.txt";
    std::optional<bool> result;
    loader = ResLoader::Allocate("hot");
    loader->Add2Load(name, ResListener([&result](bool ok, IRes*) { result = ok; }));
    auto res = ResMgr::S()->GetRes<HotUpdateRes>(name);
    ASSERT_NE(res, nullptr);
    // The name carries neither the target path nor the address, so both are set here, after the
    // loader has created the resource and before the load starts.
    res->SetUpdateInfo(path, server.url() + "/notes", 1000, nullptr);
    loader->LoadAsync();
    EXPECT_EQ(res->progress(), 0.0f);
    // While the download runs, the progress follows the values reported here; success then sets it
    // to 1.
    res->SetDownloadProgress(9, 5);
    EXPECT_FLOAT_EQ(res->progress(), 0.5f);
    ASSERT_TRUE(testing_support::StepUntil([&] { return result.has_value(); }));
    EXPECT_EQ(result, std::optional<bool>(true));
    // A missing file reads as an empty string, so it fails the comparison instead of throwing.
    EXPECT_EQ(engine::FileIo::ReadAll(path).value_or(""), "text of /notes");
    EXPECT_EQ(res->asset(), nullptr);
    EXPECT_EQ(res->progress(), 1.0f);
}

TEST_F(NetResTest, AFailedFileDownloadLeavesNoFile) {
    std::string name = "HotUpdateRes:gone.txt";
    std::string path = dataDir() + "/gone.txt";
    // An earlier copy is planted to show that a failed download does not leave it behind as if it
    // were the new file.
    ASSERT_TRUE(engine::FileIo::WriteAtomic(path, "previous copy"));
    std::optional<bool> result;
    loader = ResLoader::Allocate("hot");
    loader->Add2Load(name, ResListener([&result](bool ok, IRes*) { result = ok; }));
    ResMgr::S()->GetRes<HotUpdateRes>(name)->SetUpdateInfo(path, server.url() + "/status/404", 1000, nullptr);
    loader->LoadAsync();
    // The old copy is already gone when LoadAsync returns, before any frame has been stepped and
    // before the server's answer is handled.
    EXPECT_FALSE(engine::FileIo::Exists(path));
    ASSERT_TRUE(testing_support::StepUntil([&] { return result.has_value(); }));
    EXPECT_EQ(result, std::optional<bool>(false));
    EXPECT_FALSE(engine::FileIo::Exists(path));
    // The resource downloads quietly: its errors are not logged by the downloader.
    EXPECT_FALSE(log().Contains("WWWDownload :"));
}

TEST_F(NetResTest, AFileResourceWithoutUpdateInfoStaysWaiting) {
    auto res = std::dynamic_pointer_cast<HotUpdateRes>(ResMgr::S()->GetRes("HotUpdateRes:none", true));
    ASSERT_NE(res, nullptr);
    bool called = false;
    // Held by hand, in place of the loader that would otherwise add the reference.
    res->AddRef();
    res->RegisteResListener(ResListener([&called](bool, IRes*) { called = true; }));
    res->LoadAsync();
    StepFrames(3);
    // Without a path and an address the load does not start: the state is unchanged after three
    // frames and the listener is not called, not even with false.
    EXPECT_EQ(res->resState(), eResState::kWaiting);
    EXPECT_FALSE(called);
    res->SubRef();
}

TEST(DownloadUrlPolicy, AllowsOnlySecureOrLocalAddresses) {
    struct Case {
        const char* url;
        bool allowed;
    } cases[] = {
        {"https://config.example.com/app/config/a.txt", true},
        {"HTTPS://config.example.com:8443/a", true},
        {"file:///data/a.txt", true},
        {"http://127.0.0.1:8080/a", true},
        {"http://localhost/a", true},
        {"http://[::1]:80/a", true},
        {"http://config.example.com/a", false},
        {"http://127.0.0.1@evil.example/a", false},
        {"http://127.0.0.1.evil.example/a", false},
        {"http://127.0.0.1:80x/a", false},
        {"https://", false},
        {"ftp://127.0.0.1/a", false},
        {"/bundle/config/a.txt", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(DownloadUrlPolicy::IsAllowed(c.url), c.allowed);
    }
}
