/*
 * Steps the world by fixed amounts and checks the playback position and playing state of an
 * AudioSource after each command. The clips have a name and a length but no samples, so the length
 * alone decides when playback ends or wraps. Positions build up over the steps, so the checks
 * within a test depend on their order.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "support/world_fixture.h"

using namespace engine;
using testing_support::WorldTest;

namespace {
class AudioSourceTest : public WorldTest {
  protected:
    AudioSource* Source(float length, bool loop = false) {
        auto* s = GameObject::Create("Audio")->AddComponent<AudioSource>();
        s->clip = std::make_shared<AudioClip>("Click", length);
        s->loop = loop;
        return s;
    }
};
}  // namespace

TEST_F(AudioSourceTest, APausedSourceGoesOnFromWhereItStopped) {
    AudioSource* s = Source(2.0f);
    s->Play();
    StepSeconds(0.5f, 0.05f);
    s->Pause();
    EXPECT_FALSE(s->isPlaying());
    StepSeconds(3.0f, 0.05f);
    EXPECT_NEAR(s->time(), 0.5f, 1e-4f) << "time stands while paused";
    s->UnPause();
    // 0.5 + 1.4 = 1.9 seconds, still inside the 2 second clip; the next 0.15 passes its end.
    StepSeconds(1.4f, 0.05f);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 1.9f, 1e-3f);
    StepSeconds(0.15f, 0.05f);
    EXPECT_FALSE(s->isPlaying()) << "a clip that is not looped ends";
}

TEST_F(AudioSourceTest, ALoopedClipWrapsAndTheTimeScaleDoesNotMatter) {
    AudioSource* s = Source(1.0f, true);
    s->Play();
    Time::timeScale(0);
    // 2.25 seconds of a 1 second clip wrap twice and leave 0.25, although the time scale is zero.
    StepSeconds(2.25f, 0.05f);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.25f, 1e-3f);
    s->pitch(2);
    // At pitch 2 a quarter second adds 0.5 to the 0.25 already played.
    StepSeconds(0.25f, 0.05f);
    EXPECT_NEAR(s->time(), 0.75f, 1e-3f) << "twice as fast from the change on";
}

TEST_F(AudioSourceTest, StopRewindsAndDisablingStopsWhileEnablingPlaysAgain) {
    AudioSource* s = Source(5.0f);
    s->Play();
    StepSeconds(1.0f, 0.05f);
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_FLOAT_EQ(s->time(), 0);
    s->Play();
    StepSeconds(1.0f, 0.05f);
    s->enabled(false);
    EXPECT_FALSE(s->isPlaying());
    s->enabled(true);
    EXPECT_TRUE(s->isPlaying()) << "plays on enable";
    EXPECT_FLOAT_EQ(s->time(), 0);
    // Until here playOnAwake had its default, which is what made the enabling above start the clip
    // from zero.
    s->playOnAwake = false;
    s->enabled(false);
    s->enabled(true);
    EXPECT_FALSE(s->isPlaying());
    s->mute = true;
    s->Play();
    EXPECT_TRUE(s->isPlaying()) << "a muted source still plays, silently";
}
