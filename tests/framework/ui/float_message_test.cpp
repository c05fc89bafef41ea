// Floating messages: spacing on the real-time clock, the waiting stack, the rise and fade, the
// panel closing itself, and the pool behind the message objects.
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/core/pools/game_object_pool_mgr.h"
#include "framework/ui/float_message.h"
#include "framework/ui/float_message_item.h"
#include "framework/ui/float_message_panel.h"
#include "support/panel_fixture.h"

using namespace Velorn;

namespace {

// The default step. The 0.1 s message interval is about six of these, so rounding decides whether
// the sixth or the seventh frame is the first past it.
constexpr float kFrame = 1.0f / 60.0f;

// One message as the test saw it appear: the time and frame are those of the Look that found it,
// not values reported by the panel.
struct Start {
    std::string text;
    float realTime;
    int frame;
};

class FloatMessageTest : public testing_support::PanelTest {
  protected:
    // Null while the panel is not open, even if it sits in the cache; the cast passes a null
    // through.
    static FloatMessagePanel* Toast() {
        return dynamic_cast<FloatMessagePanel*>(Mgr()->FindPanel(EngineUI::FloatMessagePanel));
    }
    static void Show(const char* text) { FloatMessage::S()->ShowMsg(text); }

    // The message objects on their way, in the order they started.
    static std::vector<engine::GameObject*> Floating(FloatMessagePanel* panel) {
        std::vector<engine::GameObject*> out;
        engine::Transform* root = panel ? panel->m_Root.get() : nullptr;
        if (!root) return out;
        for (size_t i = 0; i < root->gameObject()->childCount(); ++i) {
            engine::GameObject* item = root->gameObject()->GetChild(i);
            // Inactive and destroyed children are passed over, so an object that has gone back to
            // the pool no longer counts as floating.
            if (!item->IsDestroyed() && item->activeSelf()) out.push_back(item);
        }
        return out;
    }
    static std::string TextOf(engine::GameObject* item) {
        return item->GetComponent<FloatMessageItem>()->m_Text->text;
    }

    // Notes every message object that has come under the panel's holder since the last look.
    void Look() {
        std::unordered_set<int> now;
        for (engine::GameObject* item : Floating(Toast())) {
            now.insert(item->GetInstanceID());
            // Identity is the object's instance id, not its text, so a message that is still
            // floating is recorded once however often Look runs.
            if (!seen.contains(item->GetInstanceID()))
                starts.push_back(
                    {TextOf(item), engine::Time::realtimeSinceStartup(), engine::Time::frameCount()});
        }
        // The set is replaced, not added to. An object that left the panel is forgotten, and if
        // the pool hands it out again it counts as a new start, provided a Look fell in between.
        seen = std::move(now);
    }
    void StepAndLook(float seconds, float dt = kFrame) {
        // The small margin absorbs the rounding of the summed steps: 0.5 s at 1/60 s gives 30
        // steps and not a 31st.
        for (float t = 0; t < seconds - 1e-6f; t += dt) {
            Step(dt);
            Look();
        }
    }
    std::vector<std::string> StartedTexts() const {
        std::vector<std::string> out;
        for (const Start& s : starts)
            out.push_back(s.text);
        return out;
    }
    // The pool roots the panel made under the pool manager's object.
    static int PoolRoots() {
        engine::GameObject* holder = GameObjectPoolMgr::S()->gameObject();
        int count = 0;
        for (size_t i = 0; i < holder->childCount(); ++i) {
            engine::GameObject* child = holder->GetChild(i);
            // Destroyed roots are skipped because an object can still be listed as a child after
            // it was destroyed.
            if (!child->IsDestroyed() && child->name() == "FloatMessagePool") ++count;
        }
        return count;
    }

    std::unordered_set<int> seen;
    std::vector<Start> starts;
};

}  // namespace

TEST_F(FloatMessageTest, ThreeMessagesInOneFrameStartOneAFrameEachStrictlyMoreThanTheIntervalApart) {
    Show("first");
    StepAndLook(0.5f);
    ASSERT_NE(Toast(), nullptr);
    ASSERT_TRUE(Toast()->isOpen());
    // "first" has opened the panel and used up its interval, so what follows measures the burst
    // alone. It is still floating and still in the seen set, so it is not recorded again.
    starts.clear();
    Show("a");
    Show("b");
    Show("c");
    // No frame has been stepped since the calls, so "a" must have started inside ShowMsg itself.
    Look();
    EXPECT_EQ(StartedTexts(), std::vector<std::string>{"a"}) << "the first starts at once";
    EXPECT_EQ(Toast()->waitingCount(), 2u);
    StepAndLook(0.5f);
    // Last in, first out: the newest waiting text shows next, the oldest last.
    ASSERT_EQ(StartedTexts(), (std::vector<std::string>{"a", "c", "b"}));
    for (size_t i = 1; i < starts.size(); ++i) {
        SCOPED_TRACE(starts[i].text);
        // The lower bound is strict. The upper one allows a single frame beyond the interval, plus
        // a little for float rounding.
        float gap = starts[i].realTime - starts[i - 1].realTime;
        EXPECT_GT(gap, 0.1f);
        EXPECT_LT(gap, 0.1f + kFrame + 1e-4f) << "in the first frame past the interval";
        EXPECT_GT(starts[i].frame, starts[i - 1].frame);
    }
}

TEST_F(FloatMessageTest, AMessageExactlyTheIntervalAfterTheLastStartWaits) {
    // An interval and frames that floats hold exactly, so that the pair meets the boundary itself.
    constexpr float kInterval = 0.125f;
    // 0.125 is a power of two, so sums of it are exact and two times one step apart differ by
    // exactly the interval.
    StepSeconds(0.5f, kInterval);
    Show("warm");
    Step(kInterval);
    // The interval can be set once the panel exists, which is why a message is sent first. The
    // second of stepping that follows is eight intervals, enough to leave no wait behind.
    Toast()->m_SendOffsetTime = kInterval;
    StepAndLook(1.0f, kInterval);
    starts.clear();
    Show("a");
    Show("b");
    Look();
    Step(kInterval);
    Look();
    EXPECT_EQ(StartedTexts(), std::vector<std::string>{"a"}) << "exactly the interval later: still waiting";
    // The gap is 0.125 against an interval of 0.125, and the comparison is strict. One more step
    // makes it 0.25 and lets "b" through.
    EXPECT_FALSE(Toast()->CheckIsShowAble());
    Step(kInterval);
    Look();
    EXPECT_EQ(StartedTexts(), (std::vector<std::string>{"a", "b"}));
}

TEST_F(FloatMessageTest, AMessageInTheFirstTenthOfASecondWaitsUntilThePanelIsOpenAndTheTenthHasPassed) {
    // The last start counts from 0, the application's start.
    Show("early");
    StepAndLook(0.5f);
    ASSERT_EQ(StartedTexts(), std::vector<std::string>{"early"});
    // With the last start counted as 0, the time of this start is itself the gap, so the usual
    // bounds apply to it directly.
    EXPECT_GT(starts[0].realTime, 0.1f);
    EXPECT_LT(starts[0].realTime, 0.1f + kFrame + 1e-4f);
}

TEST_F(FloatMessageTest, ASpacingRunsOnRealTimeWhileTheGameIsPaused) {
    StepSeconds(0.5f);
    // Scaled time stands still from here while the real-time clock goes on with the steps.
    engine::Time::timeScale(0);
    Show("a");
    Show("b");
    Look();
    StepAndLook(0.5f);
    // "b" comes first although "a" was sent first: "a" opens the panel and does not start within
    // that call, and the newest text is preferred.
    ASSERT_EQ(StartedTexts(), (std::vector<std::string>{"b", "a"}));
    EXPECT_GT(starts[1].realTime - starts[0].realTime, 0.1f);
    for (engine::GameObject* item : Floating(Toast()))
        EXPECT_EQ(item->transform()->localPosition(), Toast()->m_StartPos) << "the rise runs on game time";
}

TEST_F(FloatMessageTest, AToastFadesInRisesFadesOutAndThePanelClosesInTheFrameAfterTheLastFade) {
    StepSeconds(0.5f);
    Show("hello");
    Step();
    FloatMessagePanel* panel = Toast();
    ASSERT_NE(panel, nullptr);
    std::vector<engine::GameObject*> items = Floating(panel);
    ASSERT_EQ(items.size(), 1u);
    engine::GameObject* item = items[0];
    auto* strip = item->GetComponent<engine::Image>();
    engine::Text* text = item->GetComponent<FloatMessageItem>()->m_Text.get();
    EXPECT_EQ(text->text, "hello");
    // At the template's size inside the canvas, whatever the pool's root outside it.
    auto* rect = engine::AsRectTransform(item);
    EXPECT_EQ(rect->sizeDelta(), (engine::Vector2{600, 90}));
    EXPECT_EQ(item->transform()->localScale(), (engine::Vector3{1, 1, 1}));
    // Together with the step above this makes three frames, 3/60 = 0.05 s, the length of the
    // strip's fade-in.
    StepFrames(2);
    EXPECT_FLOAT_EQ(strip->color.a, 1.0f) << "the strip has faded in within 0.05 s";
    // Takes off the three frames already stepped, so one second has passed in all and the rise has
    // reached its end.
    StepSeconds(1.0f - 3 * kFrame);
    EXPECT_NEAR(item->transform()->localPosition().y, panel->m_EndPos.y, 1e-3f);
    EXPECT_NEAR(text->color.a, 1.0f, 0.02f);
    StepSeconds(0.5f);
    // Halfway through the fades, on the library's default ease (out-quad).
    EXPECT_NEAR(text->color.a, 0.25f, 0.03f);
    EXPECT_NEAR(strip->color.a, 0.25f, 0.03f);
    int frames = 0;
    // About half a second of fade remains, some 30 frames; the cap of 60 keeps a toast that never
    // ends from hanging the test.
    while (!Floating(panel).empty() && frames < 60) {
        Step();
        ++frames;
    }
    ASSERT_TRUE(Floating(panel).empty()) << "back in the pool after its fade";
    EXPECT_FLOAT_EQ(text->color.a, 0.0f);
    EXPECT_EQ(panel->gameObjectPool()->currentCount(), 5);
    EXPECT_EQ(panel->animItemCount(), 0);
    EXPECT_TRUE(panel->isOpen()) << "closes in the frame after, not in the frame of the fade";
    Step();
    EXPECT_EQ(Toast(), nullptr);
    EXPECT_FALSE(panel->isOpen());
    ASSERT_EQ(Mgr()->cachedPanelList().size(), 1u) << "cached with its pool";
    // The next toast reuses the cached panel, its pool and the returned message object.
    Show("again");
    // The same panel object is open again without a frame having passed.
    EXPECT_EQ(Toast(), panel);
    Step();
    ASSERT_EQ(Floating(panel).size(), 1u);
    EXPECT_EQ(Floating(panel)[0], item);
    EXPECT_EQ(TextOf(item), "again");
    // This text ended at alpha 0 when it was last used, so without a reset on reuse the new
    // message would be invisible.
    EXPECT_FLOAT_EQ(text->color.a, 1.0f) << "the template's colour is restored";
    EXPECT_EQ(PoolRoots(), 1);
}

TEST_F(FloatMessageTest, NoTextOpensThePanelShowsNothingAndClosesItAgain) {
    StepSeconds(0.5f);
    FloatMessage::S()->ShowMsg(std::nullopt);
    ASSERT_NE(Toast(), nullptr) << "opened";
    StepFrames(3);
    EXPECT_EQ(Toast(), nullptr);
    ASSERT_EQ(Mgr()->cachedPanelList().size(), 1u);
    // A closed panel is not found by id, so it is reached through the cache to see that nothing
    // was left floating or waiting.
    auto* cached = dynamic_cast<FloatMessagePanel*>(Mgr()->cachedPanelList()[0]->panel());
    ASSERT_NE(cached, nullptr);
    EXPECT_TRUE(Floating(cached).empty());
    EXPECT_EQ(cached->waitingCount(), 0u);
}

TEST_F(FloatMessageTest, ASecondMessageBeforeTheFirstActivationIsNeitherLostNorGivenASecondPool) {
    StepSeconds(0.5f);
    Show("a");
    Show("b");
    ASSERT_NE(Toast(), nullptr);
    // No frame has passed since the panel was opened, so the initialisation can't have come from a
    // step.
    EXPECT_TRUE(Toast()->isInit()) << "initialised on demand by the second message";
    Look();
    StepAndLook(0.5f);
    EXPECT_EQ(StartedTexts(), (std::vector<std::string>{"b", "a"}));
    // Initialising on demand and then again on activation would leave two roots here.
    EXPECT_EQ(PoolRoots(), 1);
}

TEST_F(FloatMessageTest, AMessageThePoolCannotServeIsDroppedAndLeavesTheLastStartAlone) {
    StepSeconds(0.5f);
    Show("1");
    Step();
    // No more copies than the five made up front.
    Toast()->gameObjectPool()->maxCreateCount(5);
    for (const char* text : {"2", "3", "4", "5"}) {
        // 0.15 s is longer than the interval, so each message starts when sent. All five are out
        // after 0.75 s, well within the two seconds or so a toast lives, so none has returned to
        // the pool.
        StepSeconds(0.15f);
        Show(text);
    }
    StepSeconds(0.15f);
    float lastStart = Toast()->lastSendTime();
    Show("6");
    EXPECT_EQ(Floating(Toast()).size(), 5u);
    // Compared exactly: a dropped message must not push back the start of the next one.
    EXPECT_EQ(Toast()->lastSendTime(), lastStart);
    EXPECT_EQ(Toast()->waitingCount(), 0u) << "dropped, not kept";
    EXPECT_EQ(Toast()->animItemCount(), 5);
}

TEST_F(FloatMessageTest, OpenedWithATextItShowsItAndWithAnythingElseNothing) {
    StepSeconds(0.5f);
    Mgr()->OpenPanel(EngineUI::FloatMessagePanel, engine::ObjectArray{std::string("from the open")});
    StepAndLook(kFrame);
    EXPECT_EQ(StartedTexts(), std::vector<std::string>{"from the open"});
    starts.clear();
    // The first toast is still floating after this and still in the seen set, so a later Look
    // would list only something new.
    StepSeconds(0.5f);
    Mgr()->OpenPanel(EngineUI::FloatMessagePanel, engine::ObjectArray{3});
    StepAndLook(0.2f);
    EXPECT_TRUE(starts.empty());
}

TEST_F(FloatMessageTest, NothingPlaysOnceTheApplicationQuits) {
    StepSeconds(0.5f);
    Mgr()->OpenPanel(EngineUI::FloatMessagePanel);
    FloatMessagePanel* panel = Toast();
    ASSERT_NE(panel, nullptr);
    MonoSingleton::isApplicationQuit(true);
    panel->PlayFloatMessage("late");
    // The flag is static and outlives the test, so it is put back at once; the checks below need
    // only what the call left behind.
    MonoSingleton::isApplicationQuit(false);
    EXPECT_TRUE(Floating(panel).empty());
    EXPECT_EQ(panel->waitingCount(), 0u);
}

TEST_F(FloatMessageTest, TheLightMessageWithoutItsRegistrationEndsInTheManagersError) {
    FloatMessage::S()->ShowLightMsg("light");
    EXPECT_TRUE(
        log().Contains(engine::LogType::Error, "Failed to OpenPanel, Not Find UIData for UIID:100002"));
}

TEST_F(FloatMessageTest, PinnedAboveTheTopLayerAndDestroyedWithItsPool) {
    Open(testing_support::TestUI::PanelA, PanelType::Top);
    StepSeconds(0.5f);
    Show("over everything");
    Step();
    EXPECT_EQ(SortIndex(Toast()), UIRoot::FLOAT_PANEL_INDEX);
    EXPECT_EQ(PoolRoots(), 1);
    // Unlike closing, which caches the panel together with its pool, this has to take the pool
    // root away too. The step after it lets the destruction finish.
    Mgr()->DestroyAllPanel(nullptr);
    Step();
    EXPECT_EQ(PoolRoots(), 0);
}
