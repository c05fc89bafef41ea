/*
 * Checks the audio manager from the start of a sound to its end: ids, loading, finish timing,
 * pausing, the stored sound and music switches, and the reuse of units. A play call returns an id
 * at once while the clip arrives some frames later, so most tests call UntilLoaded before they
 * look at the source or measure time. A finished or stopped sound loses its id, and its unit may
 * go back to a shared pool whose size the tests read. Ends are expected 0.2 s after the clip's
 * length, checked shortly before and shortly after that moment.
 */
#include "framework/ui/audio/audio_mgr.h"

#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/io/player_prefs.h"
#include "framework/core/events/event_system.h"
#include "framework/ui/audio/audio_unit.h"
#include "framework/ui/audio/audio_unit_3d.h"
#include "support/world_fixture.h"

using namespace Velorn;
using engine::AudioSource;
using engine::GameObject;
using Unit = AudioMgr::AudioUnit;

namespace {

constexpr float kDt = 0.01f;
// Within this of the due time the frame that fires it may fall on either side.
constexpr float kFrame = 0.03f;

// The helpers look units and sources up by id on each call instead of keeping them, because an id
// stops being valid once its sound ends.
class AudioMgrTest : public testing_support::WorldTest {
  protected:
    // A clip of that length behind the clip name.
    static void Clip(const std::string& name, float length) {
        // The manager is given the bare name and loads from the Audio folder, so the folder is
        // added here and nowhere in the tests' play calls.
        engine::Resources::RegisterAsset("Audio/" + name, std::make_shared<engine::AudioClip>(name, length));
    }
    // Fetched anew on each use, so a test can carry on after ResetEverything without holding on to
    // the manager from before.
    static AudioMgr* Mgr() { return AudioMgr::S(); }
    static std::shared_ptr<Unit> UnitOf(int id) { return Unit::GetAudioUnitByID(id); }
    static AudioSource* SourceOf(int id) {
        // Gives null both for an unknown id and for a sound that has ended, so tests that need the
        // source afterwards fetch it while the sound is alive.
        std::shared_ptr<Unit> unit = UnitOf(id);
        return unit ? unit->audioSource() : nullptr;
    }
    // Frames until the sound's clip is on its source (bounded).
    static void UntilLoaded(int id) {
        // At most 30 frames of 0.01 s, so a clip that does not come fails the test instead of
        // hanging it. FAIL leaves only this helper, which has to return void for that, and the
        // calling test goes on.
        for (int frame = 0; frame < 30; ++frame) {
            AudioSource* source = SourceOf(id);
            if (source && source->clip) return;
            Step(kDt);
        }
        FAIL() << "the clip of sound " << id << " never arrived";
    }
    static void Wait(float seconds) { StepSeconds(seconds, kDt); }
    // The listener writes into the caller's vector by reference, so that vector must live as long
    // as the sound can still report.
    static Velorn::Run<int> Record(std::vector<int>& into) {
        return Velorn::Run<int>([&into](int id) { into.push_back(id); });
    }
    // Counts units waiting for reuse, not those playing. The music unit does not appear here, even
    // after it is stopped.
    static int IdleUnits() { return ObjectPool<Unit>::S()->currentCount(); }
};

}  // namespace

TEST_F(AudioMgrTest, ASoundEndsClipLengthPlusAFifthOfASecondOfUnscaledTimeAfterItsClipArrives) {
    Clip("Click", 1.0f);
    std::vector<int> finished;
    std::vector<Unit*> sent;
    // The event's first argument is the unit as a raw pointer, which is compared below with the
    // unit that played.
    EventSystem::S()->Register(42, OnEvent([&sent](int, const engine::ObjectArray& param) {
                                   if (Unit* const* unit = engine::ArgAs<Unit*>(param, 0))
                                       sent.push_back(*unit);
                               }));
    int id = Mgr()->PlaySound("Click", false, Record(finished), 42);
    ASSERT_EQ(id, 1);
    UntilLoaded(id);
    AudioSource* source = SourceOf(id);
    EXPECT_TRUE(source->isPlaying());
    // Holding the shared pointer keeps the unit comparable after its id has become unknown.
    std::shared_ptr<Unit> unit = UnitOf(id);
    // Game time stands still; the end comes on the unscaled clock all the same.
    engine::Time::timeScale(0);
    // The end is due at 1.0 + 0.2 = 1.2 s. The first wait stops at 1.17 s and the second reaches
    // 1.23 s, which leaves room for the frame on which the timer fires.
    Wait(1.2f - kFrame);
    EXPECT_TRUE(finished.empty()) << "not at the clip's length, nor just before the margin";
    Wait(2 * kFrame);
    EXPECT_EQ(finished, std::vector<int>{id});
    EXPECT_EQ(sent, std::vector<Unit*>{unit.get()}) << "the custom event carries the unit";
    EXPECT_EQ(UnitOf(id), nullptr);
    EXPECT_FALSE(Mgr()->Stop(id));
    EXPECT_EQ(source->clip, nullptr);
    EXPECT_EQ(IdleUnits(), 1) << "back in the pool";
    // Waits well past another full length to show that a sound without looping reports its end
    // only once.
    Wait(3);
    EXPECT_EQ(finished.size(), 1u);
}

TEST_F(AudioMgrTest, IdsCountFromOneInStartOrderAndAreNeverHandedOutAgain) {
    Clip("Music", 10);
    Clip("Other", 10);
    Clip("Click", 0.1f);
    EXPECT_EQ(Mgr()->GetBGID(), -1);
    EXPECT_EQ(Mgr()->PlayBg("Music", true), 1);
    EXPECT_EQ(Mgr()->PlaySound("Click"), 2);
    EXPECT_EQ(Mgr()->PlaySound("Click"), 3);
    // Stopping returns the unit to the pool at once, which is why the next sound can reuse it
    // while getting id 4.
    EXPECT_TRUE(Mgr()->Stop(2));
    EXPECT_FALSE(Mgr()->Stop(2)) << "a stopped id is unknown";
    EXPECT_EQ(Mgr()->PlaySound("Click"), 4) << "the stopped unit is reused, its id is not";
    EXPECT_EQ(Mgr()->PlayBg("Music", true), 1) << "the music already set keeps its id";
    EXPECT_EQ(Mgr()->PlayBg("Other", true), 5) << "a new music name gives the music unit a new id";
    EXPECT_EQ(Mgr()->GetBGID(), 5);
    EXPECT_EQ(UnitOf(1), nullptr);
    // Nothing could start: no name, or no unit left under a cap.
    EXPECT_EQ(Mgr()->PlaySound(""), -1);
    EXPECT_EQ(Mgr()->PlaySoundShoot(""), -1);
    EXPECT_EQ(Mgr()->PlayBg("", true), 5) << "an empty music name leaves the music as it is";
    // A click lasts 0.1 + 0.2 = 0.3 s, so both sound units are idle after this wait. Under a cap
    // of 2 they serve ids 6 and 7 and leave nothing for a third sound.
    Wait(0.5f);
    // Two sound units were made so far, both idle now.
    Mgr()->maxPlaySoundCount(2);
    EXPECT_EQ(Mgr()->PlaySound("Click"), 6);
    EXPECT_EQ(Mgr()->PlaySound("Click"), 7);
    EXPECT_EQ(Mgr()->PlaySound("Click"), -1) << "no idle unit, and no new one beyond the cap";
    // A cap of -1 lifts the limit. The refused call used up no id, so the next one is 8.
    Mgr()->maxPlaySoundCount(-1);
    EXPECT_EQ(Mgr()->PlaySound("Click"), 8);
    // Covers ids that cannot exist, one that was stopped and one not yet handed out. The calls
    // must return false and do nothing else.
    for (int unknown : {0, -1, 2, 99}) {
        SCOPED_TRACE(unknown);
        EXPECT_FALSE(Mgr()->Pause(unknown));
        EXPECT_FALSE(Mgr()->Resume(unknown));
        EXPECT_FALSE(Mgr()->SetVolume(unknown, 0.5f));
        EXPECT_FALSE(Mgr()->SetPitch(unknown, 2));
        EXPECT_FALSE(Mgr()->SetOnFinishListener(unknown, nullptr));
    }
}

TEST_F(AudioMgrTest, TheSwitchesAreStoredAndSurviveARestart) {
    EXPECT_TRUE(Mgr()->isSoundEnable());
    EXPECT_TRUE(Mgr()->isMusicEnable());
    // Sets the value the switch already has. Only a real change may write to the preferences.
    Mgr()->isSoundEnable(true);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(AudioMgr::SOUND_STATE_RECORD_KEY))
        << "no change, nothing stored";
    Mgr()->isSoundEnable(false);
    Mgr()->isMusicEnable(false);
    // The keys are written out here instead of using the constants, so a changed key, which would
    // lose players' stored settings, fails the test. The default of -1 tells a missing entry from
    // a stored 0.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("sound_state_key_1087", -1), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("music_state_key_1088", -1), 0);
    // What quitting writes, then a fresh start on the same data folder.
    ASSERT_TRUE(engine::PlayerPrefs::Save());
    // Saving has to come before the reset, since the restarted manager can only know what reached
    // the data folder.
    testing_support::ResetEverything();
    EXPECT_FALSE(Mgr()->isSoundEnable());
    EXPECT_FALSE(Mgr()->isMusicEnable());
    Mgr()->isMusicEnable(true);
    ASSERT_TRUE(engine::PlayerPrefs::Save());
    testing_support::ResetEverything();
    // Only the music was switched back on, so the sound switch must still carry its value from the
    // first save.
    EXPECT_FALSE(Mgr()->isSoundEnable());
    EXPECT_TRUE(Mgr()->isMusicEnable());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("music_state_key_1088", -1), 1);
}

TEST_F(AudioMgrTest, WithTheSoundSwitchOffASoundLivesItsWholeLifeSilently) {
    Clip("Click", 0.5f);
    Mgr()->isSoundEnable(false);
    std::vector<int> finished;
    int id = Mgr()->PlaySound("Click", false, Record(finished));
    EXPECT_EQ(id, 1);
    UntilLoaded(id);
    AudioSource* source = SourceOf(id);
    // The source is disabled, yet the timer runs on: the end still comes after 0.5 + 0.2 = 0.7 s,
    // so code waiting for the listener does not hang on a muted device.
    EXPECT_FALSE(source->enabled());
    EXPECT_FALSE(source->isPlaying());
    Wait(0.7f - kFrame);
    EXPECT_TRUE(finished.empty());
    Wait(2 * kFrame);
    EXPECT_EQ(finished, std::vector<int>{id});
}

TEST_F(AudioMgrTest, TheSoundSwitchRestartsHeldClipsAndLeavesTheMusicAlone) {
    Clip("Music", 10);
    Clip("Loop", 2);
    int music = Mgr()->PlayBg("Music", true);
    int sound = Mgr()->PlaySound("Loop", true);
    UntilLoaded(music);
    UntilLoaded(sound);
    Wait(0.5f);
    // The looping clip is 0.5 s in. Switching off silences it but keeps the sound and its clip, so
    // switching on can play it again under the same id.
    Mgr()->isSoundEnable(false);
    EXPECT_FALSE(SourceOf(sound)->isPlaying());
    EXPECT_TRUE(SourceOf(music)->isPlaying());
    Mgr()->isSoundEnable(true);
    EXPECT_TRUE(SourceOf(sound)->isPlaying());
    // No frame runs between the switch and this check, so the position is exactly 0. The music has
    // been playing for about 0.5 s and must not have been rewound.
    EXPECT_FLOAT_EQ(SourceOf(sound)->time(), 0) << "from the beginning";
    EXPECT_GT(SourceOf(music)->time(), 0.4f);
}

TEST_F(AudioMgrTest, MusicSwitchedOffLoadsSilentlyAndStartsFromItsBeginningWhenSwitchedOn) {
    Clip("Music", 10);
    // The music still gets an id and loads its clip while switched off. That is what lets the
    // later switch start it without another PlayBg.
    Mgr()->isMusicEnable(false);
    int id = Mgr()->PlayBg("Music", true);
    UntilLoaded(id);
    Wait(1);
    AudioSource* source = SourceOf(id);
    EXPECT_FALSE(source->isPlaying());
    Mgr()->isMusicEnable(true);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0);
    EXPECT_EQ(Mgr()->GetBGID(), id);
}

TEST_F(AudioMgrTest, TheMusicUnitKeepsItsNameRunningAndSwitchesToANewOne) {
    Clip("BGM-test", 10);
    Clip("Lounge", 10);
    std::vector<int> finished;
    int first = Mgr()->PlayBg("BGM-test", true);
    UntilLoaded(first);
    Wait(1);
    AudioSource* source = SourceOf(first);
    // Asking for the running name returns the same id and leaves the position alone, while the
    // listener passed here is attached to the music already playing. The change of name below then
    // has to drop that listener without calling it.
    EXPECT_EQ(Mgr()->PlayBg("BGM-test", true, Record(finished)), first);
    EXPECT_GT(source->time(), 0.9f) << "the same name plays on uninterrupted";
    int second = Mgr()->PlayBg("Lounge", true);
    EXPECT_NE(second, first);
    // Checked before the new clip has loaded, so the old music does not play on during loading.
    EXPECT_FALSE(source->isPlaying()) << "the old music stops at once";
    UntilLoaded(second);
    EXPECT_EQ(SourceOf(second), source) << "one music unit, one source";
    EXPECT_EQ(source->clip->name(), "Lounge");
    EXPECT_TRUE(source->isPlaying());
    EXPECT_TRUE(finished.empty()) << "the listener of the old music went with it";
    // The count is taken just before the stop, so the comparison shows whether the music unit was
    // added to the pool.
    int idle = IdleUnits();
    EXPECT_TRUE(Mgr()->Stop(second));
    EXPECT_EQ(Mgr()->GetBGID(), -1);
    EXPECT_EQ(IdleUnits(), idle) << "the music unit is never pooled";
    // After a stop even the same name counts as new music and gets the next id.
    EXPECT_EQ(Mgr()->PlayBg("Lounge", true), second + 1);
}

TEST_F(AudioMgrTest, PausingHalfwayKeepsTheTimeLeftForResume) {
    Clip("Speech", 3);
    std::vector<int> finished;
    int id = Mgr()->PlaySound("Speech", false, Record(finished));
    UntilLoaded(id);
    // The full life is 3 + 0.2 = 3.2 s, so pausing after 1.5 s leaves 1.7 s. The 5 s pause is
    // longer than that, so a timer that kept running would have fired.
    Wait(1.5f);
    EXPECT_TRUE(Mgr()->Pause(id));
    AudioSource* source = SourceOf(id);
    float position = source->time();
    Wait(5);
    EXPECT_TRUE(finished.empty());
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(Mgr()->Resume(id));
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), position) << "the clip goes on from where it was paused";
    Wait(1.7f - kFrame);
    EXPECT_TRUE(finished.empty());
    Wait(2 * kFrame);
    EXPECT_EQ(finished, std::vector<int>{id});
}

TEST_F(AudioMgrTest, APauseAskedWhileTheClipLoadsHoldsOnceItHasLoaded) {
    Clip("Speech", 1);
    std::vector<int> finished;
    int id = Mgr()->PlaySound("Speech", false, Record(finished));
    // The clip is not there yet, but the pause is accepted and remembered. When the clip arrives
    // it must neither play nor start the finish timer.
    EXPECT_TRUE(Mgr()->Pause(id));
    UntilLoaded(id);
    AudioSource* source = SourceOf(id);
    EXPECT_FALSE(source->isPlaying());
    Wait(5);
    EXPECT_TRUE(finished.empty()) << "no end while paused";
    EXPECT_TRUE(Mgr()->Resume(id));
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0) << "from the start of the clip";
    // Nothing was used up before the pause, so the whole 1 + 0.2 = 1.2 s are still to come after
    // Resume.
    Wait(1.2f - kFrame);
    EXPECT_TRUE(finished.empty());
    Wait(2 * kFrame);
    EXPECT_EQ(finished, std::vector<int>{id});
}

TEST_F(AudioMgrTest, AClipThatCannotPlayEndsTheSoundAsAFinishedOneDoes) {
    // An asset that exists but is of the wrong type, to go with the case where nothing is found
    // under the name.
    engine::Resources::RegisterAsset("Audio/Notes", std::make_shared<engine::TextAsset>("Notes", "la la"));
    struct Case {
        const char* name;
        const char* logged;
    };
    for (Case c : {Case{"Missing", "Failed to Load Resources:Resources/Audio/Missing"},
                   Case{"Notes", "Asset Is Invalid AudioClip:Notes"}}) {
        SCOPED_TRACE(c.name);
        std::vector<int> finished;
        std::vector<int> events;
        EventSystem::S()->Register(
            7, OnEvent([&events](int key, const engine::ObjectArray&) { events.push_back(key); }));
        // Asked to loop, to show that a failed clip ends the sound instead of starting another
        // round. Only this call carries the event key, so one event is expected against two finish
        // calls.
        int sound = Mgr()->PlaySound(c.name, true, Record(finished), 7);
        int music = Mgr()->PlayBg(c.name, true, Record(finished));
        EXPECT_GT(sound, 0) << "the sound started; its clip fails later";
        // Steps a fixed number of frames because UntilLoaded would fail here, as the clip never
        // reaches the source.
        StepFrames(30, kDt);
        EXPECT_EQ(finished, (std::vector<int>{sound, music})) << "every listener hears of the end, once";
        EXPECT_EQ(events, std::vector<int>{7});
        EXPECT_EQ(UnitOf(sound), nullptr);
        EXPECT_EQ(Mgr()->GetBGID(), -1);
        EXPECT_TRUE(log().Contains(engine::LogType::Error, c.logged));
        // The listener registered above refers to this round's events vector, so it must be gone
        // before that vector is.
        EventSystem::S()->OnCacheReset();
    }
}

TEST_F(AudioMgrTest, ALoopingSoundFinishesOncePerClipLengthPlusAFifthUntilStopped) {
    Clip("Loop", 1);
    std::vector<int> finished;
    std::vector<int> stopped;
    int id = Mgr()->PlaySound("Loop", true, Record(finished));
    // Set on the unit directly, separate from the finish listener, so the test can tell which of
    // the two a stop reaches.
    UnitOf(id)->SetOnStopListener(Record(stopped));
    UntilLoaded(id);
    // Rounds end at 1.2 and 2.4 s, and the waits reach 1.23 and 2.43 s. The sound keeps its id and
    // unit from round to round.
    Wait(1.2f + kFrame);
    EXPECT_EQ(finished.size(), 1u);
    Wait(1.2f);
    EXPECT_EQ(finished.size(), 2u);
    EXPECT_EQ(UnitOf(id)->playCount(), 2);
    EXPECT_TRUE(SourceOf(id)->isPlaying());
    EXPECT_TRUE(Mgr()->Stop(id));
    EXPECT_EQ(stopped, std::vector<int>{id}) << "a stop is heard by the stop listener only";
    // Long enough for four more rounds, so a timer left running after the stop would be noticed.
    Wait(5);
    EXPECT_EQ(finished.size(), 2u);
}

TEST_F(AudioMgrTest, SixSoundsEndingWithFiveUnitsIdleDropTheSixth) {
    Clip("Click", 0.1f);
    std::vector<int> ids;
    for (int i = 0; i < 6; ++i)
        ids.push_back(Mgr()->PlaySound("Click"));
    // The last sound started is waited for, and the following second is more than the 0.1 + 0.2 s
    // a click lasts.
    UntilLoaded(ids.back());
    std::vector<AudioSource*> sources;
    for (int id : ids)
        sources.push_back(SourceOf(id));
    Wait(1);
    // The pool keeps five units. The sixth finds it full and is dropped, and its source must be
    // removed too, or sources would pile up on the manager's object.
    EXPECT_EQ(IdleUnits(), 5);
    GameObject* holder = Mgr()->gameObject();
    EXPECT_EQ(holder->GetComponents<AudioSource>().size(), 5u) << "the dropped unit's source went with it";
    // Idle units must not hold on to their clips.
    for (AudioSource* source : holder->GetComponents<AudioSource>())
        EXPECT_EQ(source->clip, nullptr);
}

TEST_F(AudioMgrTest, ASingletonSoundPlaysOnceAtATimeAndShootsOverlapOnOneUnit) {
    Clip("Coin", 1);
    int id = Mgr()->PlaySoundSingleton("Coin", false);
    // Without replace, a name that is still running gives -1 and the running sound is left
    // untouched.
    EXPECT_EQ(Mgr()->PlaySoundSingleton("Coin", false), -1) << "the running one goes on";
    UntilLoaded(id);
    Wait(0.5f);
    EXPECT_EQ(Mgr()->PlaySoundShoot("Coin"), id) << "fired again on the same unit";
    EXPECT_EQ(SourceOf(id)->oneShots(), std::vector<std::string>{"Coin"});
    // The first play would have ended 0.7 s after the shot. Being alive after 1.17 s shows that
    // the timer began again at the shot.
    Wait(1.2f - kFrame);
    EXPECT_NE(UnitOf(id), nullptr) << "the shot restarted the finish timer";
    Wait(2 * kFrame);
    EXPECT_EQ(UnitOf(id), nullptr);
    int again = Mgr()->PlaySoundSingleton("Coin", false);
    EXPECT_GT(again, id) << "its entry went with its end";
    // With replace, the running sound is stopped and the new one gets an id of its own.
    int replaced = Mgr()->PlaySoundSingleton("Coin", true);
    EXPECT_GT(replaced, again);
    EXPECT_EQ(UnitOf(again), nullptr) << "replace stops the running one";
    EXPECT_FALSE(log().Contains("WTF! Not Impossible."));
}

TEST_F(AudioMgrTest, AFinishListenerMayStopItsOwnSoundOrStartTheNextOnTheSameUnit) {
    Clip("Click", 0.2f);
    std::vector<int> next;
    int first =
        Mgr()->PlaySound("Click", false, Velorn::Run<int>([](int id) { EXPECT_TRUE(AudioMgr::S()->Stop(id)); }));
    UntilLoaded(first);
    Wait(1);
    EXPECT_EQ(IdleUnits(), 1);
    EXPECT_FALSE(log().Contains("given back twice"));
    int chained = Mgr()->PlaySound("Click", false, Velorn::Run<int>([&next](int id) {
                                       // The stop frees the unit, and the next play takes it
                                       // straight from the pool while the old finish is still on
                                       // the call stack. When that finish returns it must not
                                       // clean up the unit, as it already belongs to the new
                                       // sound.
                                       AudioMgr::S()->Stop(id);
                                       next.push_back(AudioMgr::S()->PlaySound("Click"));
                                   }));
    UntilLoaded(chained);
    // The chained click ends after 0.2 + 0.2 = 0.4 s. The wait goes only slightly beyond, so the
    // sound started by the listener cannot have ended yet.
    Wait(0.4f + kFrame);
    ASSERT_EQ(next.size(), 1u);
    EXPECT_NE(UnitOf(next[0]), nullptr) << "the sound started from the listener plays on";
    UntilLoaded(next[0]);
    EXPECT_TRUE(SourceOf(next[0])->isPlaying());
}

TEST_F(AudioMgrTest, A3dSoundSitsOnItsOwnTaggedObjectUnderItsParent) {
    Clip("Engine", 5);
    GameObject* car = GameObject::Create("Car");
    // Set before the sound is started, and expected on its source as the minimum and maximum
    // distance.
    Mgr()->SetSound3dDistance(2, 30);
    int id = Mgr()->PlaySound3D("Engine", car, true);
    UntilLoaded(id);
    AudioSource* source = SourceOf(id);
    // Unlike the 2D sources on the manager's own object, this source has an object of its own,
    // named after the clip. As a child of the car it moves along with it.
    EXPECT_EQ(source->gameObject()->parent(), car);
    EXPECT_EQ(source->gameObject()->name(), "Engine");
    EXPECT_EQ(source->gameObject()->tag, "audio_unit_3d");
    EXPECT_FLOAT_EQ(source->spatialBlend, 1);
    EXPECT_EQ(source->rolloffMode, AudioSource::RolloffMode::Linear);
    EXPECT_FLOAT_EQ(source->minDistance, 2);
    EXPECT_FLOAT_EQ(source->maxDistance, 30);
    EXPECT_TRUE(source->isPlaying());
    Mgr()->isSoundEnable(false);
    EXPECT_FALSE(source->enabled()) << "the sound switch reaches 3D sources too";
}

TEST_F(AudioMgrTest, TheShippedSoundsReportTheLengthOfTheirFiles) {
    struct Case {
        const char* name;
        float seconds;
    };
    // No clip is registered here, so the lengths must come from the real assets. Replacing one of
    // them by a sound of another length means changing the number here.
    for (Case c : {Case{"BGM", 4.0f}, Case{"Sound_ButtonClick", 0.07f}}) {
        SCOPED_TRACE(c.name);
        int id = Mgr()->PlaySound(c.name);
        UntilLoaded(id);
        EXPECT_NEAR(SourceOf(id)->clip->length(), c.seconds, 1e-3f);
        // This length includes the finish margin: 4.0 becomes 4.2 and 0.07 becomes 0.27. The short
        // click has to be read soon after loading, before its sound ends and the source lets go of
        // the clip.
        EXPECT_NEAR(Unit::GetAudioClipLength(SourceOf(id)->clip), c.seconds + 0.2f, 1e-3f);
    }
}
