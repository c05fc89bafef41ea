/*
 * Drives the preference store through cycles of setting, saving, unloading and reading. Unload
 * stands in for the end of a run: the next read has to load the store again from the file at
 * FilePath(). Several tests plant their own file there or make FileIo fail, then check three
 * things together: the values answered, the lines logged and what lies on disk. The store is
 * reached through static calls, so a test that needs a fresh load after touching it has to unload
 * it first.
 */
#include "engine/io/player_prefs.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>

#include "engine/io/file_io.h"
#include "support/planted_files.h"
#include "support/world_fixture.h"

using engine::PlayerPrefs;
using testing_support::WorldTest;

TEST_F(WorldTest, PrefsSurviveARestart) {
    PlayerPrefs::SetInt("level", 7);
    // 0.1f has no exact binary value, so the exact comparison below holds only if the file keeps
    // enough digits to give back the same float.
    PlayerPrefs::SetFloat("volume", 0.1f);
    // The text has a letter outside ASCII and the signs '|' and ':', which have to come back
    // unchanged.
    PlayerPrefs::SetString("name", "Zoë|x:y");
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Unload();
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 7);
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.1f);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Zoë|x:y");
}

TEST_F(WorldTest, PrefsOfAnotherTypeAnswerTheDefault) {
    PlayerPrefs::SetString("k", "text");
    EXPECT_EQ(PlayerPrefs::GetInt("k", -1), -1);
    EXPECT_TRUE(PlayerPrefs::HasKey("k"));
    // A key holds one value of one type: setting an int replaces the string, so the string read
    // below answers its default and a single DeleteKey leaves nothing behind.
    PlayerPrefs::SetInt("k", 3);
    EXPECT_EQ(PlayerPrefs::GetString("k", "none"), "none");
    PlayerPrefs::DeleteKey("k");
    EXPECT_FALSE(PlayerPrefs::HasKey("k"));
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
}

TEST_F(WorldTest, UnsavedPrefsAreLostOnRestart) {
    PlayerPrefs::SetInt("level", 7);
    // Unload drops the changes without writing them; only Save puts them on disk.
    PlayerPrefs::Unload();
    EXPECT_FALSE(PlayerPrefs::HasKey("level"));
}

TEST_F(WorldTest, DamagedPrefsFileIsMovedAsideAndReported) {
    // Without this, a store already in memory would answer and the planted file would not be read.
    // The temporary stream closes at the end of its statement, so the cut-off JSON is on disk
    // before the first read.
    PlayerPrefs::Unload();
    { std::ofstream(PlayerPrefs::FilePath()) << "{\"ints\": {\"a\": "; }
    EXPECT_EQ(PlayerPrefs::GetInt("a", 5), 5);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "damaged"));
    EXPECT_TRUE(std::filesystem::exists(PlayerPrefs::FilePath() + ".bad"));
    // Once the damaged file is out of the way, the store is usable and may be saved again.
    PlayerPrefs::SetInt("a", 1);
    EXPECT_TRUE(PlayerPrefs::Save());
}

TEST_F(WorldTest, FailedSaveKeepsThePreviousFile) {
    PlayerPrefs::SetInt("a", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::SetInt("a", 2);
    // The fault answers true for every path, so no write can get through until it is cleared.
    engine::FileIo::SetWriteFault([](const std::string&) { return true; });
    EXPECT_FALSE(PlayerPrefs::Save());
    engine::FileIo::SetWriteFault(nullptr);
    PlayerPrefs::Unload();
    // The answer is 1 and not 2: the failed save left the earlier file whole, and the unsaved
    // change went with Unload.
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
}

// A file that exists but cannot be read (permissions) holds every preference and the record store:
// this run starts empty, but it must never save that empty store over the file.
TEST_F(WorldTest, PrefsFileThatCannotBeReadIsNeverSavedOver) {
    PlayerPrefs::SetInt("level", 7);
    PlayerPrefs::SetString("DataRecord", "|guide1:1");
    ASSERT_TRUE(PlayerPrefs::Save());
    std::string before = engine::FileIo::ReadAll(PlayerPrefs::FilePath()).value_or("");
    PlayerPrefs::Unload();
    // Only the preferences path fails to read; other files are unaffected.
    engine::FileIo::SetReadFault([](const std::string& path) { return path == PlayerPrefs::FilePath(); });
    EXPECT_EQ(PlayerPrefs::GetInt("level", -1), -1);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "cannot be read (Permission denied)"));
    // A change gives the store something to save, so the refusal below isn't just a save with
    // nothing to do.
    PlayerPrefs::SetInt("other", 1);
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Saving the preferences failed"));
    // The fault has to go first, because the check below reads through the same FileIo.
    engine::FileIo::SetReadFault(nullptr);
    EXPECT_EQ(engine::FileIo::ReadAll(PlayerPrefs::FilePath()), before);
    // An unreadable file is not treated as a damaged one: it stays in its place.
    EXPECT_FALSE(std::filesystem::exists(PlayerPrefs::FilePath() + ".bad"));
    // Unloading also ends the refusal to save: the next load reads the file again and finds the
    // old values.
    PlayerPrefs::Unload();
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 7);
    EXPECT_EQ(PlayerPrefs::GetString("DataRecord"), "|guide1:1");
}

TEST_F(WorldTest, NonFiniteFloatPrefsSurviveARestartWithTheOthers) {
    // JSON has no literal for NaN or the infinities, so they need a stored form that the loader
    // accepts without an error line. NaN differs even from itself, hence isnan below.
    PlayerPrefs::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    PlayerPrefs::SetFloat("up", std::numeric_limits<float>::infinity());
    PlayerPrefs::SetFloat("down", -std::numeric_limits<float>::infinity());
    PlayerPrefs::SetFloat("max", std::numeric_limits<float>::max());
    PlayerPrefs::SetInt("level", 7);
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Unload();
    EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("nan")));
    EXPECT_EQ(PlayerPrefs::GetFloat("up"), std::numeric_limits<float>::infinity());
    EXPECT_EQ(PlayerPrefs::GetFloat("down"), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(PlayerPrefs::GetFloat("max"), std::numeric_limits<float>::max());
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 7);
    EXPECT_TRUE(log().Messages(engine::LogType::Error).empty());
}

// A hand-edited or damaged entry is dropped alone, with an error line naming it; the rest stays.
TEST_F(WorldTest, PrefsEntriesOfTheWrongKindOrOutOfRangeAreDroppedAlone) {
    {
        // An int has to be whole and within -2147483648 to 2147483647: 5.0 passes as 5, while 1.5
        // and 3000000000 do not. A float entry may be written as a whole number, but 1e39 is
        // beyond the largest float, about 3.4e38.
        std::ofstream(PlayerPrefs::FilePath()) << R"({
            "ints": {"ok": 7, "whole": 5.0, "min": -2147483648, "huge": 2e118, "over": 3000000000,
                     "under": -3000000000, "half": 1.5, "text": "5", "none": null},
            "floats": {"okFloat": 0.5, "int": 2, "hugeFloat": 1e39, "word": "abc", "list": [1]},
            "strings": {"okText": "x", "number": 3},
            "extra": 1
        })";
    }
    EXPECT_EQ(PlayerPrefs::GetInt("ok"), 7);
    EXPECT_EQ(PlayerPrefs::GetInt("whole"), 5);
    EXPECT_EQ(PlayerPrefs::GetInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(PlayerPrefs::GetFloat("okFloat"), 0.5f);
    EXPECT_EQ(PlayerPrefs::GetFloat("int"), 2.0f);
    EXPECT_EQ(PlayerPrefs::GetString("okText"), "x");
    for (const char* dropped :
         {"huge", "over", "under", "half", "text", "none", "hugeFloat", "word", "list", "number"}) {
        SCOPED_TRACE(dropped);
        EXPECT_FALSE(PlayerPrefs::HasKey(dropped));
        EXPECT_TRUE(
            log().Contains(engine::LogType::Error, std::string("The preference \"") + dropped + "\""));
    }
    // Dropping single entries leaves the file itself where it is.
    EXPECT_FALSE(std::filesystem::exists(PlayerPrefs::FilePath() + ".bad"));
}

TEST_F(WorldTest, PrefsSectionThatIsNotAnObjectIsDroppedAlone) {
    { std::ofstream(PlayerPrefs::FilePath()) << R"({"ints": [1, 2], "strings": {"name": "Ann"}})"; }
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Ann");
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "holds no \"ints\" object"));
}

// What is no preferences file of ours (a FIFO, a file larger than preferences may be) is refused
// unread with one error line and moved aside, so that the next save writes a real file.
TEST_F(WorldTest, RefusedPrefsFileIsMovedAsideAndTheNextSaveWritesAFile) {
    const std::string path = PlayerPrefs::FilePath();
    for (const char* kind : {"fifo", "large"}) {
        SCOPED_TRACE(kind);
        // Each round needs an unloaded store, an empty log and no ".bad" file, or the first
        // round's leftovers would distort the second round's checks.
        PlayerPrefs::Unload();
        log().Clear();
        std::filesystem::remove(path + ".bad");
        std::optional<testing_support::PlantedFifo> fifo;
        // The optional keeps the FIFO object until the round ends. The other kind is a sparse file
        // of 64 << 20 = 67108864 bytes, which has the size without filling the disk.
        if (std::string(kind) == "fifo")
            fifo.emplace(path);
        else
            testing_support::PlantSparseFile(path, 64u << 20);
        EXPECT_EQ(PlayerPrefs::GetInt("a", 5), 5);
        auto errors = log().Messages(engine::LogType::Error);
        ASSERT_EQ(errors.size(), 1u);
        // Searching backwards from position 0 can match only at the start, so this is a test for
        // the prefix.
        EXPECT_EQ(errors[0].rfind("The preferences file " + path + " is refused (", 0), 0u) << errors[0];
        EXPECT_NE(errors[0].find("moved it to " + path + ".bad"), std::string::npos) << errors[0];
        // symlink_status looks at the path itself and follows no link, so nothing at all may be
        // left there.
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(path)));
        PlayerPrefs::SetInt("a", 1);
        ASSERT_TRUE(PlayerPrefs::Save());
        PlayerPrefs::Unload();
        EXPECT_EQ(PlayerPrefs::GetInt("a", 5), 1);
        std::filesystem::remove(path);
    }
}

TEST_F(WorldTest, LoadingThePrefsRemovesTemporariesThatInterruptedSavesLeft) {
    PlayerPrefs::SetInt("a", 3);
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Unload();
    const std::string stale = PlayerPrefs::FilePath() + ".tmp.99999.4";
    std::ofstream(stale) << "{\"ints\": {\"a\"";
    // This read loads the store, and the load clears the leftover while the value still comes from
    // the real file.
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 3);
    EXPECT_FALSE(std::filesystem::exists(stale));
}
