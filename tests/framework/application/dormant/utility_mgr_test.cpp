/*
 * Checks the language-to-ratio lookup and the vibration call of the utility manager. The tests set
 * the system language on the application, and getRatio() looks it up on each call, falling back to
 * a default and logging which way it went. A lookup on an emptied map fills the map again first.
 */
#include "framework/application/dormant/utility_mgr.h"

#include "engine/io/application.h"
#include "platform/android/vibrator.h"
#include "support/world_fixture.h"

using engine::Application;
using engine::SystemLanguage;
using testing_support::WorldTest;
using Velorn::UtilityMgr;

TEST_F(WorldTest, TheRatioOfALanguageIsTheFirstRatioThatListsIt) {
    struct Case {
        SystemLanguage language;
        float ratio;
    } cases[] = {{SystemLanguage::English, 1.0f},
                 {SystemLanguage::Spanish, 0.6f},
                 {SystemLanguage::Korean, 0.36f},
                 {SystemLanguage::Russian, 0.1f},
                 {SystemLanguage::ChineseTraditional, 0.6f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::SystemLanguageName(c.language));
        Application::systemLanguage(c.language);
        EXPECT_FLOAT_EQ(UtilityMgr::S()->getRatio(), c.ratio);
    }
    EXPECT_TRUE(log().Contains(engine::LogType::Log, "lang ==>Englishratio ==>1"));
}

TEST_F(WorldTest, ALanguageWithoutARatioGetsTheDefaultAndTheMapRefillsWhenEmptied) {
    Application::systemLanguage(SystemLanguage::Thai);
    EXPECT_FLOAT_EQ(UtilityMgr::S()->getRatio(), 0.1f);
    // Russian is listed with 0.1 as well, so the value alone does not prove that the default was
    // used; the "nodic" log line does.
    EXPECT_TRUE(log().Contains(engine::LogType::Log, "nodic lang ==>Thairatio ==>0.1"));
    UtilityMgr::S()->ratioDic.clear();
    Application::systemLanguage(SystemLanguage::German);
    // The default would be 0.1, so 1.0 shows that the map was refilled before the lookup.
    EXPECT_FLOAT_EQ(UtilityMgr::S()->getRatio(), 1.0f);
}

TEST_F(WorldTest, VibrateAsksTheDeviceForOneVibration) {
    // The history may already hold entries, so the test checks its growth by one.
    size_t before = platform::Vibrator::history().size();
    UtilityMgr::S()->Vibrate();
    ASSERT_EQ(platform::Vibrator::history().size(), before + 1);
    EXPECT_EQ(platform::Vibrator::history().back(), UtilityMgr::kVibrateMilliseconds);
}
