#include "engine/io/player_prefs.h"

#include <filesystem>
#include <fstream>

#include "engine/io/file_io.h"
#include "support/world_fixture.h"

using engine::PlayerPrefs;
using testing_support::WorldTest;

TEST_F(WorldTest, PrefsSurviveARestart) {
    PlayerPrefs::SetInt("level", 7);
    PlayerPrefs::SetFloat("volume", 0.1f);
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
    PlayerPrefs::Unload();
    EXPECT_FALSE(PlayerPrefs::HasKey("level"));
}

TEST_F(WorldTest, DamagedPrefsFileIsMovedAsideAndReported) {
    PlayerPrefs::Unload();
    { std::ofstream(PlayerPrefs::FilePath()) << "{\"ints\": {\"a\": "; }
    EXPECT_EQ(PlayerPrefs::GetInt("a", 5), 5);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "damaged"));
    EXPECT_TRUE(std::filesystem::exists(PlayerPrefs::FilePath() + ".bad"));
    PlayerPrefs::SetInt("a", 1);
    EXPECT_TRUE(PlayerPrefs::Save());
}

TEST_F(WorldTest, FailedSaveKeepsThePreviousFile) {
    PlayerPrefs::SetInt("a", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::SetInt("a", 2);
    engine::FileIo::SetWriteFault([](const std::string&) { return true; });
    EXPECT_FALSE(PlayerPrefs::Save());
    engine::FileIo::SetWriteFault(nullptr);
    PlayerPrefs::Unload();
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
}
