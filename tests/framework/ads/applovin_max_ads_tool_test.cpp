#include "framework/ads/applovin_max_ads_tool.h"

#include <gtest/gtest.h>

#include "ads_fixture.h"
#include "platform/android/app_java_classes.h"
#include "platform/android/java_bridge_fake.h"
#include "platform/android/java_stand_ins.h"

namespace {

using namespace Velorn;
using ads_testing::AdsTest;
using platform::JavaBridgeFake;

TEST_F(AdsTest, AdapterAsStartAsksTheMainActivityForItsLogSwitchWithoutAWarning) {
    platform::InstallStandInJavaClasses();
    Table("Reward0\t2\t1\t1\tu-r\n");
    Start();
    std::vector<JavaBridgeFake::Call> asked;
    for (const JavaBridgeFake::Call& call : JavaBridgeFake::Calls())
        if (call.method == "ApplovinMaxAdsLog") asked.push_back(call);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].className, platform::AppJavaClasses::MainActivity);
    ASSERT_EQ(asked[0].args.size(), 1u);
    EXPECT_EQ(asked[0].args[0], platform::JavaValue(platform::JavaBridge::CurrentActivity()));
    EXPECT_TRUE(log().Messages(engine::LogType::Warning).empty());
    EXPECT_TRUE(ApplovinMaxAdsTool::S()->m_ShowLog);

    // Init asks again instead of keeping the first answer, so scripting false before a second Init
    // is enough to turn m_ShowLog from true to false.
    JavaBridgeFake::Script(platform::AppJavaClasses::MainActivity, "ApplovinMaxAdsLog",
                           [](const JavaBridgeFake::Call&) -> platform::JavaValue { return false; });
    ApplovinMaxAdsTool::S()->Init();
    EXPECT_FALSE(ApplovinMaxAdsTool::S()->m_ShowLog) << "the activity's answer switches the logs off";
}

}  // namespace
