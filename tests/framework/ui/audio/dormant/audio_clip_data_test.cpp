/*
 * Checks a list of audio clips that can be searched by name or index, sorted by number and drawn
 * from at random. The tests fill it with clips made in memory and compare the order of names or
 * the clip returned.
 */
#include "framework/ui/audio/dormant/audio_clip_data.h"

#include <gtest/gtest.h>

#include <set>

#include "framework/core/numbers/random_helper.h"
#include "support/world_fixture.h"

using namespace Velorn;

namespace {

std::shared_ptr<engine::AudioClip> Clip(const std::string& name) {
    return std::make_shared<engine::AudioClip>(name, 1.0f);
}

// A null entry shows up as a marker, so a comparison fails readably instead of crashing.
std::vector<std::string> Names(const AudioClipData& data) {
    std::vector<std::string> names;
    for (auto& clip : *data.audioClipList())
        names.push_back(clip ? clip->name() : "<none>");
    return names;
}

class AudioClipDataTest : public testing_support::WorldTest {};

}  // namespace

TEST_F(AudioClipDataTest, AddsClipsOfNewNamesOnlyAndFindsThemByName) {
    AudioClipData data;
    EXPECT_TRUE(data.isEmpty());
    // On an empty list both lookups give null, so callers have to check the result.
    EXPECT_EQ(data.Find("a"), nullptr);
    EXPECT_EQ(data.GetRandomClip(), nullptr);
    data.AddAudioClip(nullptr);
    EXPECT_TRUE(data.isEmpty());
    auto first = Clip("hit");
    data.AddAudioClip(first);
    // This is a different clip object under a name already taken. It is dropped, and Find keeps
    // returning the first one.
    data.AddAudioClip(Clip("hit"));
    data.AddAudioClip(Clip("miss"));
    EXPECT_EQ(Names(data), (std::vector<std::string>{"hit", "miss"}));
    EXPECT_EQ(data.Find("hit"), first);
    EXPECT_EQ(data.Find(""), nullptr);
    EXPECT_EQ(data.GetAudioClip(1)->name(), "miss");
    // Index 2 equals the size, one past the end; like a negative index, it gives null.
    EXPECT_EQ(data.GetAudioClip(2), nullptr);
    EXPECT_EQ(data.GetAudioClip(-1), nullptr);
    data.ClearAllData();
    EXPECT_TRUE(data.isEmpty());
    EXPECT_EQ(data.Find("hit"), nullptr);
}

TEST_F(AudioClipDataTest, SortsByTheNumberAfterTheLastUnderscore) {
    AudioClipData data;
    for (const char* name : {"step_10", "step_2", "a_b_1", "step_x", "plain", "step_-3"})
        data.AddAudioClip(Clip(name));
    // Numbers compare by value, so 2 comes before 10, and "a_b_1" counts as 1. The "-3" is not
    // taken as a number, otherwise "step_-3" would be first.
    data.SortAsFileName();
    // Names without a number stay where the numbered ones around them leave them.
    EXPECT_EQ(Names(data),
              (std::vector<std::string>{"a_b_1", "step_2", "step_10", "step_x", "plain", "step_-3"}));
}

TEST_F(AudioClipDataTest, ARandomClipIsAnyOfTheList) {
    AudioClipData data;
    for (const char* name : {"a", "b", "c"})
        data.AddAudioClip(Clip(name));
    RandomHelper::seed(12345);
    std::set<std::string> seen;
    // With 200 draws from three clips a missing name is practically ruled out if each can come up,
    // the first and last index included.
    for (int i = 0; i < 200; ++i)
        seen.insert(data.GetRandomClip()->name());
    EXPECT_EQ(seen, (std::set<std::string>{"a", "b", "c"}));
}
