// Profile photos: their addresses and graph paths, the fetch and the JPEG cache file named by the
// file-name hash, the cache's owner mark (a file of another address is fetched again), and the
// failure paths of the fetch, the write and the cache load.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/texture.h"
#include "engine/core/game_object.h"
#include "engine/io/file_io.h"
#include "engine/render/jpeg_encoder.h"
#include "framework/resources/saves/data_class_handler.h"
#include "framework/resources/files/file_path.h"
#include "framework/resources/loading/res_mgr.h"
#include "framework/resources/loading/res_state.h"
#include "framework/sdk/social/dormant/fb_photo_res.h"
#include "framework/sdk/social/dormant/fb_photo_view.h"
#include "framework/sdk/social/dormant/photo_cache_file.h"
#include "../../social_fixture.h"
#include "support/http_server.h"

using namespace Velorn;
using platform::SocialAnswer;
using platform::SocialScript;
using testing_support::StepUntil;

namespace {

class FBPhotoResTest : public testing_support::SocialTest {
  protected:
    void SetUp() override {
        SocialTest::SetUp();
        Start();
    }
    static std::shared_ptr<UserInfoBase> User(const std::string& id) {
        auto user = std::make_shared<FacebookUserInfo>();
        user->userID = id;
        return user;
    }
    // A photo view of `size` pixels a side (-1: the network's size) showing `user`.
    static FBPhotoView* View(const std::shared_ptr<UserInfoBase>& user, int size = 100) {
        engine::GameObject* go = engine::GameObject::Create("photo");
        // The object stays inactive while the image and sizes are filled in, so the view does not
        // become active half configured.
        go->SetActive(false);
        auto* view = go->AddComponent<FBPhotoView>();
        view->m_Image = go->AddComponent<engine::RawImage>();
        view->m_PhotoWidth = size;
        view->m_PhotoHeight = size;
        go->SetActive(true);
        view->userBase(user);
        return view;
    }
    // -1 covers both a disabled image and one without a texture, so "nothing shown" is a single
    // value.
    static int ShownWidth(FBPhotoView* view) {
        engine::RawImage* image = view->RawImage();
        return image->enabled() && image->texture ? image->texture->width() : -1;
    }
    static bool Shows(FBPhotoView* view, int width) {
        return StepUntil([&] { return ShownWidth(view) == width; });
    }
    // The file name holds only a hash of the address. Two addresses can share a hash, which is why
    // the file itself also carries its owner.
    static std::string CachePath(const std::string& address) {
        return FilePath::persistentDataPath4Photo() + "FBPhoto_" +
               std::to_string(DataClassFiles::NameHash(address));
    }
    // Four bytes per pixel, all with the same value; a failed encoding gives an empty string.
    static std::string Jpeg(int side) {
        std::vector<uint8_t> rgba(static_cast<size_t>(side * side) * 4, 90);
        return engine::JpegEncoder::Encode(side, side, rgba, 80).value_or("");
    }
    static void PutCacheFile(const std::string& address, const std::string& bytes) {
        // A failure here returns from this helper only, and the calling test carries on.
        ASSERT_TRUE(engine::FileIo::WriteAtomic(CachePath(address), bytes));
    }
    static IResPtr Res(const std::string& address) {
        return ResMgr::S()->GetRes(std::string(FBPhotoRes::PREFIX_KEY) + address, false);
    }
};

}  // namespace

// Sizes enter the path only when both are given, so "42?100" is treated like "42". Slashes and the
// dots of ".." are percent-encoded, which keeps an id from adding path segments or climbing out of
// its own.
TEST(FBPhotoResAddress, TheAddressGivesTheGraphPathWithTheIdAsOneSegment) {
    EXPECT_EQ(FBPhotoRes::CreatePhotoURL("123", 100, 100), "123?100&100");
    struct Case {
        const char* url;
        const char* path;
    };
    for (const Case& c :
         {Case{"42?100&100", "/42/picture?width=100&height=100"}, Case{"42", "/42/picture"},
          Case{"42?64&32", "/42/picture?width=64&height=32"}, Case{"42?100", "/42/picture"},
          Case{"a/b?c", "/a%2Fb/picture"}, Case{"..?1&2", "/%2E%2E/picture?width=1&height=2"}}) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(FBPhotoRes::URL2FBGetParam(c.url), c.path);
    }
}

TEST_F(FBPhotoResTest, ThePhotoIsFetchedOnceAndKeptAsAJpegFileNamedByTheAddressHash) {
    SocialScript::Answer("/42/picture?width=100&height=100", SocialAnswer::Picture(PngBytes(6, 6)));
    FBPhotoView* first = View(User("42"));
    EXPECT_EQ(first->prefixKey(), "FBPhoto:");
    EXPECT_EQ(first->imageUrl(), "42?100&100");
    ASSERT_TRUE(Shows(first, 6));
    auto res = std::dynamic_pointer_cast<FBPhotoRes>(Res("42?100&100"));
    ASSERT_NE(res, nullptr);
    EXPECT_EQ(res->localResPath(), CachePath("42?100&100"));
    std::optional<std::string> file = engine::FileIo::ReadAll(CachePath("42?100&100"));
    ASSERT_TRUE(file);
    // The cast matters where char is signed, because 0xFF would then read as -1. FF D8 are the
    // bytes every JPEG starts with, although the network delivered a PNG.
    EXPECT_EQ(static_cast<unsigned char>((*file)[0]), 0xFF);
    EXPECT_EQ(static_cast<unsigned char>((*file)[1]), 0xD8) << "a JPEG file";
    EXPECT_EQ(PhotoCacheFile::OwnerOf(*file), "42?100&100");

    engine::Object::Destroy(first->gameObject());
    // The frames let the destroyed view give up its photo before the next one asks, so that
    // request has to go through the file.
    StepFrames(2);
    FBPhotoView* later = View(User("42"));
    ASSERT_TRUE(Shows(later, 6));
    FBPhotoView* again = View(User("42"));
    ASSERT_TRUE(Shows(again, 6));
    EXPECT_EQ(SocialScript::GraphPaths().size(), 1u) << "later requests read the file";
}

TEST_F(FBPhotoResTest, AViewWithoutSizesAsksForThePhotoAtTheNetworksSize) {
    SocialScript::Answer("/7/picture", SocialAnswer::Picture(PngBytes(3, 3)));
    FBPhotoView* view = View(User("7"), -1);
    EXPECT_EQ(view->imageUrl(), "7");
    ASSERT_TRUE(Shows(view, 3));
    // Taking the user away clears the address and hides the image, so the former user's photo does
    // not linger.
    view->userBase(nullptr);
    EXPECT_EQ(view->imageUrl(), "");
    EXPECT_FALSE(view->RawImage()->enabled());
}

// The planted pictures are 4 pixels wide and the network's is 6, so a width of 6 proves that the
// file was rejected. Afterwards the file carries the mark of its own address, which shows that it
// was replaced.
TEST_F(FBPhotoResTest, ACachedFileOfAnotherAddressOrWithoutAMarkIsFetchedAgain) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    std::vector<Case> cases{
        {"owned by another address", PhotoCacheFile::Marked(Jpeg(4), "99?100&100").value_or("")},
        {"no mark", Jpeg(4)},
        {"no picture", "not a jpeg"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::ResetEverything();
        Start();
        PutCacheFile("42?100&100", c.bytes);
        SocialScript::Answer("/42/picture?width=100&height=100", SocialAnswer::Picture(PngBytes(6, 6)));
        FBPhotoView* view = View(User("42"));
        ASSERT_TRUE(Shows(view, 6)) << "the network's photo, not the file's";
        EXPECT_EQ(SocialScript::GraphPaths().size(), 1u);
        EXPECT_EQ(PhotoCacheFile::OwnerOf(engine::FileIo::ReadAll(CachePath("42?100&100")).value_or("")),
                  "42?100&100");
    }
}

TEST_F(FBPhotoResTest, AFailedFetchShowsNothingAndTheNextRequestAsksAgain) {
    // The three answers for the same path are used up in order: an error, a success without a
    // picture, and a picture.
    SocialScript::Answer("/42/picture?width=100&height=100", SocialAnswer::Failure("(#1) down"));
    SocialScript::Answer("/42/picture?width=100&height=100", SocialAnswer::Ok("{}"));
    SocialScript::Answer("/42/picture?width=100&height=100", SocialAnswer::Picture(PngBytes(5, 5)));
    for (int attempt = 0; attempt < 2; ++attempt) {
        FBPhotoView* view = View(User("42"));
        ASSERT_TRUE(AnswerAll());
        EXPECT_EQ(ShownWidth(view), -1);
        // After a failure the resource returns to waiting and does not remember the error, which
        // is what allows the next view to ask again.
        EXPECT_EQ(Res("42?100&100")->resState(), eResState::kWaiting);
        engine::Object::Destroy(view->gameObject());
        StepFrames(2);
    }
    EXPECT_FALSE(engine::FileIo::Exists(CachePath("42?100&100")));
    FBPhotoView* view = View(User("42"));
    ASSERT_TRUE(Shows(view, 5));
    EXPECT_EQ(SocialScript::GraphPaths().size(), 3u);
}

TEST_F(FBPhotoResTest, AFailedWriteIsLoggedLeavesNoFileAndStillShowsThePhoto) {
    engine::FileIo::SetWriteFault(
        [](const std::string& path) { return path.find("FBPhoto_") != std::string::npos; });
    SocialScript::Answer("/42/picture?width=100&height=100", SocialAnswer::Picture(PngBytes(6, 6)));
    FBPhotoView* view = View(User("42"));
    ASSERT_TRUE(Shows(view, 6));
    engine::FileIo::SetWriteFault(nullptr);
    EXPECT_TRUE(log().Contains(engine::LogType::Exception, "could not be written"));
    EXPECT_FALSE(engine::FileIo::Exists(CachePath("42?100&100")));
    std::error_code ignored;
    // Checks the whole directory, so a leftover temporary file is found as well. With the error
    // code a missing directory gives an empty loop instead of an exception.
    for (const auto& entry :
         std::filesystem::directory_iterator(FilePath::persistentDataPath4Photo(), ignored))
        ADD_FAILURE() << "left behind: " << entry.path();
}

TEST_F(FBPhotoResTest, APhotoNobodyWantsWhenTheFileIsReadIsDropped) {
    PutCacheFile("42?100&100", PhotoCacheFile::Marked(Jpeg(4), "42?100&100").value_or(""));
    FBPhotoView* view = View(User("42"));
    IResPtr res = Res("42?100&100");
    // The view must be destroyed while the file is still being read, otherwise the test would not
    // reach the case it is about.
    ASSERT_EQ(res->resState(), eResState::kLoading);
    engine::Object::Destroy(view->gameObject());
    ASSERT_TRUE(StepUntil([&] { return res->resState() != eResState::kLoading; }));
    // The finished read is thrown away: back to waiting, with no asset. The file remains, so the
    // later view shows its 4-pixel picture without a network request.
    EXPECT_EQ(res->resState(), eResState::kWaiting);
    EXPECT_EQ(res->asset(), nullptr);
    FBPhotoView* later = View(User("42"));
    ASSERT_TRUE(Shows(later, 4));
    EXPECT_TRUE(SocialScript::GraphPaths().empty());
}

TEST(PhotoCacheFileMark, TheMarkNamesTheAddressAndLeavesThePictureReadable) {
    std::vector<uint8_t> rgba(8 * 8 * 4, 200);
    std::string jpeg = engine::JpegEncoder::Encode(8, 8, rgba, 80).value_or("");
    ASSERT_FALSE(jpeg.empty());
    EXPECT_EQ(PhotoCacheFile::OwnerOf(jpeg), std::nullopt);
    std::optional<std::string> marked = PhotoCacheFile::Marked(jpeg, "42?8&8");
    ASSERT_TRUE(marked);
    EXPECT_EQ(PhotoCacheFile::OwnerOf(*marked), "42?8&8");
    // The mark must not disturb decoding, since the marked bytes are what gets stored and later
    // shown.
    std::shared_ptr<engine::Texture> picture = engine::Texture::Decode("marked", *marked);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->width(), 8);

    EXPECT_EQ(PhotoCacheFile::Marked("not a jpeg", "42"), std::nullopt);
    // A JPEG segment stores its length in 16 bits, so 70000 characters cannot fit and no marked
    // file is made.
    EXPECT_EQ(PhotoCacheFile::Marked(jpeg, std::string(70000, 'x')), std::nullopt) << "longer than a segment";
    // A truncated header must give no owner instead of reading past the end of the data.
    EXPECT_EQ(PhotoCacheFile::OwnerOf(marked->substr(0, 30)), std::nullopt) << "cut inside the header";
}
