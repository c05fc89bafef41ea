/*
 * The time and day helpers pass through to Velorn::CustomExtensions, while colour parsing and
 * skeleton loading are done here. HexToColor reads each channel with HexPair, which turns two
 * digits into a value from 0 to 1 and throws on bad text.
 */
#include "game/shell/extensions/game_extensions.h"

#include "engine/core/exceptions.h"
#include "framework/resources/loading/res_loader.h"

namespace Halvane::Game {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

float HexPair(std::string_view hex, size_t at) {
    // Must come before the indexing, which does no range check of its own.
    if (hex.size() < at + 2) throw engine::FormatException("The colour text is too short.");
    int high = HexDigit(hex[at]), low = HexDigit(hex[at + 1]);
    if (high < 0 || low < 0) throw engine::FormatException("Could not find any recognizable digits.");
    // "80" gives 8 * 16 + 0 = 128, and 128 / 255 is about 0.502.
    return static_cast<float>(high * 16 + low) / 255.0f;
}

}  // namespace

std::string GameExtensions::GetTimeStamp() {
    return Velorn::CustomExtensions::GetTimeStampSec();
}

int64_t GameExtensions::CurrentTimeMillis() {
    return Velorn::CustomExtensions::CurrentTimeMillis(engine::WallClock::Now().Ticks());
}

engine::DateTime GameExtensions::GetTimeFromTimestamp(std::string_view timestamp) {
    return Velorn::CustomExtensions::GetTimeFromTimestamp(timestamp);
}

int64_t GameExtensions::GetSecFromTimestamps(std::string_view timestamp) {
    return Velorn::CustomExtensions::GetSecFromTimestamps(timestamp);
}

std::string GameExtensions::GetTimeStampAfterSec(std::string_view timestamp, int sec) {
    return Velorn::CustomExtensions::GetTimeStampAfterSec(timestamp, sec);
}

bool GameExtensions::CheckIsNewDay() {
    // The key names the stored date; under another key nothing would be found and the day would
    // count as new.
    return Velorn::CustomExtensions::CheckIsNewDay("lastsignstr--12354371") != 0;
}

engine::Color GameExtensions::HexToColor(std::string_view hex, bool alpha) {
    // Without alpha, digits after the sixth are ignored and the colour is opaque.
    engine::Color color(HexPair(hex, 0), HexPair(hex, 2), HexPair(hex, 4), 1.0f);
    if (alpha) color.a = HexPair(hex, 6);
    return color;
}

void GameExtensions::LoadSpinAnimSkeleton(engine::SkeletonAnimation* anim, Velorn::ResLoader* loader,
                                          const std::string& asset) {
    if (!anim || !loader) return;
    // Set before Initialize, which builds the skeleton from this asset; true rebuilds one that
    // already exists.
    anim->skeletonDataAsset = loader->LoadSync<engine::SkeletonData>(asset);
    anim->Initialize(true);
}

}  // namespace Halvane::Game
