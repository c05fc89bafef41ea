/*
 * Checks how one object is kept as an encrypted JSON file, from the text ciphers and the hashed
 * file name up to the handler that loads and saves it. Load gives the stored object, or a new
 * dirty one when there is no usable file, and Save writes a dirty or forced object. The handler's
 * state is static, so a later run of the program is imitated by resetting everything and pointing
 * at the same data folder again. Much of the file concerns failures: damaged files are moved aside
 * under .bad names, while files that could not be read or decrypted for reasons outside them are
 * left alone.
 */
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "engine/io/application.h"
#include "engine/io/file_io.h"
#include "framework/resources/config/deploy_settings.h"
#include "framework/resources/saves/data_class_handler.h"
#include "framework/resources/saves/encrypt_util.h"
#include "framework/resources/saves/serialize_helper.h"
#include "support/planted_files.h"
#include "support/required_tools.h"
#include "support/shell.h"
#include "support/world_fixture.h"

using namespace Velorn;

namespace SaveTest {

// The smallest class the handler can keep. A new object has level 1 and the tests save other
// levels, so reading 1 after a load means that the stored object was not used. The counters are
// static because the handler creates the objects itself and a test cannot reach them beforehand.
struct Record : IDataClass {
    static inline int loads = 0;
    static inline bool failHook = false;
    int level = 0;
    std::string name;
    // Gives each object a dirty recorder of its own, whether it is made new or read from a file.
    Record() { SetDirtyRecorder(std::make_shared<DataDirtyRecorder>()); }
    void InitWithEmptyData() override { level = 1; }
    void OnDataLoadFinish() override {
        ++loads;
        if (failHook) {
            // Cleared before the throw, so the hook fails once and then succeeds on the new object
            // that replaces the refused one.
            failHook = false;
            throw engine::InvalidOperationException("hook failed");
        }
    }
};
// This and from_json must stay in the namespace of Record, because the JSON library finds them by
// argument-dependent lookup.
void to_json(nlohmann::json& j, const Record& r) {
    j = {{"level", r.level}, {"name", r.name}};
}
void from_json(const nlohmann::json& j, Record& r) {
    // A missing level throws and so makes the text unreadable as a Record, while a missing name
    // just becomes empty.
    r.level = j.at("level").get<int>();
    r.name = j.value("name", "");
}

}  // namespace SaveTest

using SaveTest::Record;
using Handler = DataClassHandler<Record>;

namespace {

class SavedDataTest : public testing_support::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        // Static members outlive a test, so counts and a hook failure left over from an earlier
        // one are cleared here.
        Record::loads = 0;
        Record::failHook = false;
    }
    // Plants raw bytes, bypassing the handler. The parent folder is created because a test may
    // write before anything has made the cache folder, and binary mode keeps the bytes as given.
    static void Write(const std::string& path, const std::string& bytes) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }
    static std::string FileText(const std::string& path) {
        // The marker tells a file that cannot be read from one that is empty.
        return engine::FileIo::ReadAll(path).value_or("<none>");
    }
    // The next run of the program on the same data folder.
    void NextRun() {
        testing_support::ResetEverything();
        // Set after the reset, so that the next run works on this test's folder whatever path the
        // reset leaves behind.
        engine::Application::persistentDataPath(dataDir());
    }
    // A record of `level` saved in an earlier run; answers the file's bytes.
    std::string SavedRecord(int level) {
        Handler::Load();
        Handler::data()->level = level;
        Handler::Save(true);
        // Read before the next run begins; afterwards nothing is loaded and the caller starts with
        // just the file.
        std::string bytes = FileText(Handler::dataFilePath());
        NextRun();
        return bytes;
    }
};

// Sets an environment variable for its own life.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The old value is copied into a string, since the pointer from getenv may no longer hold
        // it once setenv has run.
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value, 1);
    }
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

  private:
    // Kept as a pointer and not copied, so the name must outlive the object. The callers pass
    // string literals.
    const char* name_;
    // Empty when the variable was not set before, in which case the destructor removes it instead
    // of setting it to an empty text.
    std::optional<std::string> old_;
};

}  // namespace

TEST(EncryptUtilText, KeyIsTheUpperCasedFirstSixteenBase64Characters) {
    EXPECT_EQ(EncryptUtil::ToBase64("quillbrooks"), "cXVpbGxicm9va3M=");
    EXPECT_EQ(EncryptUtil::DeriveKey("quillbrooks"), "CXVPBGXICM9VA3M=");
    EXPECT_EQ(EncryptUtil::DeriveKey("a much longer phrase"), "YSBTDWNOIGXVBMDL");
    // Base64 turns each started group of three bytes into four characters. Ten letters give 16
    // characters, just enough for a key; nine give 12, so that phrase throws.
    EXPECT_EQ(EncryptUtil::DeriveKey("tenletters").size(), 16u);
    EXPECT_THROW(EncryptUtil::DeriveKey("ninechars"), engine::ArgumentException);
}

// The empty text is included on purpose: it too must come back unchanged. The cipher must be plain
// base64 without line breaks, and its length a multiple of four.
TEST(EncryptUtilText, AesRoundTripsNonAsciiTextAsPlainBase64) {
    for (std::string text : {std::string(""), std::string("plain"),
                             std::string("Zoë, 中文, emoji 😀, \"quotes\"\n"), std::string(1000, 'x')}) {
        SCOPED_TRACE(text);
        std::string cipher = EncryptUtil::AesStr(text, "quillbrooks", "mirthvalley");
        EXPECT_EQ(
            cipher.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
            std::string::npos);
        EXPECT_EQ(cipher.size() % 4, 0u);
        EXPECT_EQ(EncryptUtil::UnAesStr(cipher, "quillbrooks", "mirthvalley"), text);
    }
}

TEST(EncryptUtilText, WrongPhrasesOrBadTextThrow) {
    std::string cipher = EncryptUtil::AesStr("{\"level\":3}", "quillbrooks", "mirthvalley");
    // A wrong phrase is only promised to raise some engine exception, whereas text that is not
    // base64 raises a FormatException.
    EXPECT_THROW(EncryptUtil::UnAesStr(cipher, "otherphrase", "mirthvalley"), engine::Exception);
    EXPECT_THROW(EncryptUtil::UnAesStr("not base64!", "quillbrooks", "mirthvalley"), engine::FormatException);
    // Four characters from the allowed set, but with data after the padding, which is refused.
    EXPECT_THROW(EncryptUtil::FromBase64("QQ=A"), engine::FormatException);
    EXPECT_EQ(EncryptUtil::FromBase64("QUI="), "AB");
}

TEST(EncryptUtilText, DigestsAndHmacsAreUpperCaseHex) {
    EXPECT_EQ(EncryptUtil::Md532("abc"), "900150983CD24FB0D6963F7D28E17F72");
    EXPECT_EQ(EncryptUtil::Sha1("abc"), "A9993E364706816ABA3E25717850C26C9CD0D89D");
    EXPECT_EQ(EncryptUtil::Sha256("abc"), "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD");
    EXPECT_EQ(EncryptUtil::HmacSha256("The quick brown fox jumps over the lazy dog", "key"),
              "F7BC83F430538424B13298E6AA6FB143EF4D59A14946175997479DBC2D1A3CD8");
    EXPECT_EQ(EncryptUtil::HmacMd5("The quick brown fox jumps over the lazy dog", "key"),
              "80070713463E7749B90C2DC24911E275");
    std::string salt = "s";
    // A salt is appended to the value between the brackets 『 and 』 before hashing, and a null salt
    // adds nothing, not even the brackets.
    EXPECT_EQ(EncryptUtil::Md532("v", &salt), EncryptUtil::Md532("v『s』"));
    EXPECT_EQ(EncryptUtil::Md532("v", nullptr), EncryptUtil::Md532("v"));
    // Hex must carry bytes outside the printable range, here 0x01 and 0xff, both ways without
    // loss.
    EXPECT_EQ(EncryptUtil::FromHex(EncryptUtil::ToHex("\x01\xff")), "\x01\xff");
}

TEST(DataClassFileName, HashIsStableAndNegativeHashesKeepTheirSign) {
    EXPECT_EQ(DataClassFiles::NameHash("Halvane.Game.GameData"),
              DataClassFiles::NameHash("Halvane.Game.GameData"));
    // h1 = 5381*33 ^ 'a' and h2 = 5381 for "a": 177573 ^ 97 = 177604.
    EXPECT_EQ(DataClassFiles::NameHash("a"), static_cast<int32_t>(177604u + 5381u * 1566083941u));
    // Guards the check in the loop: if none of these names hashed below zero, the minus sign would
    // never be tested and the test would pass for nothing.
    bool sawNegative = false;
    for (std::string name :
         {"Halvane.Game.GameData", "Velorn.Test", "A", "SaveTest.Record", "x.y.z", "Halvane.Game.Other"}) {
        int32_t hash = DataClassFiles::NameHash(name);
        // The file name is the hash in decimal, so a negative hash yields a name that begins with
        // a minus sign.
        std::string file =
            std::filesystem::path(DataClassFiles::FilePathOf(name, true, nullptr)).filename().string();
        EXPECT_EQ(file, std::to_string(hash));
        if (hash < 0) {
            sawNegative = true;
            EXPECT_EQ(file.front(), '-');
        }
    }
    EXPECT_TRUE(sawNegative);
    // The C++ scope separator becomes a dot, so the hashed name looks like the dotted names used
    // elsewhere here.
    EXPECT_EQ(DataClassFiles::DottedClassName(typeid(Record)), "SaveTest.Record");
}

// Values computed outside this program by a short Python script of the published rule (UTF-16-LE
// code units in pairs, h1 = h2 = 5381, h = h * 33 ^ unit in 32 bits, h1 + h2 * 1566083941 as a
// signed 32-bit number).
TEST(DataClassFileName, HashMatchesValuesComputedElsewhere) {
    // The empty name leaves both halves at 5381, and 5381 + 5381 * 1566083941 wraps to 371857150.
    // For "a" the first half becomes 177604, which is 172223 more, hence 372029373. The names
    // beyond ASCII show that UTF-16 units are hashed: U+1F600 counts as two units, not as one
    // character or as four UTF-8 bytes.
    struct Case {
        const char* name;
        int32_t hash;
    } cases[] = {
        {"Halvane.Game.GameData", -560660639},
        {"", 371857150},
        {"a", 372029373},
        {"ab", 1093630535},
        {"SaveTest.Record", 514486950},
        {"Zo\u00eb", 1502600166},
        {"\U0001F600", 1126268081},
        {"Game\U0001D49CData.\u00e9\u4e2d", -1817353939},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A changed result here would mean that files saved earlier are looked for under another
        // name and no longer found.
        EXPECT_EQ(DataClassFiles::NameHash(c.name), c.hash);
    }
}

TEST_F(SavedDataTest, PathIsUnderCacheAndAKeySetLaterIsIgnored) {
    std::string name = std::to_string(DataClassFiles::NameHash("SaveTest.Record"));
    EXPECT_EQ(Handler::dataFilePath(), dataDir() + "//cache/" + name);
    // The path is fixed by the first request for it, so this key comes too late to have an effect.
    Handler::SetFileNameKey("_2");
    EXPECT_EQ(Handler::dataFilePath(), dataDir() + "//cache/" + name);
    // Until now only the path has been asked for, and the folder already exists.
    EXPECT_TRUE(std::filesystem::is_directory(dataDir() + "/cache"));
    EXPECT_EQ(Handler::GetDataFilePathByType("Other.Class"),
              dataDir() + "//cache/" + std::to_string(DataClassFiles::NameHash("Other.Class")));
}

TEST_F(SavedDataTest, KeySetBeforeTheFirstRequestIsAppended) {
    // Set before the first request, the key becomes a suffix of the hashed name.
    Handler::SetFileNameKey("_slot2");
    EXPECT_TRUE(Handler::dataFilePath().ends_with(
        std::to_string(DataClassFiles::NameHash("SaveTest.Record")) + "_slot2"));
}

TEST_F(SavedDataTest, FirstStartMakesANewDirtyObjectThatTheFirstSaveWrites) {
    // Even a forced save does nothing while no object is loaded.
    Handler::Save(true);
    EXPECT_FALSE(engine::FileIo::Exists(Handler::dataFilePath()));  // nothing loaded yet
    Handler::Load();
    ASSERT_NE(Handler::data(), nullptr);
    EXPECT_EQ(Handler::data()->level, 1);
    EXPECT_EQ(Record::loads, 1);
    EXPECT_TRUE(Handler::data()->GetIsDataDirty());
    // Not forced: the file is written because a new object counts as dirty, and the save then
    // clears that mark.
    Handler::Save(false);
    EXPECT_TRUE(engine::FileIo::Exists(Handler::dataFilePath()));
    EXPECT_FALSE(Handler::data()->GetIsDataDirty());
}

TEST_F(SavedDataTest, SavedRecordComesBackInTheNextRun) {
    Handler::Load();
    Handler::data()->level = 7;
    Handler::data()->name = "Zoë";
    // The fields are plain members, so assigning them records nothing. A change to an object that
    // is not already dirty needs this call, or an unforced save passes it over.
    Handler::data()->SetDataDirty();
    Handler::Save(false);
    std::string path = Handler::dataFilePath();
    testing_support::ResetEverything();
    engine::Application::persistentDataPath(dataDir());
    Handler::Load();
    EXPECT_EQ(Handler::data()->level, 7);
    EXPECT_EQ(Handler::data()->name, "Zoë");
    EXPECT_FALSE(Handler::data()->GetIsDataDirty());
    EXPECT_EQ(Handler::dataFilePath(), path);
}

TEST_F(SavedDataTest, UnchangedObjectIsNotWrittenUnlessForced) {
    Handler::Load();
    Handler::Save(false);
    std::string path = Handler::dataFilePath();
    // With the file gone, its return shows whether a save really wrote. The clean object is
    // skipped at first and written only when forced.
    std::filesystem::remove(path);
    Handler::Save(false);
    EXPECT_FALSE(engine::FileIo::Exists(path));
    Handler::Save(true);
    EXPECT_TRUE(engine::FileIo::Exists(path));
}

TEST_F(SavedDataTest, StoredFileDecryptsWithTheOpensslCommandLine) {
    // Needs the openssl program, because the point is that something other than EncryptUtil can
    // read the file.
    WENDRIX_REQUIRE_TOOLS("openssl");
    Handler::Load();
    Handler::data()->level = 42;
    Handler::data()->name = "Ünïcode";
    Handler::Save(true);
    std::string path = Handler::dataFilePath();
    std::string stored = FileText(path);
    EXPECT_EQ(stored.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
              std::string::npos);
    // The command line wants the key and the IV in hex, so the 16 derived characters become 32
    // digits each, the size that AES-128 takes.
    std::string key =
        EncryptUtil::ToHex(EncryptUtil::DeriveKey(DeploySettings::Get(DeploySettings::SaveKeyPhrase)));
    std::string iv =
        EncryptUtil::ToHex(EncryptUtil::DeriveKey(DeploySettings::Get(DeploySettings::SaveIvPhrase)));
    // The file is base64 on a single line, which openssl decodes only with -A.
    std::string plain = testing_support::RunShell("openssl enc -d -aes-128-cbc -base64 -A -K " + key +
                                                  " -iv " + iv + " -in '" + path + "'");
    EXPECT_EQ(plain, nlohmann::json(*Handler::data()).dump());
    EXPECT_EQ(nlohmann::json::parse(plain).at("name"), "Ünïcode");
}

TEST_F(SavedDataTest, FileOfOtherPhrasesIsMovedAsideAndReplacedByANewObject) {
    std::string path = Handler::dataFilePath();
    // A proper cipher made with other phrases. To the handler it is as unreadable as a damaged
    // file.
    Write(path, EncryptUtil::AesStr("{\"level\":9}", "otherphrase", "otherivtext"));
    Handler::Load();
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "DeserializeJson Failed!"));
    EXPECT_FALSE(log().Messages(engine::LogType::Exception).empty());
    EXPECT_EQ(Handler::data()->level, 1);
    EXPECT_TRUE(Handler::data()->GetIsDataDirty());
    EXPECT_FALSE(engine::FileIo::Exists(path));
    EXPECT_TRUE(engine::FileIo::Exists(path + ".bad"));
    // Not forced, yet it writes, since the replacement object is dirty. The copy set aside has to
    // survive that save.
    Handler::Save(false);
    EXPECT_TRUE(engine::FileIo::Exists(path));
    EXPECT_TRUE(engine::FileIo::Exists(path + ".bad"));
}

TEST_F(SavedDataTest, DamagedFilesOfEveryKindAreKeptAsSeparateBackups) {
    std::string path = Handler::dataFilePath();
    std::string goodCipher = EncryptUtil::AesStr("{\"level\":", "quillbrooks", "mirthvalley");
    // Three ways to fail: "###" is not base64, the second is a cipher of JSON cut off in the
    // middle, and "QUJD" is base64 for three bytes, fewer than one 16-byte cipher block.
    std::vector<std::string> damaged = {"###", goodCipher, "QUJD"};
    for (const std::string& bytes : damaged) {
        SCOPED_TRACE(bytes);
        NextRun();
        Write(path, bytes);
        Handler::Load();
        EXPECT_EQ(Handler::data()->level, 1);
    }
    // The first copy takes .bad and later ones .bad.2 and .bad.3, so a new failure never
    // overwrites an older copy.
    EXPECT_EQ(FileText(path + ".bad"), damaged[0]);
    EXPECT_EQ(FileText(path + ".bad.2"), damaged[1]);
    EXPECT_EQ(FileText(path + ".bad.3"), damaged[2]);
}

// A saved file that holds nothing, or that is refused unread (no regular file, or larger than a
// record may be), is no record: one error line names it, it is kept aside, and the new record the
// game goes on with is saved in its place.
TEST_F(SavedDataTest, EmptyOrRefusedFileIsReportedKeptAsideAndReplacedByANewObject) {
    // The path is worked out once. It stays the same in each pass, as the data folder and the
    // class name do not change.
    const std::string path = Handler::dataFilePath();
    struct Case {
        const char* what;
        const char* said;
    } cases[] = {
        {"empty", "is empty"},
        {"byte-order mark only", "is empty"},
        {"fifo", "is refused (not a regular file but a FIFO)"},
        {"large", "is refused (67108864 bytes, more than the 33554432 bytes a saved record may have)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NextRun();
        log().Clear();
        // Frees the first backup name, since the expected message ends in .bad and an existing
        // copy would push the next one to .bad.2.
        std::filesystem::remove(path + ".bad");
        // Declared inside the loop, so the planted FIFO object is released at the end of its own
        // pass and does not reach the next case.
        std::optional<testing_support::PlantedFifo> fifo;
        const std::string what = c.what;
        if (what == "fifo")
            fifo.emplace(path);
        else if (what == "large")
            testing_support::PlantSparseFile(path, 64u << 20);
        else
            Write(path, what == "empty" ? "" : "\xEF\xBB\xBF");
        Handler::Load();
        EXPECT_EQ(Handler::data()->level, 1);
        EXPECT_TRUE(Handler::data()->GetIsDataDirty());
        EXPECT_EQ(log().Messages(engine::LogType::Error),
                  std::vector<std::string>{"The save file " + path + " " + c.said + "; kept it as " + path +
                                           ".bad"});
        // Asks for the status of the entry itself, which opens nothing and so cannot block on a
        // FIFO.
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(path + ".bad")));
        Handler::Save(false);
        NextRun();
        Handler::Load();
        EXPECT_FALSE(Handler::data()->GetIsDataDirty()) << "the new record was saved and read back";
        // Removes the good record, so the next case can plant its own file at this path.
        std::filesystem::remove(path);
    }
}

TEST_F(SavedDataTest, LoadingRemovesTheTemporariesThatInterruptedSavesLeft) {
    std::string saved = SavedRecord(4);
    const std::string path = Handler::dataFilePath();
    // Half of a good file, as a write cut off in the middle would leave. It must neither be read
    // in place of the saved file nor remain after the load.
    Write(path + ".tmp.99999.0", saved.substr(0, saved.size() / 2));
    Write(path + ".tmp.1.17", "");
    Handler::Load();
    EXPECT_EQ(Handler::data()->level, 4);
    std::vector<std::string> left;
    for (auto& e : std::filesystem::directory_iterator(std::filesystem::path(path).parent_path()))
        left.push_back(e.path().filename());
    // Exactly one entry may be left, the saved file itself, so both temporaries are gone and no
    // backup was made.
    EXPECT_EQ(left, std::vector<std::string>{std::filesystem::path(path).filename()});
}

// A file where the saved-data folder belongs is moved aside as a damaged file is; the record is
// then saved in the folder made in its place.
TEST_F(SavedDataTest, AFileInPlaceOfTheSavedDataFolderIsMovedAsideAndTheRecordSaved) {
    const std::string folder = dataDir() + "/cache";
    Write(folder, "not a folder");
    Handler::Load();
    // Loading alone moves the file out of the way; no save is needed for that.
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "A file stood where the folder " + folder +
                                                           " belongs; moved it to " + folder + ".bad"));
    EXPECT_EQ(FileText(folder + ".bad"), "not a folder");
    Handler::data()->level = 3;
    Handler::Save(false);
    NextRun();
    Handler::Load();
    EXPECT_EQ(Handler::data()->level, 3);
}

TEST_F(SavedDataTest, FailingHookOnTheReadObjectGivesANewObject) {
    Handler::Load();
    Handler::data()->level = 5;
    Handler::Save(true);
    testing_support::ResetEverything();
    engine::Application::persistentDataPath(dataDir());
    // Set only now, so the first object loads normally and the hook fails for the one read back.
    // The file holds level 5, so the level 1 found below belongs to the replacement.
    Record::failHook = true;
    Handler::Load();
    EXPECT_EQ(Handler::data()->level, 1);
    EXPECT_TRUE(log().Contains(engine::LogType::Exception, "hook failed"));
}

// The hook refusing what was read makes the file as good as damaged: it is kept aside before the new
// record can replace it, and a second such run keeps its own copy beside the first.
TEST_F(SavedDataTest, FileWhoseLoadHookFailsIsKeptAsideBeforeTheNewRecordReplacesIt) {
    std::string first = SavedRecord(5);
    std::string path = Handler::dataFilePath();
    // The file itself can be read here. It is the hook that rejects the object, and the backup
    // must hold the same bytes that were saved.
    Record::failHook = true;
    Handler::Load();
    EXPECT_EQ(Handler::data()->level, 1);
    EXPECT_EQ(FileText(path + ".bad"), first);
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "Damaged save file kept as " + path + ".bad"));
    // Gives the second file a content of its own, so the two backups can be told apart at the end.
    Handler::data()->level = 6;
    Handler::Save(false);
    std::string second = FileText(path);
    NextRun();
    Record::failHook = true;
    Handler::Load();
    Handler::Save(false);
    EXPECT_EQ(FileText(path + ".bad"), first);
    EXPECT_EQ(FileText(path + ".bad.2"), second);
}

TEST_F(SavedDataTest, TextThatIsNotUtf8IsSavedWithReplacementCharacters) {
    Handler::Load();
    // 0xC3 opens a two-byte UTF-8 sequence that never ends. Saving turns it into a single U+FFFD
    // instead of failing, and the other fields come through unharmed.
    Handler::data()->name = "Ann\xC3";
    Handler::data()->level = 4;
    Handler::Save(true);
    EXPECT_FALSE(Handler::data()->GetIsDataDirty());
    EXPECT_TRUE(log().Messages(engine::LogType::Exception).empty());
    NextRun();
    Handler::Load();
    EXPECT_EQ(Handler::data()->name, "Ann\uFFFD");
    EXPECT_EQ(Handler::data()->level, 4);
}

// A cipher phrase that cannot make a key is a configuration error, not a damaged file: the saved
// progress stays as it is, the error shows once, and nothing is saved until the setting is fixed.
TEST_F(SavedDataTest, UnusableCipherSettingLeavesTheSavedFileUntouchedAndRefusesSaves) {
    // A folder without a settings file, for the case in which the phrase is missing altogether.
    std::string emptyAssets = dataDir() + "/no-assets";
    std::filesystem::create_directories(emptyAssets);
    // Remembered so that the end of the inner block can put it back; ScopedEnv restores only
    // environment variables.
    const std::string assets = engine::Application::dataPath();
    struct Case {
        const char* why;
        const char* env;
        const char* value;
        const char* named;
    } cases[] = {
        {"key phrase too short", "WENDRIX_SAVE_KEY_PHRASE", "ninechars", "saveKeyPhrase is too short"},
        {"IV phrase too short", "WENDRIX_SAVE_IV_PHRASE", "tiny", "saveIvPhrase is too short"},
        {"settings file missing", nullptr, nullptr, "saveKeyPhrase is missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        NextRun();
        // Saved while the settings are still good, so there is real progress that the broken
        // setting could harm.
        std::string before = SavedRecord(7);
        std::string path = Handler::dataFilePath();
        log().Clear();
        {
            std::optional<ScopedEnv> env;
            if (c.env)
                env.emplace(c.env, c.value);
            else
                engine::Application::dataPath(emptyAssets);
            // Settings already read would hide the new environment or assets path, so they are
            // dropped before the load that has to notice the problem.
            DeploySettings::Reset();
            Handler::Load();
            EXPECT_EQ(Handler::data()->level, 1);
            Handler::data()->level = 2;
            Handler::data()->SetDataDirty();
            Handler::Save(false);
            // Forcing does not get round the refusal either. The object stays dirty, so its change
            // is not mistaken for saved.
            Handler::Save(true);
            EXPECT_TRUE(Handler::data()->GetIsDataDirty());
            EXPECT_EQ(FileText(path), before);
            EXPECT_FALSE(engine::FileIo::Exists(path + ".bad"));
            // One load and two saves met the bad setting, but it is reported a single time.
            EXPECT_EQ(log().Count("The saved-data cipher setting"), 1u);
            EXPECT_TRUE(log().Contains(engine::LogType::Error, c.named));
            EXPECT_FALSE(log().Contains("DeserializeJson Failed!"));
            engine::Application::dataPath(assets);
        }
        // Comes after the block has restored the variable or the path, so the next read of the
        // settings finds usable values again.
        DeploySettings::Reset();
        NextRun();
        Handler::Load();
        // The level saved before the trouble, not the 2 that was refused.
        EXPECT_EQ(Handler::data()->level, 7);
    }
}

TEST_F(SavedDataTest, WithoutASavedFileSavesWaitUntilTheCipherSettingIsUsable) {
    {
        // Here no file exists that could be harmed, yet the save is still held back, because
        // nothing can be encrypted without a key.
        ScopedEnv shortKey("WENDRIX_SAVE_KEY_PHRASE", "short");
        DeploySettings::Reset();
        Handler::Load();
        Handler::Save(false);
        EXPECT_FALSE(engine::FileIo::Exists(Handler::dataFilePath()));
        EXPECT_TRUE(Handler::data()->GetIsDataDirty());
    }
    DeploySettings::Reset();
    // Works within the same run once the phrase is usable, with no new load. The object kept its
    // dirty mark, so an unforced save is enough.
    Handler::Save(false);
    EXPECT_TRUE(engine::FileIo::Exists(Handler::dataFilePath()));
    EXPECT_FALSE(Handler::data()->GetIsDataDirty());
    EXPECT_EQ(log().Count("The saved-data cipher setting"), 1u);
}

TEST_F(SavedDataTest, FileThatCannotBeReadIsLeftUntouchedAndNeverSavedOver) {
    std::string before = SavedRecord(8);
    std::string path = Handler::dataFilePath();
    // Makes reads of this one path fail, although the file itself is intact. The lambda refers to
    // the local path, so it must be removed before the test ends.
    engine::FileIo::SetReadFault([&](const std::string& p) { return p == path; });
    Handler::Load();
    EXPECT_EQ(Handler::data()->level, 1);
    EXPECT_TRUE(log().Contains(engine::LogType::Exception, "Permission denied"));
    engine::FileIo::SetReadFault(nullptr);
    // The fault is gone, but this run never saw what the file holds. Even a forced save is
    // therefore refused, or level 1 would replace the stored 8.
    Handler::Save(true);
    EXPECT_EQ(FileText(path), before);
    EXPECT_FALSE(engine::FileIo::Exists(path + ".bad"));
    NextRun();
    Handler::Load();
    EXPECT_EQ(Handler::data()->level, 8);
}

TEST_F(SavedDataTest, InterruptedSaveLeavesThePreviousFileAndStaysDirty) {
    Handler::Load();
    Handler::data()->level = 3;
    Handler::Save(true);
    std::string path = Handler::dataFilePath();
    std::string before = FileText(path);
    // Interrupts writes to any path, including a temporary file beside the saved one.
    engine::FileIo::SetWriteFault([](const std::string&) { return true; });
    Handler::data()->level = 4;
    Handler::data()->SetDataDirty();
    Handler::Save(false);
    EXPECT_TRUE(log().Contains(engine::LogType::Exception, "write interrupted"));
    EXPECT_EQ(FileText(path), before);
    // A failed save must leave the mark set, since the retry below is unforced and would otherwise
    // skip the object.
    EXPECT_TRUE(Handler::data()->GetIsDataDirty());
    std::vector<std::string> leftovers;
    for (auto& e : std::filesystem::directory_iterator(std::filesystem::path(path).parent_path()))
        leftovers.push_back(e.path().filename());
    // The one entry is the earlier saved file, so the interrupted save has cleaned up after
    // itself.
    EXPECT_EQ(leftovers.size(), 1u);
    engine::FileIo::SetWriteFault(nullptr);
    Handler::Save(false);
    EXPECT_FALSE(Handler::data()->GetIsDataDirty());
    testing_support::ResetEverything();
    engine::Application::persistentDataPath(dataDir());
    Handler::Load();
    EXPECT_EQ(Handler::data()->level, 4);
}

TEST_F(SavedDataTest, ResetAsNewReplacesTheObjectWithoutTouchingTheFile) {
    Handler::Load();
    Handler::data()->level = 6;
    Handler::Save(true);
    std::string before = FileText(Handler::dataFilePath());
    Handler::ResetAsNew();
    EXPECT_EQ(Handler::data()->level, 1);
    // One hook call for the load and one for the replacement: a reset object goes through the same
    // hook as a loaded one.
    EXPECT_EQ(Record::loads, 2);
    EXPECT_EQ(FileText(Handler::dataFilePath()), before);
}

TEST_F(SavedDataTest, AutoSaveSavesOnGoingToTheBackgroundOnly) {
    Handler::Load();
    Handler::EnableAutoSave();
    std::string path = Handler::dataFilePath();
    // The argument false means a return to the foreground. The object is new and dirty, so it is
    // the direction of the change that prevents the save.
    EventSystem::S()->Send(EngineEventID::OnAfterApplicationPauseChange, engine::ObjectArray{false});
    EXPECT_FALSE(engine::FileIo::Exists(path));
    EventSystem::S()->Send(EngineEventID::OnAfterApplicationPauseChange, engine::ObjectArray{true});
    EXPECT_TRUE(engine::FileIo::Exists(path));
    std::filesystem::remove(path);
    Handler::data()->SetDataDirty();
    // Auto save also works on a timer: 181 seconds in steps of half a second are enough for it to
    // write the dirty object without any pause event.
    StepSeconds(181, 0.5f);
    EXPECT_TRUE(engine::FileIo::Exists(path));
    Handler::DisableAutoSave();
    Handler::data()->SetDataDirty();
    // With auto save turned off, quitting writes nothing, so the mark stays set.
    EventSystem::S()->Send(EngineEventID::OnApplicationQuit);
    EXPECT_TRUE(Handler::data()->GetIsDataDirty());
}

TEST_F(SavedDataTest, ADeletedFileStaysDeletedThroughEveryLaterSave) {
    Handler::Load();
    Handler::EnableAutoSave();
    Handler::Save(true);
    std::string path = Handler::dataFilePath();
    ASSERT_TRUE(engine::FileIo::Exists(path));
    ASSERT_TRUE(Handler::DeleteFile());
    EXPECT_FALSE(engine::FileIo::Exists(path));
    EXPECT_EQ(Handler::data()->level, 1) << "the object stays for whoever still reads it";
    Handler::data()->level = 9;
    Handler::data()->SetDataDirty();
    // From here each way to save is tried in turn: forced, going to the background, quitting and
    // the timer. None may bring the file back, although the object is dirty and auto save is still
    // on.
    Handler::Save(true);
    EventSystem::S()->Send(EngineEventID::OnAfterApplicationPauseChange, engine::ObjectArray{true});
    EventSystem::S()->Send(EngineEventID::OnApplicationQuit);
    StepSeconds(181, 0.5f);
    EXPECT_FALSE(engine::FileIo::Exists(path));
    EXPECT_TRUE(Handler::DeleteFile()) << "a file that is already gone is no failure";
}

TEST_F(SavedDataTest, JsonHelpersReportPathAndObjectProblems) {
    // Both arguments are unusable, and the warning is about the path, so the path is checked
    // before the object.
    EXPECT_FALSE(SerializeHelper::SerializeJson<Record>("", nullptr, true));
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "SerializeJson Without Valid Path."));
    EXPECT_FALSE(SerializeHelper::SerializeJson<Record>(dataDir() + "/x", nullptr, true));
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "SerializeJson obj is Null."));
    EXPECT_EQ(SerializeHelper::DeserializeJson<Record>("", true), nullptr);
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "DeserializeJson Without Valid Path."));
    log().Clear();
    // A missing file is an ordinary first start: the answer is null and nothing is logged. The log
    // was cleared just before so that the check below covers this call alone.
    EXPECT_EQ(SerializeHelper::DeserializeJson<Record>(dataDir() + "/missing", true), nullptr);
    EXPECT_TRUE(log().Messages().empty());
    Record r;
    r.level = 2;
    // The last argument chooses encryption. With false the file is plain compact JSON, and reading
    // it back needs the same choice.
    ASSERT_TRUE(SerializeHelper::SerializeJson(dataDir() + "/plain.json", &r, false));
    EXPECT_EQ(FileText(dataDir() + "/plain.json"), "{\"level\":2,\"name\":\"\"}");
    EXPECT_EQ(SerializeHelper::DeserializeJson<Record>(dataDir() + "/plain.json", false)->level, 2);
}
