/*
 * Runs UI fades, skeleton tracks, the play recorder and the state name hash in a test world,
 * moving time on with StepSeconds or Step and then comparing events and call lists with exact
 * values. UI elements are shown and hidden through static calls that find them by name, so an
 * element needs its name before the first request. The request list and the recorder's play list
 * are static too and are compared whole, which relies on each being empty when its test starts.
 */
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/anim/skeleton_recorder.h"
#include "engine/anim/ui_element_animation.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "support/world_fixture.h"

using namespace engine;
using testing_support::WorldTest;

namespace {
class AnimationTest : public WorldTest {};
}  // namespace

TEST_F(AnimationTest, AnElementShownByNameFadesInAndTellsItsBeginAndEnd) {
    GameObject* go = GameObject::CreateWith<RectTransform>("ChatPanel");
    auto* e = go->AddComponent<UIElementAnimation>();
    e->elementName = "ChatPanel";
    e->startHidden = true;
    e->Initialize();
    auto* group = go->GetComponent<CanvasGroup>();
    EXPECT_FALSE(e->isVisible());
    EXPECT_FLOAT_EQ(group->alpha, 0);
    std::vector<std::string> events;
    e->onShowBegin += [&] { events.push_back("show in"); };
    e->onShowComplete += [&] { events.push_back("end in"); };
    e->onHideBegin += [&] { events.push_back("show out"); };
    e->onHideComplete += [&] { events.push_back("end out"); };

    // No element has this name, so nothing is shown, yet the request is still recorded: it is the
    // first line of the list checked at the end.
    UIElementAnimation::ShowElements("Other");
    UIElementAnimation::ShowElements("ChatPanel");
    EXPECT_TRUE(e->isVisible());
    // After 0.2 s the fade is still running and only its begin event has come; 0.15 s more, 0.35 s
    // in all, is past its end. A change of the fade's duration must stay between these two or the
    // steps have to move with it.
    StepSeconds(0.2f);
    EXPECT_EQ(events, (std::vector<std::string>{"show in"}));
    StepSeconds(0.15f);
    EXPECT_EQ(events, (std::vector<std::string>{"show in", "end in"}));
    EXPECT_FLOAT_EQ(group->alpha, 1);
    // The second argument makes the hide instant: both hide events arrive inside the call, with no
    // step in between.
    UIElementAnimation::HideElements("ChatPanel", true);
    EXPECT_EQ(events, (std::vector<std::string>{"show in", "end in", "show out", "end out"}));
    EXPECT_FALSE(group->blocksRaycasts);
    EXPECT_EQ(UIElementAnimation::requests(),
              (std::vector<std::string>{"show Other Uncategorized", "show ChatPanel Uncategorized",
                                        "hide ChatPanel instant"}));
}

TEST_F(AnimationTest, AnElementDestroyedInItsOwnHideEventStopsCleanly) {
    GameObject* go = GameObject::CreateWith<RectTransform>("Tip");
    auto* e = go->AddComponent<UIElementAnimation>();
    e->elementName = "Tip";
    // Destroys the object from within its own event, while the animation that raised it is still
    // running, so whatever follows the event must cope with its owner being gone.
    e->onHideComplete += [go] { Object::Destroy(go); };
    UIElementAnimation::HideElements("Tip");
    StepSeconds(0.5f);
    EXPECT_EQ(GameObject::Find("Tip"), nullptr);
}

TEST_F(AnimationTest, ATrackTellsEachCompletedLoopAndRecordsWhatItWasAsked) {
    auto data = std::make_shared<SkeletonData>("Hero");
    data->slots = {"body", "hat"};
    auto base = std::make_shared<Skin>("default");
    // Slot 1 is "hat", the index that FindSlotIndex has to give in the last check.
    base->SetAttachment(1, "m_food_1", std::make_shared<Attachment>("m_food_1"));
    data->skins = {base, std::make_shared<Skin>("winter")};
    data->animations = {{"idle", 1.0f}, {"win", 0.5f}};
    auto* anim = GameObject::Create("Hero")->AddComponent<SkeletonAnimation>();
    anim->skeletonDataAsset = data;
    anim->Initialize(true);

    int idleLoops = 0, wins = 0;
    // SetAnimation returns null for a name the data lacks, so chaining on the result works only
    // for the names listed above.
    anim->state()->SetAnimation(0, "idle", true)->Complete += [&](TrackEntry*) { ++idleLoops; };
    anim->state()->SetAnimation(1, "win", false)->Complete += [&](TrackEntry*) { ++wins; };
    // The 1 s idle loop completes at 1 s and 2 s and is halfway through its third round, hence 2.
    // The 0.5 s win runs on its own track without looping, so it completes once.
    StepSeconds(2.5f, 0.05f);
    EXPECT_EQ(idleLoops, 2);
    EXPECT_EQ(wins, 1);
    // An unknown name gives null and a logged error, and adds no line to calls().
    EXPECT_EQ(anim->state()->SetAnimation(0, "dance", false), nullptr);
    EXPECT_TRUE(log().Contains(LogType::Error, "dance"));
    EXPECT_TRUE(anim->skeleton()->SetSkin("winter"));
    EXPECT_FALSE(anim->skeleton()->SetSkin("summer"));
    EXPECT_EQ(anim->state()->calls(),
              (std::vector<std::string>{"SetAnimation 0 idle loop", "SetAnimation 1 win"}));
    // The refused "summer" came later but left no entry, so "winter" is still the last call.
    EXPECT_EQ(anim->skeleton()->calls().back(), "SetSkin winter");
    EXPECT_NE(data->defaultSkin()->GetAttachment(data->FindSlotIndex("hat"), "m_food_1"), nullptr);
}

TEST_F(WorldTest, TheRecorderKeepsEveryAnimationStartedAcrossRebuildsButNotUnknownOnes) {
    auto data = std::make_shared<SkeletonData>("Hand");
    data->animations = {{"animation", 0.5f}};
    auto* hand = GameObject::CreateWith<RectTransform>("Hand")->AddComponent<SkeletonGraphic>();
    hand->skeletonDataAsset = data;
    hand->Initialize(true);
    hand->state()->SetAnimation(1, "animation", false);
    // Rebuilding gives a state with an empty call list, while the recorder must still hold the
    // play made before it.
    hand->Initialize(true);
    EXPECT_TRUE(hand->state()->calls().empty()) << "the rebuilt state forgot";
    hand->state()->SetAnimation(0, "animation", true);
    EXPECT_EQ(hand->state()->SetAnimation(0, "wave", false), nullptr);
    // The plays are read after the object is destroyed, so the recorder's entries must not depend
    // on it.
    GameObject::Destroy(hand->gameObject());
    Step();
    using Played = SkeletonRecorder::Played;
    EXPECT_EQ(SkeletonRecorder::played(),
              (std::vector<Played>{{"Hand", 1, "animation", false}, {"Hand", 0, "animation", true}}));
    EXPECT_EQ(SkeletonRecorder::Count("Hand", "animation"), 2);
    EXPECT_EQ(SkeletonRecorder::Count("Hand", "wave"), 0);
}

TEST_F(WorldTest, AStateNameHashIsTheCrc32OfItsBytes) {
    EXPECT_EQ(engine::Animator::StringToHash("game"), 590033292);
    // As an unsigned number this checksum is 2199494322, above the largest signed int, so it reads
    // as 2199494322 - 4294967296 = -2095472974.
    EXPECT_EQ(engine::Animator::StringToHash("Game"), -2095472974) << "the hash is a signed int";
    EXPECT_EQ(engine::Animator::StringToHash(""), 0);
}
