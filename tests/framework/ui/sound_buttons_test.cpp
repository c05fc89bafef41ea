/*
 * Clicks buttons directly and reads back from AudioMgr which sounds were started, to pin down what
 * SoundButton and ButtonSoundCompo play and when. The fixture registers two short clips, makes one
 * the default, and keeps a marker of the last audio unit seen, so each reading covers the clicks
 * since the reading before. The default sound and the master switch are static on SoundButton, so
 * changing them reaches beyond one button.
 */
#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "engine/core/game_object.h"
#include "engine/ui/pointer_event_data.h"
#include "framework/ui/audio/audio_mgr.h"
#include "framework/ui/audio/audio_unit.h"
#include "framework/ui/audio/dormant/button_sound_compo.h"
#include "framework/ui/audio/sound_button.h"
#include "support/world_fixture.h"

using namespace Velorn;
using engine::GameObject;

namespace {

class SoundButtonsTest : public testing_support::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        // The clips are registered under "Audio/", while buttons name them without that prefix.
        for (const char* name : {"Own", "Default"})
            engine::Resources::RegisterAsset(std::string("Audio/") + name,
                                             std::make_shared<engine::AudioClip>(name, 0.1f));
        SoundButton::defaultClickSound("Default");
    }
    // The clip names of the sounds started since the last call, in order.
    std::vector<std::string> Played() {
        std::vector<std::string> names;
        // Ids only grow: every sound started since is above the last one seen.
        for (int id = lastSeen_ + 1; auto unit = AudioMgr::AudioUnit::GetAudioUnitByID(id); ++id) {
            names.push_back(unit->audioName());
            // The marker moves only when a unit is found, so an empty reading loses nothing. Units
            // must be read before their sounds end: a finished one is no longer found by id, and
            // the loop would stop there.
            lastSeen_ = id;
        }
        return names;
    }
    static void Click(engine::Component* target, engine::PointerEventData::InputButton button =
                                                     engine::PointerEventData::InputButton::Left) {
        engine::PointerEventData data;
        data.button = button;
        // The handler is called without raycasts or an event system. The target must implement
        // IPointerClickHandler, or the cast yields null.
        dynamic_cast<engine::IPointerClickHandler*>(target)->OnPointerClick(data);
    }

  private:
    int lastSeen_ = 0;
};

}  // namespace

TEST_F(SoundButtonsTest, ASoundButtonPlaysItsOwnSoundElseTheDefaultAfterTheClickIsHandled) {
    auto* button = GameObject::Create("Play")->AddComponent<SoundButton>();
    std::vector<std::string> order;
    // Reading the sounds inside the listener proves the order: nothing may have started while the
    // click is still being handled.
    button->onClick += [&order, this] {
        order.push_back("click");
        EXPECT_TRUE(Played().empty()) << "the sound follows the button's own handling";
    };
    button->m_ClickSound = "Own";
    Click(button);
    EXPECT_EQ(order.size(), 1u);
    EXPECT_EQ(Played(), std::vector<std::string>{"Own"});
    button->m_ClickSound.clear();
    Click(button);
    EXPECT_EQ(Played(), std::vector<std::string>{"Default"});
    // The button's own sound is still empty here, so with the default refused there is nothing
    // left to play.
    button->m_UseDefaultSound = false;
    Click(button);
    EXPECT_TRUE(Played().empty()) << "no clip of its own and no default: silent";
}

TEST_F(SoundButtonsTest, ASoundButtonSoundsForClicksTheButtonRefusesUnlessSwitchedOff) {
    auto* button = GameObject::Create("Play")->AddComponent<SoundButton>();
    int clicks = 0;
    button->onClick += [&clicks] { ++clicks; };
    button->interactable(false);
    Click(button);
    // Both clicks are refused, the left one because the button is not interactable, yet each still
    // makes a sound.
    Click(button, engine::PointerEventData::InputButton::Right);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(Played(), (std::vector<std::string>{"Default", "Default"}));
    button->interactable(true);
    button->isSoundEnable(false);
    Click(button);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(Played().empty());
    // The button's own switch goes back on first, so the silence below can come only from the
    // master switch.
    button->isSoundEnable(true);
    SoundButton::enableSoundButton(false);
    Click(button);
    EXPECT_TRUE(Played().empty()) << "the master switch silences every sound button";
}

TEST_F(SoundButtonsTest, ButtonSoundCompoFollowsTheButtonWhileEnabledOncePerClick) {
    GameObject* go = GameObject::Create("Ok");
    auto* button = go->AddComponent<engine::Button>();
    auto* compo = go->AddComponent<ButtonSoundCompo>();
    EXPECT_EQ(compo->m_Btn.get(), button) << "the button of its own object";
    SoundButton::enableSoundButton(false);
    // Press drives the button itself rather than a pointer event, since the component listens to
    // the button.
    button->Press();
    EXPECT_EQ(Played(), std::vector<std::string>{"Default"}) << "not governed by the sound buttons' switch";
    compo->enabled(false);
    button->Press();
    EXPECT_TRUE(Played().empty());
    // Enabling again must not leave two subscriptions behind; a second one would list "Own" twice.
    compo->enabled(true);
    compo->soundName = "Own";
    button->Press();
    EXPECT_EQ(Played(), std::vector<std::string>{"Own"}) << "one sound per click after enabling again";
    compo->soundName.clear();
    // With its own name and the default both empty, the component has to stay silent.
    SoundButton::defaultClickSound("");
    button->Press();
    EXPECT_TRUE(Played().empty());
}

TEST_F(SoundButtonsTest, TheShippedClickSoundPlaysToItsEnd) {
    // The fixture registers no clip of this name, so the sound has to be found without its help.
    SoundButton::defaultClickSound("Sound_ButtonClick");
    auto* button = GameObject::Create("Play")->AddComponent<SoundButton>();
    Click(button);
    EXPECT_EQ(Played(), std::vector<std::string>{"Sound_ButtonClick"});
    // Id 1 is the first sound of this test. The shared pointer keeps the unit readable, while the
    // lookup by id tells whether it is still playing.
    std::shared_ptr<AudioMgr::AudioUnit> unit = AudioMgr::AudioUnit::GetAudioUnitByID(1);
    StepFrames(10, 0.01f);
    ASSERT_NE(unit->audioSource()->clip, nullptr);
    EXPECT_EQ(unit->audioSource()->clip->name(), "Sound_ButtonClick");
    // The unit is still there after 0.1 s and must be gone by 0.6 s.
    StepSeconds(0.5f, 0.01f);
    EXPECT_EQ(AudioMgr::AudioUnit::GetAudioUnitByID(1), nullptr);
}
