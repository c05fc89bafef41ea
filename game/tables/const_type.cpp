/*
 * Links the constant keys to their names, both for a single value and as a whole list.
 */
#include "game/tables/const_type.h"

namespace Halvane::Game {
namespace {

// The values run from 0 to 18 without a gap, each equal to its position in the array.
constexpr Velorn::EnumMember kMembers[] = {
    {0, "MUSIC_BG"},
    {1, "SOUND_BUTTONCLICK"},
    {2, "SOUND_TABSWITCH"},
    {3, "SOUND_PLAYERLEVELUP"},
    {4, "SOUND_EARNGOLDSINGLE"},
    {5, "SOUND_PUTBOATONSEA"},
    {6, "MUSIC_MONSTERBATTLE"},
    {7, "SOUND_MONSTERAPPEAR"},
    {8, "SOUND_MONSTERHURT"},
    {9, "SOUND_SEAATMOSPHERE"},
    {10, "SOUND_RECYCLESHIP"},
    {11, "SOUND_MONSTERFLEE"},
    {12, "SOUND_UNLOCKNSHIP"},
    {13, "SOUND_WARNING"},
    {14, "SOUND_UNLOCKLAND"},
    {15, "SOUND_HIT"},
    {16, "SOUND_SEAGULL1"},
    {17, "SOUND_SEAGULL2"},
    {18, "SOUND_DEFAULT_BUTTON"},
};

}  // namespace

std::string_view EnumName(ConstType type) {
    return Velorn::DenseEnumName(kMembers, static_cast<int>(type));
}

// The argument only selects the overload by its type. The span stays valid for the whole run, as
// the array is static.
std::span<const Velorn::EnumMember> EnumMembers(ConstType) {
    return kMembers;
}

}  // namespace Halvane::Game
